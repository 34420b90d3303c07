#include "ads/AdmobAdObject.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "platform/time/Time.h"

namespace Base::Ads {

void AdmobAdObject::SetStatus(AdEvent value) {
    if (std::exchange(_status, value) != value) ReportStatus();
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
    if (_status != AdEvent::LoadRequest) co_return;
    SetStatus(AdEvent::LoadTimeOut);
    AdsManager::LogError(fmt::format("{} AdRequest: TIME OUT in {:.2f}", ToString(adType), SecondsLoading()));
}

void AdmobAdObject::FailLoad(const AdFailure& error, const std::string& unitId) {
    const std::string message = MessageOf(error);
    AdsManager::LogError(fmt::format("{} AdRequest loaded: ERROR: {} {} in {:.2f}", ToString(adType), message, unitId,
                                     SecondsLoading()));
    SetStatus(LoadFailure());
    AdsManager::LogEventError(adType, _status,
                              AdsManager::ParamsBase(adType, placementName, itemName, adMediation, message));
}

void AdmobAdObject::FailShow(const AdError& error, const std::string& unitId) {
    AdsManager::PauseApp(false);
    SetStatus(AdEvent::ShowFailed);
    EventParameters parameters = AdsManager::ParamsBase(adType, placementName, itemName, adMediation, unitId);
    AddUnlessEmpty(parameters, "errorDescription", error.message);
    AdsManager::LogEventError(AdType::AppOpen, AdEvent::ShowFailed, parameters);
}

std::function<void(AdValue)> AdmobAdObject::RevenueListener() const {
    return OnGameThread(*this, [](const AdValue& value) { AdsManager::LogImpressionData(AdMediation::ADMOB, value); });
}

}  // namespace Base::Ads
