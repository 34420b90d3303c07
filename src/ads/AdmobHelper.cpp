/*
 * Drives the ADMOB full-screen formats from one table and one set of handlers, with the ad type as
 * the key. A load takes a unit id from the format's list, asks the direct service and keeps the ad
 * in `stock_`; a show takes it from there and ties its events to the slot's handlers. Service
 * callbacks pass through OnGameThread before they touch that shared state. The banner interstitial
 * has no row in the table, so calls for it branch off to its own object first.
 */
#include "ads/AdmobHelper.h"

#include <fmt/core.h>

#include "ads/AdmobAppOpen.h"
#include "ads/AdmobMRecInter.h"
#include "ads/AdsManager.h"
#include "foundation/DebugMode.h"

namespace Base::Ads {
namespace {

// Seconds.
constexpr float kInitTimeOut = 3;
constexpr float kRectangleTimeOut = 5;
constexpr float kAppOpenTimeOut = 8.6f;

/// A format's own log lines, each the start of one; empty for a line that it does not write.
struct Wording {
    std::string_view severalIds, switchedId, loadStatus, loading, loaded, earned, showFailed;
    /// Stands for the reason of a failed show outside debug mode.
    std::string_view hiddenReason;
};

struct Format {
    std::string_view logName;
    std::string AdUnitId::*unitIds;
    std::string_view testUnit;
    FullScreenFormat served;
    Wording lines;
};

// Looks the type up in a table built on the first call. A type without a row, such as MRecInter,
// makes `at` throw std::out_of_range, so callers must branch off before they get here.
const Format& FormatOf(AdType type) {
    static const std::map<AdType, Format> formats = {
        {AdType::Reward,
         {"RewardedAd",
          &AdUnitId::rewaredUnitId,
          "rewarded",
          FullScreenFormat::Rewarded,
          {.severalIds = "RewardedAd UnitId MULTI ",
           .switchedId = "RewardedAd UnitId SWITCH ",
           .loadStatus = "RewardLoad: Status: ",
           .loading = "RewardedAd try Load",
           .loaded = "RewardedAd ad loaded with response : ",
           .earned = "RewardShow userEarnedRewardCallback: ",
           .showFailed = "RewardOnShowFailed Error: ",
           .hiddenReason = "Unknown"}}},
        {AdType::Inter,
         {"InterstitialAd",
          &AdUnitId::interUnitId,
          "interstitial",
          FullScreenFormat::Interstitial,
          {.severalIds = "InterstitialAd UnitId MULTI ",
           .loadStatus = "InterLoad: Status: ",
           .loaded = "Interstitial ad loaded with response : ",
           .showFailed = "InterOnShowFailed "}}},
        {AdType::InterReward,
         {"RewardedInterstitialAd",
          &AdUnitId::rewardInterUnitId,
          "rewardedInterstitial",
          FullScreenFormat::RewardedInterstitial,
          {.loadStatus = "ReInterLoad: Status: ",
           .loading = "RewardedInterstitialAd Load",
           .earned = "RewardInterShow userEarnedRewardCallback: ",
           .showFailed = "RewardInterOnShowFailed ",
           .hiddenReason = "Unknown"}}},
        {AdType::Banner, {"BannerAd", &AdUnitId::bannerUnitId, "banner", {}, {.severalIds = "BannerAd UnitId MULTI "}}},
    };
    return formats.at(type);
}

}  // namespace

AdmobHelper::AdmobHelper() {
    inter.rules = {.refusal = LoadFailure};
    rewardInter.rules = {
        .retryStep = 15, .openDelay = 0.5f, .answersShow = false, .refusal = LoadFailure, .loadResetsReloads = false};
    rewardInter.placementName = "DefaultRewardedVideo";
    rewardInter.itemName = "Default";
}

// May be called again: the reload limits are read anew each time, and once IsInit is set only
// `finish` runs. The first loads depend on the service's answer, not on the end of the wait. With
// an answer after 1 s they are scheduled then; with one after 5 s, `onInitDone` first runs at 3 s
// with IsInit still false, and the loads follow at 5 s.
Routine AdmobHelper::DOInit(Action onInitDone, bool loadOnInitDone, bool disableMediation) {
    for (AdSlot* slot : {&inter, &reward, &rewardInter, &banner}) {
        slot->reloadMax = AdsManager::SettingsAds().autoReLoadMax;
    }
    // Holds copies of the arguments, because the service may answer after this routine has ended.
    const auto finish = [this, onInitDone, loadOnInitDone] {
        if (loadOnInitDone) ScheduleFirstLoads();
        IsInit = true;
        if (onInitDone) onInitDone();
    };
    if (IsInit) co_return finish();

    AdsManager::Log(TAG() + "Init: " + AdmobUnits().appId);
    DirectAdService& service = DirectAdService::Get();
    service.SetPausesAppInBackground(true);
    if (disableMediation) service.DisableMediation();
    service.Initialise(OnGameThread(*this, [this, finish](const std::string& status) {
        AdsManager::Log(TAG() + "Initialize: DONE " + status);
        finish();
    }));
    co_await WaitWhile([this] { return !IsInit; }, kInitTimeOut);
    if (onInitDone) onInitDone();
}

AdSlot& AdmobHelper::Slot(AdType type) {
    return type == AdType::InterReward ? rewardInter : AdAdapter::Slot(type);
}

// The unit ids are read on the first call only, since `exchange` sets the flag and returns its old
// value. The load is tried on later calls too.
void AdmobHelper::InitFormat(AdType type) {
    if (type == AdType::MRecInter) return InitBannerInter();
    if (!std::exchange(Slot(type).isInit, true)) ReadUnitIds(type);
    Load(type);
}

bool AdmobHelper::IsFormatInit(AdType type) {
    return type == AdType::MRecInter ? IsInitBannerInter() : Slot(type).isInit;
}

// Uses `find` because `stock_[type]` could add an entry, which a const method can't do. A format
// without an entry is simply not ready.
bool AdmobHelper::IsReady(AdType type) const {
    if (type == AdType::MRecInter) return BannerInterIsReady();
    const auto found = stock_.find(type);
    return found != stock_.end() && found->second.ad && found->second.ad->CanShow();
}

void AdmobHelper::Show(AdType type, const ShowOrder& order) {
    if (type == AdType::MRecInter) return ShowBannerInterstitial(order, kBannerInterSeconds);
    AdAdapter::Show(type, order);
}

void AdmobHelper::ReadUnitIds(AdType type) {
    const Format& format = FormatOf(type);
    UnitIdList& ids = stock_[type].unitIds;
    ids.Read(AdmobUnits().*format.unitIds);
    if (ids.Count() > 1) Write(AdsManager::LogWarning, format.lines.severalIds, std::to_string(ids.Count()));
}

// Uses the list's current id without advancing the list; the failure handlers do that, so a unit
// stays in use until a load fails. The pick is stored because the request and the error reports
// read it later.
bool AdmobHelper::PickUnitId(AdType type) {
    const Format& format = FormatOf(type);
    Stock& stock = stock_[type];
    stock.unitId = OrTestUnit(stock.unitIds.Current(), format.testUnit);
    if (stock.unitIds.Count() > 1) Write(AdsManager::LogWarning, format.lines.switchedId, stock.unitId);
    AdsManager::Log(fmt::format("{}{} Load: {} Settings.useAdmobTestAdUnitId: {}", TAG(), format.logName, stock.unitId,
                                Word(AdsManager::SettingsAds().useAdmobTestAdUnitId)));
    if (stock.unitId.empty()) Write(AdsManager::LogWarning, format.logName, " UnitId NULL or Empty --> return");
    return !stock.unitId.empty();
}

// Runs one request at a time: the status LoadRequest turns further calls away. An ad still fit to
// show is reported as ready again, not loaded anew. Otherwise the old ad is dropped and the status
// set before the service is called, so that IsReady is false and the guard holds meanwhile.
void AdmobHelper::Load(AdType type) {
    const Format& format = FormatOf(type);
    const AdEvent status = Slot(type).status;
    Write(AdsManager::Log, format.lines.loadStatus, ToString(status));
    if (status == AdEvent::LoadRequest) return Write(AdsManager::LogWarning, format.logName, " is loading --> return");
    if (!PickUnitId(type)) return;
    if (IsReady(type)) return OnReady(type);

    Stock& stock = stock_[type];
    stock.ad.reset();
    Write(AdsManager::Log, format.lines.loading);
    SetStatus(type, AdEvent::LoadRequest);
    const AdQuery request{type == AdType::Reward ? stock.unitId : std::string(Trim(stock.unitId))};
    const auto onLoaded = [this, type](const DirectAdService::LoadResult& result) { OnLoaded(type, result); };
    DirectAdService::Get().Load(format.served, request, OnGameThread(*this, onLoaded));
}

// A result with neither ad nor error counts as a failure too. The ad is stored before OnReady, so
// that IsReady already sees it.
void AdmobHelper::OnLoaded(AdType type, const DirectAdService::LoadResult& result) {
    if (!result.ad || result.error) return OnLoadFailed(type, result.error);
    Write(AdsManager::Log, FormatOf(type).lines.loaded, result.ad->Description());
    stock_[type].ad = result.ad;
    OnReady(type);
}

// The local copy keeps the ad alive during Show even if the one in the stock is replaced. With
// none in stock the show fails at once with an empty error.
void AdmobHelper::Present(AdType type) {
    const std::shared_ptr<FullScreenAd> ad = stock_[type].ad;
    if (!ad) return OnShowFailed(type, {});
    FullScreenAd::Events events{
        .closed = OnGameThread(*this, [this, type] { OnClose(type); }),
        .paid = OnGameThread(*this, [](const AdEarnings& value) { AdsManager::LogImpressionData(kMediation, value); }),
        .failed = OnGameThread(*this, [this, type](const AdProblem& error) { OnShowFailed(type, error); }),
    };
    // An interstitial succeeds on its impression, the rewarded formats only when the reward is
    // earned; closing one early leads to OnClose alone. This must be filled in before `events` is
    // moved into Show.
    Action& success = type == AdType::Inter ? events.impression : events.rewarded;
    success = OnGameThread(*this, [this, type] {
        Write(AdsManager::Log, FormatOf(type).lines.earned, Slot(type).itemName);
        OnShowSuccess(type);
    });
    ad->Show(std::move(events));
}

// The event and the log line come before MoveOn because they name the unit that failed. MoveOn
// precedes the base handler, so that any reload it starts picks the next id. An empty error is
// passed on with nothing logged here and the same unit kept.
void AdmobHelper::OnLoadFailed(AdType type, const AdFailure& error) {
    if (error) {
        EventParameters parameters = ParamsOf(Slot(type));
        AddUnlessEmpty(parameters, "ad_unit_id", stock_[type].unitId);
        AddUnlessEmpty(parameters, "errorDescription", error->message);
        AdsManager::LogEventError(type, AdEvent::LoadNotAvaiable, parameters);
        LogLoadError(type, PrefixOf(type) + "OnLoadFailed", *error);
        stock_[type].unitIds.MoveOn();
    }
    AdAdapter::OnLoadFailed(type, error);
}

void AdmobHelper::Write(void (*log)(std::string_view), std::string_view start, std::string_view rest) const {
    if (!start.empty()) log(fmt::format("{}{}{}", TAG(), start, rest));
}

void AdmobHelper::LogLoadError(AdType type, std::string_view handler, const AdProblem& error) {
    const AdSlot& slot = Slot(type);
    const Stock& stock = stock_[type];
    AdsManager::LogError(fmt::format("{}{} Error: {} {}/{} unit {} {}", TAG(), handler, error.message, slot.reloadCount,
                                     slot.reloadMax, stock.unitIds.Index(), stock.unitId));
}

void AdmobHelper::OnShowFailed(AdType type, const AdFailure& error) {
    const Wording& lines = FormatOf(type).lines;
    Write(AdsManager::LogError, lines.showFailed, error && DebugMode::IsOn() ? error->message : lines.hiddenReason);
    AdAdapter::OnShowFailed(type, error);
}

bool AdmobHelper::BannerInterIsReady() const {
    return mRecInter && mRecInter->isCanShowAd();
}

// Start doesn't wait for the load, so the flag means that one was asked for, not that an ad has
// come.
void AdmobHelper::InitBannerInter() {
    if (!mRecInter) return AdsManager::LogError(TAG() + "instance.admobBannerInterstitial NULL");
    mRecInter->InitAd(AdmobUnits().mrecInterUnitId);
    Start(mRecInter->LoadAd({}, kDefaultName, kDefaultName, kRectangleTimeOut));
    isInitBannerInter_ = true;
}

void AdmobHelper::ShowBannerInterstitial(const ShowOrder& order, int timeClose) {
    if (mRecInter) mRecInter->CheckToShow(order.onSuccess, order.placementName, order.itemName, timeClose);
}

// A ready rectangle is shown right away under the names it already has. Otherwise this only loads,
// and the rectangle decides on arrival whether to appear.
void AdmobHelper::MRecShow(BannerPos position, Vec2i offsetPosition, const std::string& placementName,
                           const std::string& itemName) {
    if (!mRec) return;
    if (mRec->isCanShowAd()) return mRec->ShowAd(position, offsetPosition);
    // Changes the unit for a later load, not this one, and only on LoadNotAvaiable; a time-out
    // keeps the unit.
    const auto switchUnitWhenEmpty = [rectangle = mRec](InlineAd*, AdEvent status) {
        if (status == AdEvent::LoadNotAvaiable) rectangle->InitAd(AdmobUnits().mrecInterUnitId);
    };
    Start(mRec->LoadAd(switchUnitWhenEmpty, position, offsetPosition, placementName, itemName, kRectangleTimeOut));
}

void AdmobHelper::MRecHide() {
    if (mRec) mRec->HideAd();
}

// Without an app-open object it ends at once and `result` is not called.
Routine AdmobHelper::ShowAppOpen(AdCallback result, std::string placement, std::string item) {
    if (appOpen) co_await appOpen->WaitUntilShow(result, placement, item, kAppOpenTimeOut);
}

}  // namespace Base::Ads
