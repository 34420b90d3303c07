/*
 * Small helpers between the ad classes and AdsManager: they pass answers to callers, name failures
 * by the connection state, and pick unit ids by platform and test switch. They cache nothing, so
 * each call asks for the state anew.
 */
#include "ads/AdSupport.h"

#include "ads/AdsManager.h"
#include "platform/device/Device.h"
#include "platform/services/DirectAdService.h"

namespace Base::Ads {

void Answer(const AdCallback& callback, AdEvent event, AdType type) {
    if (callback) Engine::Guard("an ad's callback", [&] { callback(event, type); });
}

void AnswerOnce(AdCallback& callback, AdEvent event, AdType type) {
    // Emptied before the call, so a callback that stores a new one keeps it, and a second answer
    // finds nothing to call.
    Answer(std::exchange(callback, {}), event, type);
}

AdEvent LoadFailure() {
    return AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
}

AdEvent ShowRefusal() {
    return AdsManager::IsConnected() ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
}

bool UsesIosSettings() {
    // macOS counts as iOS here; AdmobUnits gives every other platform the Android units.
    return Device::Platform() == RuntimePlatform::IPhone || Device::Platform() == RuntimePlatform::MacOS;
}

const AdUnitId& AdmobUnits() {
    const AdsSettings& settings = AdsManager::SettingsAds();
    return UsesIosSettings() ? settings.ADMOB_iOS : settings.ADMOB_Android;
}

std::string OrTestUnit(const std::string& unitId, std::string_view format) {
    return AdsManager::SettingsAds().useAdmobTestAdUnitId ? DirectAdService::Get().TestUnitId(format) : unitId;
}

void AddUnlessEmpty(EventParameters& parameters, const std::string& name, const std::string& value) {
    if (!value.empty()) parameters.emplace_back(name, value);
}

std::string MessageOf(const AdFailure& failure) {
    return failure ? failure->message : "Unknown Error";
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace Base::Ads
