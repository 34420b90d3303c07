/*
 * Loads and shows one interstitial for a caller who waits for a single answer. LoadAd asks the
 * service and waits; the answer comes from OnLoaded or, after a time-out, from LoadAd itself.
 * ShowAd hands the ad over, and the handlers built by ShowEvents then look after the status, the
 * hold on the game and the answer. The two halves share `ad`, the names and the unit id.
 */
#include "ads/AdmobInterstitial.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "platform/scene/SceneObject.h"

using namespace Base::Ads;

namespace {

// Seconds.
constexpr float kShowDelay = 0.25f;
// For the load that follows a failed show.
constexpr float kReloadTimeOut = 8.6f;

}  // namespace

void AdmobInterstitial::ReportStatus() const {
    AdsManager::Log(fmt::format("{} {}", ToString(adType), ToString(status())));
    AdsManager::SetStatus(adType, status(), placementName, itemName, adMediation, adUnitId);
}

void AdmobInterstitial::Rename(const std::string& placement, const std::string& item) {
    if (!placement.empty()) placementName = placement;
    if (!item.empty()) itemName = item;
}

Routine AdmobInterstitial::LoadAd(AdCallback result, std::string unitId, std::string placement, std::string item,
                                  float timeOut) {
    AdsManager::Log("InterstitialAd Init");
    if (!unitId.empty()) adUnitId = unitId;
    Rename(placement, item);
    // From here on the parameter holds the unit to request, so that a test unit doesn't overwrite
    // `adUnitId`.
    unitId = OrTestUnit(adUnitId, "interstitial");
    if (unitId.empty()) {
        AdsManager::LogError(Object().name + " load FAILED: UnitId NULL or Empty");
        co_return Answer(result, AdEvent::LoadNotAvaiable, adType);
    }

    AdsManager::Log(fmt::format("{} AdRequest: {} {} timeOut: {}", ToString(adType), unitId,
                                Word(AdsManager::SettingsAds().useAdmobTestAdUnitId), timeOut));
    BeginLoad();
    // A held ad is shown rather than loaded again, so `result` then hears how the show went in
    // place of a load status.
    if (IsCanShowAd()) {
        SetStatus(AdEvent::LoadAvaiable);
        co_await ShowAd(result, placementName, itemName, kShowDelay, false);
        co_return;
    }
    DestroyAd();
    onLoaded_ = result;
    DirectAdService::Get().Load(
        FullScreenFormat::Interstitial, {std::string(Trim(unitId))},
        OnGameThread(*this, [this, timeOut](const auto& loaded) { OnLoaded(loaded, timeOut); }));
    co_await AwaitLoad(timeOut);
    // Has no effect if OnLoaded has answered already. After a time-out it reports the status, and
    // an ad that arrives later is stored without a second answer.
    AnswerOnce(onLoaded_, status(), adType);
}

void AdmobInterstitial::LogTimeOut() const {
    AdsManager::LogError(fmt::format("{} AdRequest: TIME OUT in {:.2f}", ToString(adType), SecondsLoading()));
}

// Both paths settle the status before the answer, because the answer reports it.
void AdmobInterstitial::OnLoaded(const DirectAdService::LoadResult& result, float timeOut) {
    if (result.error || !result.ad) {
        const std::string message = MessageOf(result.error);
        AdsManager::LogError(fmt::format("{} AdRequest loaded: ERROR: {} {} {:.2f}/{}", ToString(adType), message,
                                         adUnitId, SecondsLoading(), timeOut));
        FailLoad(message);
    } else {
        SetStatus(AdEvent::LoadAvaiable);
        ad = result.ad;
        AdsManager::Log(fmt::format("{} AdRequest loaded in {:.2f} CanShowAd: {}", ToString(adType), SecondsLoading(),
                                    Word(IsCanShowAd())));
        AdsManager::LogEventLoadTime(AdType::InterOpen, SecondsLoading());
    }
    AnswerOnce(onLoaded_, status(), adType);
}

Routine AdmobInterstitial::ShowAd(AdCallback result, std::string placement, std::string item, float delayShow,
                                  bool autoReload) {
    if (!IsCanShowAd()) co_return Answer(result, AdEvent::ShowNotAvailable, adType);
    Rename(placement, item);
    SetStatus(AdEvent::Show);
    onShown_ = result;
    // Keeps this ad alive through the delay, even if DestroyAd or a new load lets go of `ad`
    // meanwhile.
    const std::shared_ptr<FullScreenAd> showing = ad;
    co_await Seconds(delayShow);
    HoldGame(true);
    showing->Show(ShowEvents(autoReload));
}

// The caller is answered on opening or on failure; closing only releases the game and sets the
// status.
FullScreenAd::Events AdmobInterstitial::ShowEvents(bool autoReload) {
    const auto onOpened = [this] {
        SetStatus(AdEvent::ShowSuccess);
        AnswerOnce(onShown_, AdEvent::ShowSuccess, adType);
    };
    const auto onClosed = [this] {
        HoldGame(false);
        SetStatus(AdEvent::Close);
    };
    const auto onFailed = [this, autoReload](const AdProblem& error) {
        FailShow(error, adUnitId);
        AnswerOnce(onShown_, AdEvent::ShowFailed, adType);
        // Runs after the answer, with no callback of its own. Should the ad still be ready, LoadAd
        // shows it again with `autoReload` false, so another failure doesn't start a further
        // round.
        if (autoReload) Start(LoadAd({}, adUnitId, placementName, itemName, kReloadTimeOut));
    };
    return {.opened = OnGameThread(*this, onOpened),
            .closed = OnGameThread(*this, onClosed),
            .paid = RevenueListener(),
            .failed = OnGameThread(*this, onFailed)};
}

void AdmobInterstitial::OnDestroy() {
    // The hub would otherwise take this ad for one that is still in progress.
    AdsManager::SetStatus(adType, AdEvent::None, kDefaultName, kDefaultName, AdMediation::NONE, "");
}
