#pragma once

#include "ads/AdmobAdObject.h"

/// An interstitial that stands outside the manager's routing and pacing: the start scene's.
class AdmobInterstitial : public Base::Ads::AdmobAdObject {
public:
    std::string adUnitId;

    AdmobInterstitial() : AdmobAdObject(Base::Ads::AdType::AppOpen) {}

    bool IsCanShowAd() const { return ad && ad->CanShow(); }
    /// Answers once. Empty arguments keep the earlier values. An ad that comes after the time-out is still kept, and
    /// one that is held already is shown instead.
    Routine LoadAd(Base::Ads::AdCallback result, std::string unitId, std::string placement, std::string item,
                   float timeOut);
    /// Ends when the ad has been handed to the service; it answers ShowSuccess on opening. With `autoReload`, a failed
    /// show loads the same unit again.
    Routine ShowAd(Base::Ads::AdCallback result, std::string placement, std::string item, float delayShow,
                   bool autoReload);
    void DestroyAd() { ad.reset(); }

private:
    void OnDestroy() override;
    void ReportStatus() const override;
    void Rename(const std::string& placement, const std::string& item);
    void LogTimeOut() const override;
    void OnLoaded(const DirectAdService::LoadResult& result, float timeOut);
    FullScreenAd::Events ShowEvents(bool autoReload);

    std::shared_ptr<FullScreenAd> ad;
    Base::Ads::AdCallback onLoaded_, onShown_;
};
