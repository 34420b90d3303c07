#pragma once

#include "ads/AdmobAdObject.h"

/// A medium rectangle with a load time-out and a place of its own on the screen.
class AdmobMRec : public Base::Ads::AdmobAdObject {
public:
    using BannerPos = Base::Ads::BannerPos;
    /// Hears the outcome of a load, once, with the view if there is one.
    using LoadCallback = std::function<void(InlineAd*, Base::Ads::AdEvent)>;

    static constexpr const char* TAG = "ADMOB MREC";

    BannerPos adPosition = BannerPos::TopCenter;
    Vec2i adPositionOffset{0};  ///< dp

    AdmobMRec() : AdmobAdObject(Base::Ads::AdType::MRec) {}

    /// The settings' rectangle unit until another has been given; the test unit while the test switch is on.
    std::string rectangleAdUnitId();
    /// An empty id changes nothing.
    void InitAd(const std::string& unitId);
    bool isCanShowAd() const { return _isReady && ad; }

    /// Once loaded, the rectangle shows itself if the manager wants one. A late load still completes.
    Routine LoadAd(LoadCallback result, std::string placement, std::string item, float timeOut);
    Routine LoadAd(LoadCallback result, BannerPos position, Vec2i offset, std::string placement, std::string item,
                   float timeOut);
    void ShowAd() { ShowAd(adPosition, adPositionOffset); }
    void ShowAd(BannerPos position, Vec2i offset);
    void HideAd();
    void DestroyAd() { ad.reset(); }
    /// Throws without a view.
    static void SetAdCustomPosition(InlineAd* view, BannerPos position, Vec2i offset);

protected:
    virtual bool ShowsWhenLoaded() const;

private:
    void ReportStatus() const override;
    void LogTimeOut() const override;
    /// Asks the service. Returns the answer instead when there is nothing to ask.
    std::optional<Base::Ads::AdEvent> Request();
    void OnLoaded();
    void OnLoadFailed(const AdProblem& error);
    void AnswerLoad(Base::Ads::AdEvent outcome);

    std::string _rectangleAdUnitId;
    std::unique_ptr<InlineAd> ad;
    bool _isReady = false;
    LoadCallback onLoaded_;
};
