/*
 * Fetches remote values under a time-out and reads them with a fallback. DoFetchRemoteData moves
 * the remote status from Completed to Fetching, and Conclude swaps Fetching for the first outcome,
 * so the status doubles as a latch between the callback and the time-out. The getters look
 * straight into RemoteConfig::Values() and do not ask for the status. Defaults must be installed
 * before a fetch is accepted.
 */
#include "analytics/FirebaseState.h"
#include "foundation/DebugMode.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/time/WaitWhile.h"

namespace Base {
namespace {

using enum FirebaseStatus;
using StatusHandler = FirebaseManager::StatusHandler;

void Report(const StatusHandler& handler, FirebaseStatus outcome) {
    // Calling an empty std::function throws, so a caller may leave the handler out.
    if (handler) handler(outcome);
}

void SendFetchEvent(FirebaseStatus stage) {
    FirebaseManager::LogEvent(fmt::format("DoFetchRemoteData_{}", ToString(stage)));
}

/// The first outcome of a fetch counts; every one sends the event.
void Conclude(const StatusHandler& handler, FirebaseStatus outcome) {
    // If the time-out wins and Success comes later, the status is already TimeOut: the handler is
    // not called again and the second event is named for TimeOut as well. The status is stored
    // before the report, so a handler that reads it sees the outcome.
    if (FirebaseManager::RemoteStatus() == Fetching) {
        FirebaseState::Get().remote = outcome;
        Report(handler, outcome);
    }
    SendFetchEvent(FirebaseManager::RemoteStatus());
}

void LogActivated(DateTime fetchTime) {
    Log::Info("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time {}).", fetchTime.ToString());
    std::string listing;
    for (const auto& [key, value] : RemoteConfig::Values()) listing += fmt::format("\n{}: {}", key, value.text);
    Log::Info("[Firebase] DoFetchRemoteData{}", listing);
}

// Expects a report other than Success, which HandleFetched has already ruled out. Throttling is
// passed on as TimeOut, and the end of the throttling appears just in the log.
FirebaseStatus LogUnsuccessful(const FetchReport& info) {
    if (info.status == FetchStatus::Pending) {
        Log::Info("[Firebase] DoFetchRemoteData Latest Fetch call still pending.");
        return Pending;
    }
    if (info.status != FetchStatus::Failure) {
        Log::Info("[Firebase] DoFetchRemoteData Unkown {}", ToString(info.status));
        return UnAvailable;
    }
    constexpr std::string_view kFailure = "[Firebase] DoFetchRemoteData LastFetchStatus.Failure:";
    switch (info.failure) {
        case FetchFailure::Throttled:
            Log::Error("{} Throttled -> until {}", kFailure, info.throttledUntil.ToString());
            return TimeOut;
        case FetchFailure::Error: Log::Info("{}  Error -> Unknown reason", kFailure); return UnkownError;
        default: Log::Info("{} {}", kFailure, ToString(info.failure)); return UnAvailable;
    }
}

void HandleFetched(const StatusHandler& handler) {
    Log::Info("[Firebase] DoFetchRemoteData Fetch completed successfully!");
    // A finished fetch may still have failed, so the report decides whether there is anything to
    // activate.
    const FetchReport info = RemoteConfig::Info();
    if (info.status != FetchStatus::Success) return Report(handler, LogUnsuccessful(info));
    // After a time-out the fetched values are dropped here without being activated. FetchAsync
    // called directly, with the status not at Fetching, ends here too and reports nothing on
    // success.
    if (FirebaseManager::RemoteStatus() != Fetching) return;
    // The handler and report are captured by value, since this may run after HandleFetched has
    // returned.
    RemoteConfig::Activate([handler, info] {
        LogActivated(info.fetchTime);
        Report(handler, Success);
    });
}

template <class T, class Reading>
T ReadValue(const std::string& title, T fallback, Reading read) {
    const auto found = RemoteConfig::Values().find(title);
    if (found == RemoteConfig::Values().end()) return fallback;
    try {
        // `read` may be a member of RemoteValue or a lambda; std::invoke takes both. If the
        // conversion throws, the caller gets the fallback.
        return static_cast<T>(std::invoke(read, found->second));
    } catch (const std::exception& error) {
        Log::Error("{} Exception: {}", title, error.what());
        return fallback;
    }
}

}  // namespace

Routine FirebaseManager::DoFetchRemoteData(StatusHandler status, double cacheExpirationHours, float timeOut) {
    Log::Info("[Firebase] DoFetchRemoteData");
    // The fetch leaves its outcome in place of Completed, so another call is answered with Faulted
    // until the defaults have been installed again.
    if (!instance() || RemoteStatus() != Completed) {
        Log::Error("[Firebase] NULL");
        co_return Report(status, Faulted);
    }
    SendFetchEvent(Checking);
    // Has to precede the connection test: Conclude passes an outcome on just while the status is
    // Fetching, and NoInternet would otherwise go unreported.
    FirebaseState::Get().remote = Fetching;
    if (!IsConnected()) {
        Log::Error("[Firebase] DoFetchRemoteData NoInternet");
        co_return Conclude(status, NoInternet);
    }
    SendFetchEvent(Fetching);
    // bind_front fixes the caller's handler as the first argument, so what FetchAsync reports goes
    // through the latch in Conclude.
    FetchAsync(std::bind_front(Conclude, status), cacheExpirationHours);

    const double started = Time::Now();
    co_await WaitWhile([] { return RemoteStatus() == Fetching; }, timeOut);
    // Another status means that Conclude has already run and the handler has its answer.
    if (RemoteStatus() != Fetching) co_return;
    Log::Error("[Firebase] DoFetchRemoteData TimeOut {:.1f}", Time::Now() - started);
    Conclude(status, TimeOut);
}

void FirebaseManager::FetchAsync(StatusHandler status, double cacheExpirationHours) {
    RemoteConfig::Fetch(DebugMode::IsOn() ? 0 : cacheExpirationHours, [status] {
        try {
            HandleFetched(status);
        } catch (const std::exception& error) {
            // The type of the exception affects just the wording of the log; the outcome is
            // UnkownError either way.
            const bool isServices = dynamic_cast<const ServiceError*>(&error) != nullptr;
            Log::Error("[Firebase] DoFetchRemoteData {}Exception: {}", isServices ? "Firebase" : "", error.what());
            Report(status, UnkownError);
        }
    });
}

std::string FirebaseManager::RemoteGetValueString(const std::string& title, const std::string& defaultValue) {
    return ReadValue(title, defaultValue, &RemoteValue::text);
}

int FirebaseManager::RemoteGetValueInt(const std::string& title, int defaultValue) {
    return ReadValue(title, defaultValue, &RemoteValue::AsLong);
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& title, bool defaultValue) {
    return ReadValue(title, defaultValue, &RemoteValue::AsBool);
}

float FirebaseManager::RemoteGetValueFloat(const std::string& title, float defaultValue) {
    return ReadValue(title, defaultValue, [&](const RemoteValue& value) {
        const double wide = value.AsDouble();
        // A value such as 1e39 fits a double but not a float. The throw is caught in ReadValue,
        // which logs it and returns the default.
        if (std::abs(wide) > std::numeric_limits<float>::max()) throw ServiceError(value.text + " is too large");
        // Reading the text directly as a float avoids rounding twice; the narrowed double serves
        // when that parse fails.
        const std::optional<float> parsed = ParseNumber<float>(value.text);
        if (parsed)
            Log::Info("-------> Firebase Remote: {}   {}  |  {} DoubleValue: {}", title, value.text, *parsed, wide);
        return parsed.value_or(static_cast<float>(wide));
    });
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& title) {
    // Tested apart from the read so that an unknown key gives nullopt, while a known key with
    // empty text gives an empty array.
    if (!RemoteConfig::Values().contains(title)) return std::nullopt;
    const std::string text = RemoteGetValueString(title, "");
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace Base
