#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/EnumNames.h"

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// `Unchecked`: the check itself could not be run.
NAMED_ENUM(AnalyticsReadiness, Available, Missing, Disabled, OutOfDate, Unchecked);

/// Local analytics: events and user properties become lines of analytics.jsonl, and go nowhere else.
/// Section "analytics" of services.json: "dependencies" (a `AnalyticsReadiness`), "delay".
namespace Analytics {

void CheckDependencies(std::function<void(AnalyticsReadiness)> done);
/// Nothing is recorded until this is switched on.
void SetCollectionEnabled(bool enabled);
/// Names and values are recorded as they stand.
void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
void SetUserProperty(const std::string& name, const std::string& value);

}  // namespace Analytics
