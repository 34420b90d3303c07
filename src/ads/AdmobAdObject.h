#pragma once

#include "ads/AdSupport.h"
#include "platform/scene/Component.h"
#include "platform/services/DirectAdService.h"

namespace Base::Ads {

/// A component that owns one ad of the direct service and reports its status to the hub.
class AdmobAdObject : public Component {
public:
    AdType adType;
    AdMediation adMediation = AdMediation::ADMOB;
    std::string placementName = kDefaultName;
    std::string itemName = kDefaultName;

    AdEvent status() const { return _status; }

protected:
    explicit AdmobAdObject(AdType type) : adType(type) {}

    /// Calls `ReportStatus`, unless that status holds already.
    void SetStatus(AdEvent value);
    virtual void ReportStatus() const = 0;

    void HoldGame(bool holds) const;

    /// Sets the status LoadRequest and starts the load's clock.
    void BeginLoad();
    double SecondsLoading() const;
    /// Waits for the load's answer. Without one in time, the status becomes LoadTimeOut.
    Routine AwaitLoad(float timeOut);
    virtual void LogTimeOut() const {}
    /// Sets the status of a failed load, and tells analytics.
    void FailLoad(const std::string& message);
    /// Lets the game go on, sets the status ShowFailed, and tells analytics.
    void FailShow(const AdProblem& error, const std::string& unitId);
    std::function<void(AdEarnings)> RevenueListener() const;

private:
    AdEvent _status = AdEvent::None;
    double requestedAt_ = 0;
};

}  // namespace Base::Ads
