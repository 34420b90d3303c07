#pragma once

#include <optional>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/services/AdBasics.h"

NAMED_ENUM(AdBehaviour, Fills, Empty, FailsToShow, Offline, Silent);

/// How a local ad service treats one request. It comes from the section "ads" of services.json, where "behaviour" (an
/// `AdBehaviour`) and "delay" can be given at each depth, the deepest holding:
///
///     "ads": {"delay": 1, "direct": {"behaviour": "Empty", "rewarded": {"some-unit-id": {"behaviour": "Fills"}}}}
///
/// The networks are "direct" and "mediated"; the formats "start", "interstitial", "rewarded", "rewardedInterstitial",
/// "appOpen", "banner" and "rectangle".
struct LocalAdPlan {
    AdBehaviour behaviour = AdBehaviour::Fills;
    double delay = 0.3;  ///< real seconds until the answer

    static LocalAdPlan For(std::string_view network, std::string_view format, std::string_view unitId = {});

    /// Calls `answer` after the delay, unless the service is silent.
    void Reply(Action answer) const;
    std::optional<AdProblem> LoadError() const;
    std::optional<AdProblem> ShowError() const;
};
