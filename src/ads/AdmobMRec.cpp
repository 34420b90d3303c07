/*
 * Keeps one rectangle ad that is loaded, placed, shown and hidden. Request either starts a load or
 * says why it did not; the handlers for arrival and failure answer the waiting caller, and LoadAd
 * answers for a time-out. The last position given is kept in the object, so the view can be placed
 * before the load and again on arrival. ShowsWhenLoaded then decides whether it appears.
 */
#include "ads/AdmobMRec.h"

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

using namespace Base::Ads;

void AdmobMRec::ReportStatus() const {
    Log::Info("{} {} {}", TAG, Object().name, ToString(status()));
    AdsManager::SetStatus(adType, status(), placementName, itemName, adMediation, "");
}

// The settings are read only while the member is empty, so a unit given to InitAd wins. A test
// unit is returned but not stored.
std::string AdmobMRec::rectangleAdUnitId() {
    if (_rectangleAdUnitId.empty()) _rectangleAdUnitId = AdmobUnits().mrecUnitId;
    return OrTestUnit(_rectangleAdUnitId, "banner");
}

void AdmobMRec::InitAd(const std::string& unitId) {
    if (!unitId.empty()) _rectangleAdUnitId = unitId;
}

Routine AdmobMRec::LoadAd(LoadCallback result, std::string placement, std::string item, float timeOut) {
    return LoadAd(std::move(result), adPosition, adPositionOffset, std::move(placement), std::move(item), timeOut);
}

Routine AdmobMRec::LoadAd(LoadCallback result, BannerPos position, Vec2i offset, std::string placement,
                          std::string item, float timeOut) {
    co_await NextFrame();
    // Stored even if Request then turns the call away, so a load already running is placed by
    // these newer values when it arrives.
    adPosition = position;
    adPositionOffset = offset;
    placementName = placement;
    itemName = item;
    // This caller is answered directly, so the callback of a load in progress stays in place and
    // still gets its own outcome.
    if (const std::optional<AdEvent> answer = Request()) {
        if (result) result(ad.get(), *answer);
        co_return;
    }
    onLoaded_ = result;
    co_await AwaitLoad(timeOut);
    // Only the time-out is answered here; OnLoaded and OnLoadFailed answer for themselves.
    if (status() == AdEvent::LoadTimeOut) AnswerLoad(AdEvent::LoadTimeOut);
}

// An empty optional means that a load has started; a value is the answer for a call that started
// none. Without a unit id the old view is gone all the same, as DestroyAd runs first.
std::optional<AdEvent> AdmobMRec::Request() {
    if (status() == AdEvent::LoadRequest) {
        Log::Warning("{} is loading --> return", TAG);
        return AdEvent::LoadRequest;
    }
    if (status() == AdEvent::LoadAvaiable || isCanShowAd()) {
        SetStatus(AdEvent::LoadRequest);
        SetStatus(AdEvent::LoadAvaiable);
        Log::Warning("{} is ready --> return", TAG);
        return AdEvent::LoadAvaiable;
    }
    DestroyAd();
    const std::string unitId(Trim(rectangleAdUnitId()));
    if (unitId.empty()) {
        Log::Error("{} {} UnitId NULL or Empty --> return", TAG, Object().name);
        return AdEvent::LoadNotAvaiable;
    }

    _isReady = false;
    Log::Info("{} {} Load: {} {}", TAG, Object().name, unitId, Word(AdsManager::SettingsAds().useAdmobTestAdUnitId));
    ad = DirectAdService::Get().CreateInlineAd(InlineAdSize::Rectangle, AdAnchor::Centre);
    SetAdCustomPosition(ad.get(), adPosition, adPositionOffset);
    BeginLoad();
    ad->Load({unitId}, {.loaded = OnGameThread(*this, [this] { OnLoaded(); }),
                        .impression = OnGameThread(*this, [this] { SetStatus(AdEvent::ShowSuccess); }),
                        .clicked = OnGameThread(*this, [this] { SetStatus(AdEvent::Click); }),
                        .paid = RevenueListener(),
                        .loadFailed = OnGameThread(*this, [this](const AdProblem& error) { OnLoadFailed(error); })});
    return std::nullopt;
}

void AdmobMRec::LogTimeOut() const {
    Log::Error("{} {} AdRequest : TIME OUT in {:.2f}", TAG, ToString(adType), SecondsLoading());
}

void AdmobMRec::OnLoaded() {
    if (!ad) return;  // destroyed while the news was on its way
    _isReady = true;
    SetStatus(AdEvent::LoadAvaiable);
    Log::Info("{} {} loaded in {:.2f}", TAG, Object().name, SecondsLoading());
    AnswerLoad(AdEvent::LoadAvaiable);
    SetAdCustomPosition(ad.get(), adPosition, adPositionOffset);
    // An ad not wanted now stays loaded but hidden, so ShowAd can bring it up later without a new
    // load.
    if (!ShowsWhenLoaded()) return ad->Hide();
    SetStatus(AdEvent::ShowRequest);
    SetStatus(AdEvent::Show);
    ad->Show();
}

bool AdmobMRec::ShowsWhenLoaded() const {
    return AdsManager::State().IsShowBannerRectangleRequest;
}

void AdmobMRec::OnLoadFailed(const AdProblem& error) {
    const std::string message = error.message.empty() ? MessageOf({}) : error.message;
    Log::Error("{} {} AdRequest loaded: {} {} in {:.2f}", TAG, ToString(adType), message, rectangleAdUnitId(),
               SecondsLoading());
    FailLoad(message);
    // Dropped before the answer, so that the callback isn't handed the failed view.
    DestroyAd();
    _isReady = false;
    AnswerLoad(status());
}

// The callback is taken out before it is called, so it can't be answered twice, and a new one
// stored during the call survives.
void AdmobMRec::AnswerLoad(AdEvent outcome) {
    if (const LoadCallback result = std::exchange(onLoaded_, {})) result(ad.get(), outcome);
}

void AdmobMRec::ShowAd(BannerPos position, Vec2i offset) {
    if (!ad) return;
    adPosition = position;
    adPositionOffset = offset;
    SetAdCustomPosition(ad.get(), position, offset);
    SetStatus(AdEvent::Show);
    ad->Show();
}

// Hides without destroying, so ShowAd can show the same view again.
void AdmobMRec::HideAd() {
    if (!ad) return;
    SetStatus(AdEvent::Close);
    ad->Hide();
}

void AdmobMRec::SetAdCustomPosition(InlineAd* view, BannerPos position, Vec2i offset) {
    AdmobHelper::SetAdCustomPosition(view, position, offset);
}
