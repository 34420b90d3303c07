#pragma once

#include <map>

#include "ads/AdsBase.h"
#include "ads/UnitIdList.h"
#include "platform/services/DirectAdService.h"

class AdmobMRec;
class AdmobMRecInter;

namespace Base::Ads {

class AdmobAppOpen;

/// The adapter of the network ADMOB, over the direct ad service. It loads and shows the interstitial, the rewarded
/// video, the rewarded interstitial and the banner itself, and hands the other formats to its ad objects.
class AdmobHelper : public AdsBase<AdmobHelper> {
public:
    static constexpr AdMediation kMediation = AdMediation::ADMOB;
    static constexpr int kBannerInterSeconds = 10;

    Ref<AdmobMRec> mRec;
    Ref<AdmobMRecInter> mRecInter;
    Ref<AdmobAppOpen> appOpen;
    bool useCollapsible = false;
    bool IsInit = false;

    AdmobHelper();

    /// Starts the service and waits for it, 3 s at most. `onInitDone` is called when the service answers and when the
    /// wait ends, so it must bear being called twice.
    Routine DOInit(Action onInitDone, bool loadOnInitDone, bool disableMediation);

    // These also take InterReward, and MRecInter for the banner interstitial.
    AdSlot& Slot(AdType type) override;
    void InitFormat(AdType type) override;
    bool IsFormatInit(AdType type);
    bool IsReady(AdType type) const override;
    void Show(AdType type, const ShowOrder& order) override;

    AdEvent RewardInterStatus() const { return rewardInter.status; }
    void SetRewardInterStatus(AdEvent status) { SetStatus(AdType::InterReward, status); }
    bool IsInitRewardInter() const { return rewardInter.isInit; }
    bool RewardInterIsReady() const { return IsReady(AdType::InterReward); }
    void RewardInterInit() { InitFormat(AdType::InterReward); }
    void RewardInterLoad() { Load(AdType::InterReward); }
    void RewardInterShow(const ShowOrder& order) { Show(AdType::InterReward, order); }
    void ShowRewardedInterstitial(const ShowOrder& order) { RewardInterShow(order); }
    void RewardInterOnReady() { OnReady(AdType::InterReward); }
    void RewardInterOnLoadFailed(const AdFailure& error) { OnLoadFailed(AdType::InterReward, error); }
    void RewardInterOnShowFailed(const AdFailure& error) { OnShowFailed(AdType::InterReward, error); }
    void RewardInterOnClose() { OnClose(AdType::InterReward); }

    bool IsInitBannerInter() const { return isInitBannerInter_; }
    bool BannerInterIsReady() const;
    void InitBannerInter();
    void ShowBannerInterstitial(const ShowOrder& order, int timeClose);

    /// Loads the rectangle first when it has to.
    void MRecShow(BannerPos position, Vec2i offsetPosition, const std::string& placementName,
                  const std::string& itemName);
    void MRecHide();
    Routine ShowAppOpen(AdCallback result, std::string placement, std::string item);

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos) override;
    /// The offset is in dp, with y up. None is the bottom centre of the whole screen, cut-out and all.
    static void SetAdCustomPosition(InlineAd* ad, BannerPos adPosition, Vec2i adPositionOffset);

private:
    struct Stock {
        UnitIdList unitIds;
        std::string unitId;  ///< of the last load
        std::shared_ptr<FullScreenAd> ad;
    };

    void ReadUnitIds(AdType type);
    /// Takes the format's next unit id. False, after a warning, when it has none.
    bool PickUnitId(AdType type);
    /// One line behind the tag; none when `start` is empty.
    void Write(void (*log)(std::string_view), std::string_view start, std::string_view rest = {}) const;
    void LogLoadError(AdType type, std::string_view handler, const AdProblem& error);

    void Load(AdType type) override;
    void OnLoaded(AdType type, const DirectAdService::LoadResult& result);
    void Present(AdType type) override;
    void OnLoadFailed(AdType type, const AdFailure& error) override;
    void OnShowFailed(AdType type, const AdFailure& error) override;

    void PlaceBanner();
    void LogBanner(std::string_view operation);
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const AdProblem& error);
    void OnBannerAdShowSuccess();

    AdSlot rewardInter{AdType::InterReward};
    std::map<AdType, Stock> stock_;
    std::unique_ptr<InlineAd> bannerView;
    bool isInitBannerInter_ = false;
};

}  // namespace Base::Ads
