/*
 * Carries the status, the load clock and the failure steps that ad objects share. A load begins
 * with BeginLoad, and AwaitLoad then watches until the status leaves LoadRequest or time runs out.
 * Status changes go through SetStatus, so ReportStatus runs once for each real change.
 */
#include "ads/AdmobAdObject.h"

#include "ads/AdsManager.h"
#include "platform/time/Time.h"

namespace Base::Ads {

void AdmobAdObject::SetStatus(AdEvent value) {
    // Stored before the report, so that ReportStatus can read the new value through status().
    if (std::exchange(_status, value) != value) ReportStatus();
}

void AdmobAdObject::HoldGame(bool holds) const {
    AdsManager::HoldGameFor(this, holds);
}

void AdmobAdObject::BeginLoad() {
    requestedAt_ = Time::RealNow();
    SetStatus(AdEvent::LoadRequest);
}

double AdmobAdObject::SecondsLoading() const {
    return Time::RealNow() - requestedAt_;
}

Routine AdmobAdObject::AwaitLoad(float timeOut) {
    // In real time, as a load may be asked for from the pause menu.
    co_await WaitWhile([this] { return _status == AdEvent::LoadRequest; }, timeOut, true);
    // Any other status means the load has been answered, and that outcome must stand.
    if (_status != AdEvent::LoadRequest) co_return;
    SetStatus(AdEvent::LoadTimeOut);
    LogTimeOut();
}

void AdmobAdObject::FailLoad(const std::string& message) {
    // Set first, because the event below is logged under _status.
    SetStatus(LoadFailure());
    AdsManager::LogEventError(adType, _status,
                              AdsManager::ParamsBase(adType, placementName, itemName, adMediation, message));
}

void AdmobAdObject::FailShow(const AdProblem& error, const std::string& unitId) {
    HoldGame(false);
    SetStatus(AdEvent::ShowFailed);
    EventParameters parameters = AdsManager::ParamsBase(adType, placementName, itemName, adMediation, unitId);
    AddUnlessEmpty(parameters, "errorDescription", error.message);
    AdsManager::LogEventError(AdType::AppOpen, AdEvent::ShowFailed, parameters);
}

std::function<void(AdEarnings)> AdmobAdObject::RevenueListener() const {
    // Earnings that arrive after this object is gone are dropped.
    return OnGameThread(*this,
                        [](const AdEarnings& value) { AdsManager::LogImpressionData(AdMediation::ADMOB, value); });
}

}  // namespace Base::Ads
