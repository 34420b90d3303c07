/*
 * Takes ad events through SetStatus and carries out what follows from them: counters, notices,
 * backup ads, listeners and analytics. React acts first, then the last event, type and network are
 * stored, then listeners are told, and the event is logged last, with counters that already
 * include the current ad. Banner and MRec skip the first two steps. Later requests are judged by
 * the stored event and type and by LastTimeShowAd.
 */
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "foundation/DataManager.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace Base::Ads {
namespace {

using enum AdType;

// Interstitial kinds and rewarded kinds have separate counters, which IsTurnOfRewardedAd compares.
// Other types leave everything untouched. The data is saved at once, so a counted ad does not
// depend on a later save.
void CountSuccess(AdType type, const std::string& placement, const std::string& item, AdMediation mediation) {
    AdsManager::Shared& state = AdsManager::State();
    UserData& user = AdsManager::UserData();
    if (IsOneOf(type, {Inter, AppOpen, InterOpen, MRecInter})) {
        ++state.TotalInterSuccess;
        user.SetAdInterstitial(user.adInterstitial() + 1);
    } else if (IsOneOf(type, {Reward, InterReward})) {
        ++state.TotalRewardSuccess;
        user.SetAdRewarded(user.adRewarded() + 1);
    } else {
        return;
    }
    state.LastTimeShowAd = Time::Wall();
    ++state.TotalSuccess;
    AdsManager::LogEvent(type, "ad_success", AdsManager::ParamsBase(type, placement, item, mediation, kNoUnit));
    DataManager::Save();
}

/// Another network has no ad of that type: gets AdMob ready to step in.
void PrepareBackup(AdsManager& manager, AdType type) {
    const GameConfig& config = AdsManager::GameConfig();
    // The second choice is open to the other types as well, and to Inter and Reward when their own
    // backup is off or AdMob has already initialised that format.
    if (IsOneOf(type, {Inter, Reward}) && config.adUseBackup && !manager.admob->IsFormatInit(type)) {
        manager.StartBackup(type);
    } else if (config.adUseBackupRewardInter) {
        manager.StartBackup(InterReward);
    }
}

void React(AdType type, AdEvent event, const std::string& placement, const std::string& item, AdMediation mediation) {
    switch (event) {
        case AdEvent::Show:
        case AdEvent::ShowNoInternet:
        case AdEvent::ShowNotAvailable:
            if (IsOneOf(type, {Inter, Reward, InterReward})) AdsManager::ShowNotice(event);
            break;
        case AdEvent::ShowSuccess: CountSuccess(type, placement, item, mediation); break;
        case AdEvent::Close:
            // Set at ShowSuccess and again here, so the pause is counted from the moment the ad
            // closes.
            AdsManager::State().LastTimeShowAd = Time::Wall();
            if (IsOneOf(type, {Inter, Reward, AppOpen, InterReward, MRecInter})) AdsManager::ShowNotice(event);
            break;
        case AdEvent::LoadNotAvaiable:
            if (mediation != AdMediation::ADMOB && AdsManager::IsListed(AdMediation::ADMOB)) {
                PrepareBackup(*AdsManager::instance(), type);
            }
            break;
        default: break;
    }
}

}  // namespace

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemName, AdMediation mediation, const std::string& adUnitId) try {
    if (!instance()) return;
    Shared& state = State();
    // Banner and rectangle events would otherwise overwrite the last status of the other types,
    // and HasPausedEnough would judge the next request by them.
    if (adType != Banner && adType != MRec) {
        React(adType, adEvent, placementName, itemName, mediation);
        state.LastAdEvent = adEvent;
        state.LastAdType = adType;
        state.LastMediation = mediation;
        ::Log::Info("----------{} {} {} {}", ToString(mediation), ToString(adType), ToString(adEvent), adUnitId);
    }
    state.OnStateChanged(adType, adEvent, placementName, itemName);
    LogEvent(adType, adEvent, ParamsBase(adType, placementName, itemName, mediation, adUnitId));
    LogAppsFlyer(adType, adEvent, placementName, itemName);
} catch (const std::exception& error) {
    // An exception from a listener or a log call ends here, so the ad code that reported the event
    // can go on.
    LogException(error);
}

// Show brings up the loading toast instead of a text notice; an event that is neither Show nor in
// the table leaves the screen alone.
void AdsManager::ShowNotice(AdEvent status) {
    constexpr float kLoadingSeconds = 3.5f;
    constexpr float kNoticeSeconds = 1.5f;
    constexpr std::pair<AdEvent, const char*> kNotices[] = {
        {AdEvent::Close, "Thanks for watching video...!"},
        {AdEvent::ShowNoInternet, "Please check your internet connection...!"},
        {AdEvent::ShowNotAvailable, "Video not ready, please try again...!"},
        {AdEvent::Exception, "Something wrong, please try again...!"},
    };
    if (status == AdEvent::Show) AdsToast::ShowLoading("Time to show ADs... please wait!", kLoadingSeconds);
    for (const auto& [event, text] : kNotices) {
        if (event == status) AdsToast::ShowNotice(text, kNoticeSeconds);
    }
}

}  // namespace Base::Ads
