/*
 * Carries full-screen ads from request to answer on one path for all networks. Show either refuses
 * and loads, or starts Open, which stores the caller's callback, waits briefly, holds the game and
 * calls the adapter's Present. The adapter's events then come back through the On... methods,
 * which release the hold, answer the caller and load again. The slot of each format holds the
 * state they share: its status, pending callback and reload count.
 */
#include "ads/AdsBase.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"

namespace Base::Ads {

namespace {

/// The debug lines of each full-screen format; empty for none. {0} is its status and {1} whether a caller is waiting.
struct Wording {
    std::string_view ready, succeeded, closed;
};

// A type other than Reward and Inter gets the rewarded interstitial's lines.
const Wording& WordingOf(AdType type) {
    static constexpr Wording kReward{"ShowRewarded -> Ready", "RewardOnShowSuscess {1}", "RewardOnClose {0} - {1}"};
    static constexpr Wording kInter{"ShowInterstitial -> Ready", "", ""};
    static constexpr Wording kRewardInter{"RewardInterShow -> Ready", "", "RewardInterOnClose: {0}"};
    return type == AdType::Reward ? kReward : type == AdType::Inter ? kInter : kRewardInter;
}

}  // namespace

std::string AdAdapter::TAG() const {
    return fmt::format("{} ", ToString(mediation));
}

// This base keeps three slots, so a type other than Reward and Inter, InterReward included, lands
// in the banner's unless an adapter overrides this.
AdSlot& AdAdapter::Slot(AdType type) {
    return type == AdType::Reward ? reward : type == AdType::Inter ? inter : banner;
}

void AdAdapter::SetStatus(AdType type, AdEvent status) {
    AdSlot& slot = Slot(type);
    // The new status is stored before the comparison, so the slot is up to date when the hub hears
    // of it, and a repeated status is not reported twice.
    if (std::exchange(slot.status, status) == status) return;
    AdsManager::SetStatus(type, status, slot.placementName, slot.itemName, mediation, "");
}

void AdAdapter::Show(AdType type, const ShowOrder& order) {
    AdSlot& slot = Slot(type);
    // The two calls to InitFormat differ only in their place around the names: before them, the
    // first load still runs under the old placement; after them, under this request's.
    if (!slot.isInit && !slot.rules.namesFirstLoad) InitFormat(type);
    slot.placementName = order.placementName;
    slot.itemName = order.itemName;
    if (!slot.isInit && slot.rules.namesFirstLoad) InitFormat(type);
    if (!IsReady(type)) return Refuse(type, order.onSuccess);

    LogStep(WordingOf(type).ready, slot);
    slot.opening.Stop();  // a second tap takes over the first one's ad: it can be shown only once
    slot.opening = Start(Open(type, order.onSuccess));
}

Routine AdAdapter::Open(AdType type, AdCallback onSuccess) {
    AdSlot& slot = Slot(type);
    SetStatus(type, AdEvent::Show);
    // Stored before the wait, so that a failure or close can find the caller to answer.
    slot.onShowSuccess = onSuccess;
    if (slot.rules.answersShow) Answer(onSuccess, AdEvent::Show, type);
    co_await RealSeconds(slot.rules.openDelay);  // game time may be standing still in the pause menu
    // An ad that gets this far gives the format its full number of reloads back.
    slot.reloadCount = 0;
    AdsManager::HoldGameFor(&slot, true);
    Present(type);
}

void AdAdapter::Refuse(AdType type, const AdCallback& onSuccess) {
    AdSlot& slot = Slot(type);
    SetStatus(type, slot.rules.refusal());
    // The status just set is the answer, so the caller and the hub hear the same refusal.
    Answer(onSuccess, slot.status, type);
    if (slot.rules.refusalResetsReloads) slot.reloadCount = 0;
    Load(type);
}

void AdAdapter::OnReady(AdType type) {
    SetStatus(type, AdEvent::LoadAvaiable);
    if (AdSlot& slot = Slot(type); slot.rules.loadResetsReloads) slot.reloadCount = 0;
}

// Loads fail in the background, perhaps behind another ad, so this leaves the game's time alone.
void AdAdapter::OnLoadFailed(AdType type, const AdFailure&) {
    AdSlot& slot = Slot(type);
    SetStatus(type, LoadFailure());
    // A load that fails while a caller is still pending ends that caller's wait; the retry below
    // does not bring the callback back.
    AnswerOnce(slot.onShowSuccess, slot.status, type);
    ScheduleReload(slot, [this, type] { Load(type); });
}

void AdAdapter::OnShowFailed(AdType type, const AdFailure&) {
    // The hold goes first, so the caller's code no longer runs under this ad's hold.
    AdsManager::HoldGameFor(&Slot(type), false);
    SetStatus(type, AdEvent::ShowFailed);
    AnswerOnce(Slot(type).onShowSuccess, AdEvent::ShowFailed, type);
    Load(type);
}

void AdAdapter::OnShowSuccess(AdType type) {
    LogStep(WordingOf(type).succeeded, Slot(type));
    SetStatus(type, AdEvent::ShowSuccess);
    // A rewarded interstitial that succeeds answers as Reward, while its close answers under its
    // own type.
    AnswerOnce(Slot(type).onShowSuccess, AdEvent::ShowSuccess, type == AdType::Inter ? type : AdType::Reward);
}

void AdAdapter::OnClose(AdType type) {
    AdSlot& slot = Slot(type);
    LogStep(WordingOf(type).closed, slot);
    AdsManager::HoldGameFor(&slot, false);
    // A video's caller is kept waiting: some networks deliver the reward after the close.
    if (type == AdType::Inter || slot.status == AdEvent::ShowSuccess) {
        // This passes on the status reached so far, so it must come before Close overwrites it
        // below.
        AnswerOnce(slot.onShowSuccess, slot.status, type);
    } else if (type == AdType::InterReward) {
        AnswerOnce(slot.onShowSuccess, AdEvent::Close, type);
    }
    SetStatus(type, AdEvent::Close);
    Load(type);
}

void AdAdapter::ScheduleFirstLoads() {
    After(0.5, [this] { InterInit(); });
    After(1, [this] { RewardInit(); });
}

bool AdAdapter::ScheduleReload(AdSlot& slot, Action load) {
    if (slot.reloadCount >= slot.reloadMax) return false;
    // The count goes up before it is multiplied: with a step of 5 and three reloads the delays are
    // 5, 10 and 15 seconds, and a fourth call returns false without scheduling anything.
    After(slot.rules.retryStep * static_cast<float>(++slot.reloadCount), std::move(load));
    return true;
}

EventParameters AdAdapter::ParamsOf(const AdSlot& slot) const {
    return AdsManager::ParamsBase(slot.type, slot.placementName, slot.itemName, mediation, kNoUnit);
}

void AdAdapter::LogStep(std::string_view line, const AdSlot& slot) const {
    if (line.empty()) return;
    // The line is picked at run time, so fmt cannot check it at compile time; a line may leave
    // either argument unused.
    AdsManager::Log(TAG() +
                    fmt::format(fmt::runtime(line), ToString(slot.status), slot.onShowSuccess ? "pending" : "none"));
}

std::string AdAdapter::PrefixOf(AdType type) {
    return type == AdType::InterReward ? "RewardInter" : std::string(ToString(type));
}

}  // namespace Base::Ads
