#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/services/ServiceTask.h"
#include "platform/time/DateTime.h"

/// A setting, held as text. A reading that the text does not allow throws `ServiceError`.
struct RemoteValue {
    std::string text;

    std::int64_t AsLong() const;
    /// Accepts commas between the thousands.
    double AsDouble() const;
    /// Accepts true, 1, yes, on and false, 0, no, off or nothing, in any case.
    bool AsBool() const;
};
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

NAMED_ENUM(FetchStatus, Success, Failure, Pending, Abandoned);
NAMED_ENUM(FetchFailure, Invalid, Throttled, Error);

struct FetchReport {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::Invalid;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Local remote config. Its server is the section "remoteConfig" of services.json: "values", "delay", "status"
/// (a `FetchStatus`), "failure" (a `FetchFailure`), and "defaults" for how `SetDefaults` ends.
/// What was fetched is cached between runs in remote-config.json.
namespace RemoteConfig {

void SetDefaults(RemoteValues defaults, TaskDone done);
/// Asks the server unless the last fetch is younger than `cacheHours`. `Info` then tells how it went.
void Fetch(double cacheHours, std::function<void()> done);
FetchReport Info();
/// Puts the fetched values in force.
void Activate(std::function<void()> done);
/// The defaults, overlaid with the activated values.
const RemoteValues& Values();

}  // namespace RemoteConfig
