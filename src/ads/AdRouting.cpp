/*
 * Finds an ad for a request by walking a table. Route picks the chain for the wanted type and the
 * default network, and Follow takes the first step that CanTake accepts, handing the caller's
 * order to that step's adapter through Take. If no step fits, the default network's adapter gets
 * the request anyway, and StartFirstBackup looks for one AdMob format to set up for later. The
 * order of steps and backups in kChains is therefore their priority, and changing it changes which
 * ad is shown.
 */
#include "ads/AdRouting.h"

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "foundation/GameConfig.h"
#include "platform/core/Log.h"

namespace Base::Ads {
namespace {

using enum AdMediation;
using enum AdType;

/// What a step needs, besides a ready ad of a listed network.
enum class Needs { Nothing, NoForcedBackup, LeaveToSwap };

// One try in a chain. Its format may differ from the wanted one, as when an interstitial request
// ends with a rewarded video.
struct Step {
    AdMediation network;
    AdType format;
    std::string_view logLine;
    std::string_view eventSuffix;  ///< empty for no event
    Needs needs = Needs::Nothing;
};

/// An AdMob format to set up when a request has found nothing.
struct Backup {
    AdType format;
    bool GameConfigBase::*allowedBy;  ///< null for always
    std::string_view logLine = {};    ///< empty for none
};

// The fallbacks for one pair of wanted type and default network. Follow reads the steps from first
// to last, and the backups matter only after they have all failed.
struct Chain {
    AdType wanted;
    AdMediation network;
    std::vector<Step> steps;
    std::string_view emptyLine;
    std::vector<Backup> backups;  ///< the first that applies is started
};

// Pointers to members rather than values, so the switches are read from GameConfig at the time of
// the request.
constexpr auto kUseBackup = &GameConfigBase::adUseBackup;
constexpr auto kUseRewardInter = &GameConfigBase::adUseBackupRewardInter;
constexpr auto kUseBannerInter = &GameConfigBase::adUseBackupBannerInter;

// Reports are built on the event names, even on those that name another network than their chain's.
const Chain kChains[] = {
    {Inter,
     IRON,
     {{IRON, Inter, "IRON Show", "", Needs::NoForcedBackup},
      {ADMOB, Inter, "IRON --> ADMOB Show Inter", "_iron_admob_inter"},
      {ADMOB, InterReward, "IRON --> ADMOB Show Reward Inter", "_iron_admob_reward_inter"},
      {ADMOB, MRecInter, "IRON --> ADMOB Show Banner Inter", "_iron_admob_banner_inter"},
      {IRON, Reward, "IRON Inter --> IRON Reward", "_Reward", Needs::LeaveToSwap}},
     "IRON Inter",
     {{Inter, kUseBackup, "Inter"},
      {InterReward, kUseRewardInter, "InterReward"},
      {MRecInter, kUseBannerInter, "InterBanner"}}},
    {Inter,
     MAX,
     {{IRON, Inter, "MAX --> IRON Show", "_max_iron"},
      {ADMOB, Inter, "MAX --> ADMOB Show", "_max_admob_reward"},
      {ADMOB, InterReward, "MAX --> ADMOB Show", "_max_admob_reward_inter"},
      {ADMOB, MRecInter, "MAX --> ADMOB Show Banner Inter", "_max_admob_banner_inter"},
      {MAX, Reward, "MAX Inter --> MAX Reward", "_Reward", Needs::LeaveToSwap}},
     "MAX Inter",
     {{Inter, kUseBackup, "Inter"},
      {InterReward, kUseRewardInter, "Reward Inter"},
      {MRecInter, kUseBannerInter, "Banner Inter"}}},
    {Inter,
     ADMOB,
     {{ADMOB, Inter, "ADMOB show", "_max_admob_reward"},
      {ADMOB, InterReward, "ADMOB --> ADMOB Show", "_max_admob_reward_inter"},
      {ADMOB, MRecInter, "ADMOB --> ADMOB Show Banner Inter", "_max_admob_banner_inter"},
      {ADMOB, Reward, "ADMOB Inter --> ADMOB Reward", "_Reward", Needs::LeaveToSwap}},
     "ADMOB Inter",
     {{InterReward, kUseRewardInter}, {MRecInter, kUseBannerInter}}},
    {Reward,
     IRON,
     {{IRON, Reward, "", "", Needs::NoForcedBackup},
      {ADMOB, Reward, "IRON --> ADMOB", "_iron_admob_reward"},
      {ADMOB, InterReward, "IRON --> ADMOB", "_iron_admob_reward_inter"},
      {IRON, Inter, "IRON Reward --> IRON Inter", "_Inter", Needs::LeaveToSwap}},
     "IRON Reward",
     {{Reward, kUseBackup, "Reward"}, {InterReward, kUseRewardInter, "Reward Inter"}}},
    {Reward,
     MAX,
     {{IRON, Reward, "MAX --> IRON", "_max_iron"},
      {ADMOB, Reward, "MAX --> ADMOB", "_max_admob_reward"},
      {ADMOB, InterReward, "MAX --> ADMOB RewardInter", "_max_admob_reward_inter"},
      {MAX, Inter, "MAX Reward --> MAX Inter", "_Inter", Needs::LeaveToSwap}},
     "MAX Inter",
     {{Reward, kUseBackup, "Reward"}, {InterReward, kUseRewardInter, "Reward Inter"}}},
    {Reward,
     ADMOB,
     {{ADMOB, Reward, "ADMOB Show", "_iron_admob_reward"},
      {ADMOB, InterReward, "ADMOB --> ADMOB RewardInter", "_iron_admob_reward_inter"},
      {ADMOB, Inter, "ADMOB Reward --> ADMOB Inter", "_Inter", Needs::LeaveToSwap}},
     "ADMOB Reward",
     {{Reward, nullptr}, {InterReward, kUseRewardInter}}},
};

const char* RequestName(AdType wanted) {
    return wanted == Inter ? "ShowInterstitial" : "ShowVideoReward";
}

// A step needs its switch, a listed network and a ready ad. TestForceBackup turns down
// NoForcedBackup steps, which sends an IRON chain on to AdMob even with its own ad ready.
// LeaveToSwap depends on the direction: interToReward for an interstitial request, rewardToInter
// for a rewarded one.
bool CanTake(const AdsManager& manager, const Step& step, AdType wanted) {
    const AdsManager::Shared& state = AdsManager::State();
    if (step.needs == Needs::NoForcedBackup && state.TestForceBackup) return false;
    if (step.needs == Needs::LeaveToSwap && !(wanted == Inter ? state.interToReward : state.rewardToInter))
        return false;
    // IsListed comes first, so the adapter of an unlisted network is not asked.
    return AdsManager::IsListed(step.network) && manager.AdapterOf(step.network)->IsReady(step.format);
}

void Take(AdsManager& manager, const Step& step, AdType wanted, const ShowOrder& order) {
    // The suffix alone decides this, so a step on the chain's own network that has one is also
    // logged as a warning and sent as an event.
    const bool isFallback = !step.eventSuffix.empty();
    if (!step.logLine.empty()) {
        Log::Write(isFallback ? Log::Level::Warning : Log::Level::Info,
                   fmt::format("[AdsManager] {} {}", RequestName(wanted), step.logLine));
    }
    if (isFallback) {
        AdsManager::LogEvent(wanted, fmt::format("ad_{}{}", ToString(wanted), step.eventSuffix),
                             AdsManager::ParamsBase(Inter, order.placementName, order.itemName, step.network, kNoUnit));
    }
    manager.AdapterOf(step.network)->Show(step.format, order);
}

// Starts at most one format per failed request, passing over those switched off or already set up.
// On the IRON interstitial chain, with Inter set up, adUseBackupRewardInter off and
// adUseBackupBannerInter on, MRecInter is started.
void StartFirstBackup(AdsManager& manager, const Chain& chain) {
    // The backups are all AdMob formats, so without that network there is nothing to start.
    if (!AdsManager::IsListed(ADMOB)) return;
    for (const Backup& backup : chain.backups) {
        const bool isAllowed = !backup.allowedBy || AdsManager::GameConfig().*backup.allowedBy;
        if (!isAllowed || manager.admob->IsFormatInit(backup.format)) continue;
        if (!backup.logLine.empty()) {
            Log::Warning("[AdsManager] ShowInterstitial {} {} --> NOT AVAIABLE --> ADMOB Init {}",
                         ToString(chain.network), ToString(chain.wanted), backup.logLine);
        }
        return manager.StartBackup(backup.format);
    }
}

void Follow(AdsManager& manager, const Chain& chain, const ShowOrder& order) {
    for (const Step& step : chain.steps) {
        if (CanTake(manager, step, chain.wanted)) return Take(manager, step, chain.wanted, order);
    }
    Log::Warning("[AdsManager] {} {} --> NOT AVAIABLE --> Try init AdUseBackup", RequestName(chain.wanted),
                 chain.emptyLine);
    // TestForceBackup does not apply here: an IRON ad that its step passed over is still asked for
    // when no later step fits.
    manager.AdapterOf(chain.network)->Show(chain.wanted, order);  // answers the caller
    StartFirstBackup(manager, chain);
}

}  // namespace

void Route(AdsManager& manager, AdType wanted, const ShowOrder& order) {
    const AdMediation network = AdsManager::DefaultMediation();
    for (const Chain& chain : kChains) {
        // Each pair occurs once in kChains, so the first match is the only one.
        if (chain.wanted == wanted && chain.network == network) return Follow(manager, chain, order);
    }
    Log::Error("[AdsManager] {} --> NOT AVAIABLE ------------------------------",
               wanted == Inter ? "ShowInterstitial Show" : "ShowVideoReward");
    // Reached when the default network has no chain. An interstitial's caller is answered before
    // the status is set and a rewarded video's after it, so only the second callback runs with the
    // new status already passed on.
    if (wanted == Inter) Answer(order.onSuccess, AdEvent::ShowNotAvailable, wanted);
    AdsManager::SetStatus(wanted, AdEvent::ShowNotAvailable, order.placementName, order.itemName, network, "");
    if (wanted == Reward) Answer(order.onSuccess, AdEvent::ShowNotAvailable, wanted);
}

}  // namespace Base::Ads
