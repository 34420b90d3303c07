/*
 * Loads and shows an app-open ad and tells the caller how it went. WaitUntilShow runs the whole
 * path: DOInitAd picks the unit id, DOLoadAd asks for the ad, AwaitLoad waits and DOShowAd shows
 * it. The service's listeners carry on from there on the game thread, through OnLoaded, OnSuccess,
 * OnClose and OnShowFailed. onResult holds the caller's callback until an ending empties it
 * through AnswerOnce.
 */
#include "ads/AdmobAppOpen.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"

namespace Base::Ads {

void AdmobAppOpen::ReportStatus() const {
    AdsManager::SetStatus(adType, status(), placementName, placementName, mediation(), "");
}

Routine AdmobAppOpen::WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut) {
    placementName = placement;
    itemName = item;
    onResult = result;
    if (!isReady()) {
        co_await DOInitAd();
        DOLoadAd();
        co_await AwaitLoad(timeOut);
        // Only a time-out ends the request here. After a failed load, or none for want of a unit
        // id, the wait is over as well, and DOShowAd checks isReady again before it shows or
        // refuses.
        if (status() == AdEvent::LoadTimeOut) co_return AnswerOnce(onResult, status(), adType);
    }
    co_await DOShowAd(result, placement, item);
}

Routine AdmobAppOpen::DOInitAd() {
    appOpenAdUnitId = OrTestUnit(AdmobUnits().appOpenUnitId, "appOpen");
    AdsManager::Log(
        fmt::format("{}AppOpenAd: {} {}", TAG, appOpenAdUnitId, Word(AdsManager::SettingsAds().useAdmobTestAdUnitId)));
    co_await NextFrame();
}

void AdmobAppOpen::DOLoadAd() {
    if (appOpenAdUnitId.empty()) return AdsManager::Log(fmt::format("{}Load: adUnitId NULL or EMPTY --> return", TAG));
    // Keeps to one request at a time, as BeginLoad would restart the clock of the one under way.
    if (status() == AdEvent::LoadRequest) return AdsManager::Log(fmt::format("{}Load: is loading --> return", TAG));
    if (isReady()) return SetStatus(AdEvent::LoadAvaiable);
    OpenAd.reset();
    BeginLoad();
    DirectAdService::Get().Load(FullScreenFormat::AppOpen, {std::string(Trim(appOpenAdUnitId))},
                                OnGameThread(*this, [this](const DirectAdService::LoadResult& r) { OnLoaded(r); }));
}

void AdmobAppOpen::OnLoaded(const DirectAdService::LoadResult& result) {
    const std::string loadTime = fmt::format("{:.2f}", SecondsLoading());
    // An ad that arrives after the time-out is kept as well, for a later show.
    if (result.ad && !result.error) {
        OpenAd = result.ad;
        SetStatus(AdEvent::LoadAvaiable);
        return AdsManager::Log(fmt::format("{} isLoaded {}", TAG, loadTime));
    }
    const std::string message = MessageOf(result.error);
    auto parameters = AdsManager::ParamsBase(adType, placementName, placementName, mediation(), appOpenAdUnitId);
    AddUnlessEmpty(parameters, "errorDescription", message);
    parameters.emplace_back("load_time", loadTime);
    SetStatus(LoadFailure());
    AdsManager::LogEventError(adType, status(), parameters);
    AdsManager::LogError(fmt::format("{}AdRequest: {} with error: {} in {}", TAG, appOpenAdUnitId, message, loadTime));
    AnswerOnce(onResult, status(), adType);
}

Routine AdmobAppOpen::DOShowAd(AdCallback result, std::string placement, std::string item) {
    placementName = placement;
    itemName = item;
    onResult = result;
    SetStatus(AdEvent::ShowRequest);
    if (!isReady()) {
        SetStatus(ShowRefusal());
        OpenAd.reset();
        co_return AnswerOnce(onResult, status(), adType);
    }

    SetStatus(AdEvent::Show);
    // Answer and not AnswerOnce, since onResult must last until the outcome is known.
    Answer(result, AdEvent::Show, adType);
    // A second owner keeps the ad alive through the wait, even if OpenAd is reset meanwhile.
    const std::shared_ptr<FullScreenAd> showing = OpenAd;
    co_await RealSeconds(0.25);  // the player may have left the game in its pause menu
    // OnClose and FailShow end this hold, so each way out of a show has to pass through one of
    // them.
    HoldGame(true);
    showing->Show({.impression = OnGameThread(*this, [this] { OnSuccess(); }),
                   .closed = OnGameThread(*this, [this] { OnClose(); }),
                   .paid = RevenueListener(),
                   .failed = OnGameThread(*this, [this](const AdProblem& error) { OnShowFailed(error); })});
}

void AdmobAppOpen::OnSuccess() {
    // The caller hears nothing yet; onResult waits for OnClose or OnShowFailed.
    SetStatus(AdEvent::ShowSuccess);
}

void AdmobAppOpen::OnClose() {
    HoldGame(false);
    SetStatus(AdEvent::Close);
    OpenAd.reset();
    AnswerOnce(onResult, AdEvent::Close, adType);
    // Close is a passing status: it is reported and answered first, and only then does the object
    // go back to None.
    SetStatus(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const AdProblem& error) {
    FailShow(error, appOpenAdUnitId);
    OpenAd.reset();
    AnswerOnce(onResult, AdEvent::ShowFailed, adType);
}

}  // namespace Base::Ads
