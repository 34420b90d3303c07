/*
 * Trims the unit ids out of the ad settings and answers requests with status changes and log
 * lines. Init has to run first, because the id checks look at its copies and find them empty until
 * then. Banner set-up runs from BannerInit to BannerLoad behind CheckId, while MRecShow runs
 * MRecInit and MRecLoad itself. The MRec state lives in rectangle, apart from the slots of the
 * base adapter.
 */
#include "ads/MaxHelper.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"

namespace Base::Ads {

void MaxHelper::Init(bool /*isDebug*/) {
    const AdsSettings& settings = AdsManager::SettingsAds();
    const AdUnitIdBase& units = UsesIosSettings() ? settings.MAX_iOS : settings.MAX_Android;
    // Trimming makes an id of nothing but spaces empty, so the later checks treat it like a
    // missing one.
    bannerId = Trim(units.bannerUnitId);
    interId = Trim(units.interUnitId);
    rewardId = Trim(units.rewaredUnitId);
    mrecUnitId = Trim(units.mrecUnitId);
    appOpenUnitId = Trim(units.appOpenUnitId);
}

AdSlot& MaxHelper::Slot(AdType type) {
    // Callers that ask by type reach rectangle through this override; the other formats stay with
    // AdAdapter.
    return type == AdType::MRec ? rectangle : AdAdapter::Slot(type);
}

bool MaxHelper::CheckId(AdType type) const {
    // Types other than Reward and Inter are tested against bannerId; MRecInit and MRecLoad test
    // mrecUnitId themselves.
    const std::string& id = type == AdType::Reward ? rewardId : type == AdType::Inter ? interId : bannerId;
    if (id.empty()) AdsManager::LogError(fmt::format("{}{} Id is NULL or EMPTY --> return", TAG(), ToString(type)));
    return !id.empty();
}

void MaxHelper::InitFormat(AdType type) {
    CheckId(type);
}

void MaxHelper::Load(AdType type) {
    if (!CheckId(type) || type != AdType::Inter) return;
    SetStatus(type, AdEvent::LoadRequest);
    AdsManager::LogError(TAG() + "InterLoad");
}

// The result of the id check is not used: a missing id adds an error line, and the order is still
// answered.
void MaxHelper::Show(AdType type, const ShowOrder& order) {
    InitFormat(type);
    Slot(type).placementName = order.placementName;
    Slot(type).itemName = order.itemName;
    Answer(order.onSuccess, AdEvent::ShowFailed, type);
}

void MaxHelper::BannerInit() {
    if (!CheckId(AdType::Banner)) return;
    const bool seesNoAds = AdsManager::IsNotShowAds();
    AdsManager::Log(fmt::format("{}BannerInit {} IsNotShowAds: {}", TAG(), bannerId, Word(seesNoAds)));
    if (seesNoAds) return;
    BannerIsInit = true;
    BannerLoad();
}

void MaxHelper::BannerLoad() {
    if (CheckId(AdType::Banner)) Log::Info("LoadBanner: {}", ToString(AdsManager::SettingsAds().bannerPosition));
}

void MaxHelper::BannerDestroy() {
    CheckId(AdType::Banner);
}

void MaxHelper::BannerPosition(BannerPos pos) {
    AdsManager::SettingsAds().bannerPosition = pos;
}

void MaxHelper::OnBannerAdLoadedEvent() {
    SetStatusBanner(AdEvent::LoadAvaiable);
    Log::Info("OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}",
              Word(AdsManager::State().IsShowBannerRequest), ToString(AdsManager::SettingsAds().bannerPosition));
}

void MaxHelper::MRecInit() {
    // The id is tested until the first success; once MRecIsInit is set, later calls just log it.
    if (!MRecIsInit && mrecUnitId.empty()) return AdsManager::LogError(TAG() + "MRec Id is NULL or EMPTY");
    MRecIsInit = true;
    AdsManager::Log(TAG() + "MRec: " + mrecUnitId);
}

void MaxHelper::MRecLoad() {
    if (mrecUnitId.empty()) return AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
    // A second call while the status is LoadRequest stops here. MRecShow moves the status on, so a
    // load after a show goes through.
    if (rectangle.status == AdEvent::LoadRequest) return AdsManager::Log(TAG() + "MRec: is loading --> return");
    SetStatusRectangle(AdEvent::LoadRequest);
    if (rectangleIsReady) SetStatusRectangle(AdEvent::LoadAvaiable);
}

void MaxHelper::MRecShow() {
    MRecInit();
    MRecLoad();
    SetStatusRectangle(AdEvent::ShowRequest);
    // An empty id does not stop a show: ShowRequest is still followed by an outcome.
    SetStatusRectangle(rectangleIsReady ? AdEvent::Show : ShowRefusal());
}

}  // namespace Base::Ads
