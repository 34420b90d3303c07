#pragma once

#include <optional>

#include "Base/AdsSettings.h"
#include "ads/AdCallback.h"
#include "analytics/EventValue.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/services/AdBasics.h"
#include "platform/time/WaitWhile.h"

// What the adapters, the ad objects and the start scene share.

namespace Base::Ads {

/// A service's reason for a failure, when it gave one.
using AdFailure = std::optional<AdProblem>;

/// Stands for the unit id in events that concern no particular unit.
inline const std::string kNoUnit = "none";
/// The preference that is 1 once the player has consented.
inline constexpr std::string_view kConsentKey = "consentIsOn";

/// Wraps a listener for a service. Whichever thread calls the result, `handler` runs on the game thread, in the order
/// of the calls, and only while `owner` lives.
template <class Handler>
auto OnGameThread(const Referable& owner, Handler handler) {
    return [life = owner.Life(), handler](auto... args) {
        Engine::Post([=] {
            if (life.IsAlive()) handler(args...);
        });
    };
}

template <class T>
bool IsOneOf(T value, std::initializer_list<T> choices) {
    return std::ranges::count(choices, value) > 0;
}

/// Calls `callback`, if there is one. Its failure is not the ads layer's: the ad goes on.
void Answer(const AdCallback& callback, AdEvent event, AdType type);
/// The same, and drops it.
void AnswerOnce(AdCallback& callback, AdEvent event, AdType type);

/// LoadNotAvaiable, or LoadNoInternet when the device is offline.
AdEvent LoadFailure();
/// ShowNotAvailable, or ShowNoInternet when the device is offline.
AdEvent ShowRefusal();

/// Whether the settings for iOS hold here.
bool UsesIosSettings();
const AdUnitId& AdmobUnits();
/// `unitId`, or the network's test unit for that format while the test switch is on.
std::string OrTestUnit(const std::string& unitId, std::string_view format);

void AddUnlessEmpty(EventParameters& parameters, const std::string& name, const std::string& value);
std::string MessageOf(const AdFailure& failure);
/// "True" or "False", for log lines.
const char* Word(bool value);

}  // namespace Base::Ads
