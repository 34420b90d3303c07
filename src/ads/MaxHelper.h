#pragma once

#include "ads/AdsBase.h"

namespace Base::Ads {

/// The adapter of the network MAX: a shell with no service behind it. It keeps the network's place in the routing,
/// never has an ad, and answers every request with ShowFailed.
class MaxHelper : public AdsBase<MaxHelper> {
public:
    static constexpr AdMediation kMediation = AdMediation::MAX;

    std::string SDK_KEY;
    std::string interId, rewardId, bannerId, appOpenUnitId, mrecUnitId;
    bool BannerIsInit = false;
    bool tryLoadBanner = false;
    bool MRecIsInit = false;
    bool rectangleIsReady = false;

    void Init(bool isDebug);
    AdSlot& Slot(AdType type) override;
    void InitFormat(AdType type) override;
    bool IsReady(AdType) const override { return false; }
    void Show(AdType type, const ShowOrder& order) override;
    void RewardOnReady() override {}

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos) override;
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent() {}

    AdEvent StatusRectangle() const { return rectangle.status; }
    void SetStatusRectangle(AdEvent status) { SetStatus(AdType::MRec, status); }
    void MRecInit();
    void MRecLoad();
    void MRecShow();
    void MRecHide() {}

private:
    void Load(AdType type) override;
    void Present(AdType) override {}
    /// False, after an error line, when the format has no unit id.
    bool CheckId(AdType type) const;

    AdSlot rectangle{AdType::MRec};
};

}  // namespace Base::Ads
