/*
 * Decides whether an interstitial, rewarded or app-open ad may be shown now and hands permitted
 * requests on. An interstitial has to pass the level gate, the pause since the last ad and the
 * check for users without ads, and may be turned into a rewarded ad; a direct rewarded request
 * skips these gates. Serve records ShowRequest through SetStatus before it routes, and
 * HasPausedEnough reads that state for the next request. The app-open path tries its own ad first
 * and an interstitial after it. Debug switches reach the same flags and requests by name.
 */
#include "ads/AdRouting.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "foundation/GameConfig.h"
#include "foundation/UserData.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace Base::Ads {
namespace {

/// The pause between interstitials changes with each ad watched, up to this many.
constexpr std::int64_t kAdsThatShortenThePause = 2;

/// Whether an ad may cover the screen now. Whatever `exempt` is doing never counts as an ad in progress.
bool HasPausedEnough(const char* check, float pause, AdType exempt) {
    using enum AdEvent;
    if (AdsManager::IsNotShowAds()) {
        const UserData& user = AdsManager::UserData();
        AdsManager::LogWarning(fmt::format("[AdsManager] {} isVIP: {} isRemovedAds: {}", check, Word(user.isVIP()),
                                           Word(user.isRemovedAds())));
        return false;
    }
    const AdsManager::Shared& state = AdsManager::State();
    const double elapsed = Time::Wall() - state.LastTimeShowAd;
    // Close counts as in progress too, so after an ad has closed another status has to be recorded
    // before this check can pass.
    const bool isInProgress =
        state.LastAdType != exempt && IsOneOf(state.LastAdEvent, {ShowRequest, Show, ShowSuccess, Close});
    // Elapsed time is cut to whole seconds: with a pause of 29.5, an elapsed 29.9 s counts as 29
    // and is too short.
    const bool isTime = !isInProgress && pause <= std::floor(elapsed);
    AdsManager::LogWarning(fmt::format("[AdsManager] {} {} {:.1f}/{} {} {}", check, Word(isTime), elapsed, pause,
                                       ToString(state.LastAdType), ToString(state.LastAdEvent)));
    return isTime;
}

bool PassesLevelGate() {
    const int completed = AdsManager::UserData().totalComplete;
    const int needed = AdsManager::GameConfig().adShowFromLevel();
    if (completed >= needed) return true;
    Log::Warning(
        "[AdsManager] totalComplete/adShowFromLevel {}/{} --> return --> Please make sure UserData.totalComplete >= "
        "GameConfig.adShowFromLevel",
        completed, needed);
    return false;
}

// With a ratio of 3 and no rewarded ad yet, two interstitials give 2.001, which is too low; three
// give 3.001 and the rewarded ad takes its turn. After one rewarded ad the sum is divided by 2, so
// the next turn comes at six interstitials (3.0005). A ratio of 0 or less turns this off.
bool IsTurnOfRewardedAd() {
    const AdsManager::Shared& state = AdsManager::State();
    const float ratio = AdsManager::SettingsAds().ratioInterPerReward;
    const double quotient = (state.TotalInterSuccess + 0.001) / (state.TotalRewardSuccess + 1);
    if (ratio <= 0 || quotient < ratio) return false;
    AdsManager::Log(fmt::format("[AdsManager] ShowInterstitial RatioInterPerReward {}/{}", quotient, ratio));
    return true;
}

// ShowRequest is recorded before routing, so an unforced interstitial request made meanwhile finds
// an ad in progress and is refused. The status carries the names as the caller gave them; the
// defaults for empty names go into the routed order alone.
void Serve(AdsManager& manager, AdType wanted, ShowOrder order) {
    AdsManager::SetStatus(wanted, AdEvent::ShowRequest, order.placementName, order.itemName,
                          AdsManager::DefaultMediation(), "");
    if (order.placementName.empty()) order.placementName = kDefaultName;
    if (order.itemName.empty()) order.itemName = kDefaultName;
    Route(manager, wanted, order);
}

void HideLoadingWhenOver(AdEvent event, AdType) {
    using enum AdEvent;
    if (IsOneOf(event, {LoadNoInternet, LoadTimeOut, ShowFailed, Close, ShowNoInternet, ShowNotAvailable})) {
        AdsToast::HideLoading();
    }
}

void HideViews() {
    AdsManager::HideBanner();
    AdsManager::HideMRec(false);
}

/// The flag behind a debug switch, or null.
bool* FlagOf(std::string_view name) {
    // The pointers lead to the live settings, so TriggerEvent changes what later code reads and
    // IsSwitchOn sees the same value. Removed ads have no flag here because that switch goes
    // through SetIsRemovedAds.
    if (name == AdsManager::TestForceBackupName) return &AdsManager::State().TestForceBackup;
    if (name == AdsManager::AdUseTestIdName) return &AdsManager::SettingsAds().useAdmobTestAdUnitId;
    if (name == AdsManager::AdUseBackupName) return &AdsManager::GameConfig().adUseBackup;
    if (name == AdsManager::AdUseBackupBannerInterName) return &AdsManager::GameConfig().adUseBackupBannerInter;
    if (name == AdsManager::AdUseBackupRewardInterName) return &AdsManager::GameConfig().adUseBackupRewardInter;
    return nullptr;
}

AdCallback LogAnswers(const char* label) {
    return [label](AdEvent event, AdType) { AdsManager::LogWarning(fmt::format("{}: {}", label, ToString(event))); };
}

}  // namespace

bool AdsManager::IsNotShowAds() {
    return UserData().isVIP() || UserData().isRemovedAds();
}

// The added amount is multiplied by 0, 1 or 2 for the ads watched so far: a base of 60 with -10
// gives 60, then 50, then 40 from the second ad on.
bool AdsManager::IsTimeToShowAds() {
    const auto watched = std::min(UserData().adInterstitial() + UserData().adRewarded(), kAdsThatShortenThePause);
    const float pause =
        GameConfig().timePlayToShowAd() + GameConfig().timePlayToShowAdReduce() * static_cast<float>(watched);
    return HasPausedEnough("IsTimeToShowAds", pause, AdType::MRecOpen);
}

bool AdsManager::IsTimeToShowAdOpen() {
    return HasPausedEnough("IsTimeToShowAdOpen", GameConfig().timePlayToShowOpenAd(), AdType::MRecInter);
}

bool AdsManager::InterIsReady() {
    return instance() && instance()->iron->InterIsReady();
}

bool AdsManager::RewardIsReady() {
    return instance() && (instance()->iron->RewardIsReady() || instance()->admob->RewardIsReady());
}

void AdsManager::ShowInterstitial(AdCallback onSuccess, const std::string& placementName, const std::string& itemName,
                                  bool forceToShow) try {
    CheckInstance();
    AdsManager& manager = *instance();
    manager.Start(DOInit(true));
    State().interToReward = GameConfig().forceInterToReward;
    ::Log::Warning(
        "[AdsManager] ShowInterstitial IRON {} MAX {} ADMOB Inter {} ADMOB InterReward {} ADMOB InterBanner {} "
        "LastAdEvent {} TotalSuccess {} ",
        Word(manager.iron->InterIsReady()), Word(manager.max->InterIsReady()), Word(manager.admob->InterIsReady()),
        Word(manager.admob->RewardInterIsReady()), Word(manager.admob->BannerInterIsReady()),
        ToString(State().LastAdEvent), State().TotalSuccess);

    if (!PassesLevelGate()) return;
    // IsTimeToShowAds runs first even for a forced request, so its decision is logged. Forcing
    // skips the pause only; the separate IsNotShowAds check still refuses users without ads.
    const bool isTime = IsTimeToShowAds() || forceToShow;
    if (!isTime || IsNotShowAds()) return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
    if (IsTurnOfRewardedAd()) return ShowVideoReward(onSuccess, placementName, itemName);
    Serve(manager, AdType::Inter, {onSuccess, placementName, itemName});
} catch (const std::exception& error) {
    LogException(error);
    Answer(onSuccess, AdEvent::ShowFailed, AdType::Inter);
}

// No pause, level or ad-removal check applies, so users who have removed ads can still ask for a
// rewarded ad. A missing manager is answered with ShowNotAvailable, whereas ShowInterstitial calls
// CheckInstance first.
void AdsManager::ShowVideoReward(AdCallback onSuccess, const std::string& placementName,
                                 const std::string& itemName) try {
    if (!instance()) {
        LogError("[AdsManager] The AdsManager object cannot be found");
        return Answer(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
    }
    AdsManager& manager = *instance();
    manager.Start(DOInit(true));
    ::Log::Warning("[AdsManager] ShowVideoReward IRON {} MAX {} ADMOB Reward {} ADMOB InterReward {} LastAdEvent {}",
                   Word(manager.iron->RewardIsReady()), Word(manager.max->RewardIsReady()),
                   Word(manager.admob->RewardIsReady()), Word(manager.admob->RewardInterIsReady()),
                   ToString(State().LastAdEvent));
    State().rewardToInter = GameConfig().forceRewardToInter;
    Serve(manager, AdType::Reward, {onSuccess, placementName, itemName});
} catch (const std::exception& error) {
    LogException(error);
    Answer(onSuccess, AdEvent::Exception, AdType::Reward);
}

// The app-open ad is tried only with a configured wait above 0, and the toast is given three times
// that: 5 s becomes 15 s. With 0 the routine goes straight to the interstitial backup.
Routine AdsManager::ShowAdOpen() {
    co_await EndOfFrame();
    if (!IsTimeToShowAdOpen()) co_return;
    const std::string placement = "app_open";
    const AdCallback onAnswer = HideLoadingWhenOver;
    const float toastSeconds = GameConfig().timeToWaitOpenAd() * 3;
    Log(fmt::format("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", toastSeconds));
    if (toastSeconds > 0) {
        HideViews();
        AdsToast::ShowLoading("Loading... please wait!", toastSeconds);
        co_await instance()->admob->ShowAppOpen(onAnswer, placement, kDefaultName);
        co_await EndOfFrame();
    }

    const bool useBackup = GameConfig().adUseOpenBackup;
    Log(fmt::format("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: {} InterIsReady: {}", Word(useBackup),
                    Word(InterIsReady())));
    // The time check is repeated because an ad that succeeded above has just set LastTimeShowAd,
    // which keeps the backup away while the pause runs. The forced call skips the ordinary pause,
    // but the level gate and the rewarded ad's turn still apply.
    if (IsTimeToShowAdOpen() && useBackup && InterIsReady()) {
        HideViews();
        ShowInterstitial(onAnswer, "app_open_inter", placement, true);
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
    AdsToast::HideLoading();
}

// An unknown name does nothing. The two test names ignore isOn and start their request at once.
void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
    if (!instance()) return;
    if (bool* flag = FlagOf(eventName)) *flag = isOn;
    if (eventName == IsRemoveAdsName) UserData().SetIsRemovedAds(isOn);
    if (eventName == TestInterstitialName) instance()->TestInterstitial();
    if (eventName == TestVideoRewardName) instance()->TestVideoReward();
}

bool AdsManager::IsSwitchOn(std::string_view eventName) {
    if (const bool* flag = FlagOf(eventName)) return *flag;
    return eventName == IsRemoveAdsName && UserData().isRemovedAds();
}

// Forcing and the lowered level open both gates, while users without ads are still refused. The
// level stays at 0 after the test.
void AdsManager::TestInterstitial() {
    State().LastTimeShowAd = Time::Wall() - 180;
    GameConfig().SetAdShowFromLevel(0);
    ShowInterstitial(LogAnswers("Test Interstitial"), kDefaultName, kDefaultName, true);
}

void AdsManager::TestVideoReward() {
    State().LastTimeShowAd = Time::Wall() - 60;
    ShowVideoReward(LogAnswers("Test VideoReward"), kDefaultName, kDefaultName);
}

}  // namespace Base::Ads
