#pragma once

#include "ads/AdsBase.h"
#include "platform/services/MediatedAdService.h"

namespace Base::Ads {

/// The adapter of the network IRON: rewarded videos, interstitials and a banner from the mediated ad service.
class IronHelper : public AdsBase<IronHelper> {
public:
    static constexpr AdMediation kMediation = AdMediation::IRON;

    IronHelper();

    /// Starts the service. Calling it again does no harm.
    void Init(bool isDebug);
    void InitFormat(AdType type) override;
    bool IsReady(AdType type) const override;

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos) override;

private:
    struct FirstLoad {
        double startedAt = 0;  ///< by the wall clock
        bool isPending = true;
    };

    void StartService(bool isDebug);
    void ListenTo(AdType type);
    void Load(AdType type) override;
    void Present(AdType type) override;
    void OnReady(AdType type) override;
    void OnLoadFailed(AdType type, const AdFailure& error) override;
    void OnShowFailed(AdType type, const AdFailure& error) override;
    void ReportFailure(const AdSlot& slot, AdEvent event, std::string_view handler, const AdFailure& error) const;
    void OnAdEvent(AdType type, std::string_view eventName, const AdSource& adInfo);
    void ImpressionSuccessEvent(const ImpressionReport& impressionData) const;

    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const AdProblem& error);
    void OnBannerAdShowSuccess();

    FirstLoad& FirstLoadOf(AdType type) { return type == AdType::Reward ? firstReward_ : firstInter_; }
    /// Enough of the app key to tell which one is in use, for log lines.
    std::string MaskedKey() const;

    std::string appKey = "UnSupport";
    FirstLoad firstReward_, firstInter_;
    /// It starts set, so the banner's events are heard only after the first `BannerDestroy`.
    bool BannerIsInit = true;
    bool tryLoadBanner = false;
};

}  // namespace Base::Ads
