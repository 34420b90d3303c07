#pragma once

#include "ads/AdSupport.h"
#include "platform/scene/Component.h"

namespace Base::Ads {

class IAdsBase {
public:
    virtual void RewardOnReady() = 0;
    virtual void InterOnReady() = 0;
    virtual void BannerInit() = 0;
    virtual void BannerLoad() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerDestroy() = 0;
    virtual void BannerPosition(BannerPos pos) = 0;

protected:
    ~IAdsBase() = default;
};

/// How one format of one network departs from the common path. Times are seconds.
struct AdRules {
    float retryStep = 5;  ///< each retry waits this much longer than the one before
    float openDelay = 0.25f;
    bool answersShow = true;
    /// What a caller hears when nothing is ready.
    AdEvent (*refusal)() = ShowRefusal;
    bool refusalResetsReloads = true;
    bool loadResetsReloads = true;
    /// Whether a load that a request sets off is reported under that request's placement.
    bool namesFirstLoad = false;
};

/// One format of one network.
struct AdSlot {
    AdType type;
    AdRules rules;
    std::string placementName = kDefaultName;
    std::string itemName = kDefaultName;
    AdEvent status = AdEvent::None;
    AdCallback onShowSuccess;  ///< of the request that is being served
    bool isInit = false;
    int reloadMax = 3;
    int reloadCount = 0;
    RoutineHandle opening;
};

/// What all networks do alike: report each change of status, answer the caller, hold the game while an ad covers it,
/// and load again afterwards. All full-screen formats take this one path; an adapter adds its service's calls.
class AdAdapter : public Component, public IAdsBase {
public:
    const AdMediation mediation;

    /// The prefix of the adapter's log lines.
    std::string TAG() const;
    virtual AdSlot& Slot(AdType type);
    /// Reports it to the status hub, unless it holds already.
    void SetStatus(AdType type, AdEvent status);

    /// Sets the format up, the first time, and loads it.
    virtual void InitFormat(AdType type) = 0;
    virtual bool IsReady(AdType type) const = 0;
    /// Shows a ready ad, or refuses at once and loads one.
    virtual void Show(AdType type, const ShowOrder& order);

    // The same, by each format's own names.

    AdEvent StatusReward() const { return reward.status; }
    void SetStatusReward(AdEvent status) { SetStatus(AdType::Reward, status); }
    bool IsInitReward() const { return reward.isInit; }
    bool RewardIsReady() const { return IsReady(AdType::Reward); }
    void RewardInit() { InitFormat(AdType::Reward); }
    void RewardLoad() { Load(AdType::Reward); }
    void RewardShow(const ShowOrder& order) { Show(AdType::Reward, order); }
    void ShowVideoRewarded(const ShowOrder& order) { RewardShow(order); }
    void RewardOnReady() override { OnReady(AdType::Reward); }
    void RewardOnLoadFailed(const AdFailure& error) { OnLoadFailed(AdType::Reward, error); }
    void RewardOnShowFailed(const AdFailure& error) { OnShowFailed(AdType::Reward, error); }
    void RewardOnShowSuscess() { OnShowSuccess(AdType::Reward); }
    void RewardOnClose() { OnClose(AdType::Reward); }

    AdEvent StatusInter() const { return inter.status; }
    void SetStatusInter(AdEvent status) { SetStatus(AdType::Inter, status); }
    bool IsInitInter() const { return inter.isInit; }
    bool InterIsReady() const { return IsReady(AdType::Inter); }
    void InterInit() { InitFormat(AdType::Inter); }
    void InterLoad() { Load(AdType::Inter); }
    void InterShow(const ShowOrder& order) { Show(AdType::Inter, order); }
    void ShowInterstitial(const ShowOrder& order) { InterShow(order); }
    void InterOnReady() override { OnReady(AdType::Inter); }
    void InterOnLoadFailed(const AdFailure& error) { OnLoadFailed(AdType::Inter, error); }
    void InterOnShowFailed(const AdFailure& error) { OnShowFailed(AdType::Inter, error); }
    void InterOnShowSuscess() { OnShowSuccess(AdType::Inter); }
    void InterOnClose() { OnClose(AdType::Inter); }

    AdEvent StatusBanner() const { return banner.status; }
    void SetStatusBanner(AdEvent status) { SetStatus(AdType::Banner, status); }

protected:
    explicit AdAdapter(AdMediation network) : mediation(network) {}

    virtual void Load(AdType type) = 0;
    /// Asks the service to put the loaded ad on the screen.
    virtual void Present(AdType type) = 0;

    virtual void OnReady(AdType type);
    virtual void OnLoadFailed(AdType type, const AdFailure& error);
    virtual void OnShowFailed(AdType type, const AdFailure& error);
    void OnShowSuccess(AdType type);
    void OnClose(AdType type);

    /// Sets up the interstitial and the rewarded video, one after the other, once the service has started.
    void ScheduleFirstLoads();
    /// Calls `load` after a delay that grows each time. False once the slot has used up its reloads.
    bool ScheduleReload(AdSlot& slot, Action load);
    EventParameters ParamsOf(const AdSlot& slot) const;
    /// "Reward", "Inter" or "RewardInter": how the format's operations begin, for log lines.
    static std::string PrefixOf(AdType type);

    AdSlot reward{AdType::Reward};
    AdSlot inter{AdType::Inter};
    AdSlot banner{AdType::Banner};

private:
    Routine Open(AdType type, AdCallback onSuccess);
    void Refuse(AdType type, const AdCallback& onSuccess);
    void LogStep(std::string_view line, const AdSlot& slot) const;
};

/// The base of the adapter `T`, which names its network in `kMediation`.
template <class T>
class AdsBase : public AdAdapter {
protected:
    AdsBase() : AdAdapter(T::kMediation) {}
};

}  // namespace Base::Ads
