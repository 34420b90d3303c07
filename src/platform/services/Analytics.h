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

NAMED_ENUM(DependencyStatus, Available, Missing, Disabled, OutOfDate);

/// Local analytics: events and user properties become lines of analytics.jsonl, and go nowhere else.
/// Section "analytics" of services.json: "dependencies" (a `DependencyStatus`), "delay".
namespace Analytics {

void CheckDependencies(std::function<void(DependencyStatus)> done);
/// Nothing is recorded until this is switched on.
void SetCollectionEnabled(bool enabled);
/// Names and values are recorded as they stand.
void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
void SetUserProperty(const std::string& name, const std::string& value);

}  // namespace Analytics
