#pragma once

#include "ads/AdmobAdObject.h"

namespace Base::Ads {

/// The ad for a player who comes back to the app. Each show needs a load of its own.
class AdmobAppOpen : public AdmobAdObject {
public:
    static constexpr const char* TAG = "ADMOB APPOPEN ";

    std::string appOpenAdUnitId;

    AdmobAppOpen() : AdmobAdObject(AdType::AppOpen) { placementName = "app_open"; }

    AdMediation mediation() const { return adMediation; }
    bool isReady() const { return OpenAd && OpenAd->CanShow(); }
    /// Loads if need be, waits, and shows. It answers Show and then Close, or else with what went wrong.
    Routine WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut);
    Routine DOInitAd();
    /// Only asks: the status tells when the ad has come.
    void DOLoadAd();
    Routine DOShowAd(AdCallback result, std::string placement, std::string item);

private:
    void ReportStatus() const override;
    void OnLoaded(const DirectAdService::LoadResult& result);
    void OnSuccess();
    void OnClose();
    void OnShowFailed(const AdProblem& error);

    std::shared_ptr<FullScreenAd> OpenAd;
    AdCallback onResult;
};

}  // namespace Base::Ads
