/*
 * Plays a config server from local settings and holds, per run, the values in force, the values
 * last fetched and a report on the fetch. `Fetch` fills the latter two, from the cache file while
 * it is fresh and otherwise from the settings. What was fetched reaches `Values` only when
 * `Activate` copies it over. Values stay text until a `RemoteValue` is read.
 */
#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/services/ServicesConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/time/Time.h"

using nlohmann::json;

namespace {

constexpr const char* kCacheFile = "remote-config.json";
constexpr double kSecondsPerHour = 3600;

struct Fetched {
    double wallTime = 0;
    std::map<std::string, std::string> values;
};

struct Client {
    RemoteValues values;
    Fetched fetched;
    FetchReport info;
};

ServiceSettings Server() {
    return ServicesConfig::Section("remoteConfig");
}

std::optional<Fetched> ReadCache() {
    try {
        const std::optional<std::string> text = Files::Read(Engine::DataPath(kCacheFile));
        if (!text) return std::nullopt;
        const json cache = ParseJsonObject(*text);
        // `at` throws on a missing key and the conversion on a wrong type, so a half-sound cache
        // is dropped whole.
        return Fetched{cache.at("time"), cache.at("values")};
    } catch (const std::exception& error) {
        Log::Error("{} is damaged, and is fetched again: {}", kCacheFile, error.what());
        return std::nullopt;
    }
}

// A failed write costs only the cache: `AskServer` still accepts the values.
void WriteCache(const Fetched& fetched) {
    try {
        Files::Replace(Engine::DataPath(kCacheFile),
                       JsonText({{"time", fetched.wallTime}, {"values", fetched.values}}));
    } catch (const std::exception& error) {
        Log::Error("Remote config was not cached: {}", error.what());
    }
}

// A negative age means that the clock was set back. It counts as stale, or the cache would look
// fresh until the clock caught up. With 12 hours the limit is 43200 seconds; with 0 nothing is
// fresh.
bool IsFresh(const Fetched& fetched, double cacheHours) {
    const double age = Time::Wall() - fetched.wallTime;
    return age >= 0 && age < cacheHours * kSecondsPerHour;
}

void Accept(Fetched fetched) {
    Client& client = PerRun<Client>();
    // Turns the age back into a date: values fetched 600 seconds ago give now minus 600 seconds.
    client.info = {.status = FetchStatus::Success,
                   .fetchTime = DateTime::Now().AddSeconds(fetched.wallTime - Time::Wall())};
    client.fetched = std::move(fetched);
}

void AskServer() {
    const FetchStatus status =
        Device::IsOnline() ? Server().Choice("status", FetchStatus::Success) : FetchStatus::Failure;
    // Only the report is replaced. Values from an earlier fetch stay, and can still be activated.
    if (status != FetchStatus::Success) {
        PerRun<Client>().info = {.status = status,
                                 .failure = Server().Choice("failure", FetchFailure::Error),
                                 .throttledUntil = DateTime::Now().AddSeconds(kSecondsPerHour)};
        return;
    }
    const ServiceSettings values = Server().Section("values");
    Fetched fetched{.wallTime = Time::Wall()};
    // `Scalar` makes the number 5 and the text "5" arrive alike. An object or array is logged and
    // becomes an empty text.
    for (const std::string& key : values.Keys()) fetched.values[key] = values.Scalar(key);
    WriteCache(fetched);
    Accept(std::move(fetched));
}

template <class T>
T Required(const std::optional<T>& reading, const std::string& text, const char* expected) {
    if (!reading) throw ServiceError(fmt::format("\"{}\" is not {}", text, expected));
    return *reading;
}

// Expects a trimmed word in lower case, which `AsBool` prepares.
std::optional<bool> ParseBool(const std::string& word) {
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off" || word.empty()) return false;
    return std::nullopt;
}

}  // namespace

std::int64_t RemoteValue::AsLong() const {
    return Required(ParseNumber<std::int64_t>(text), text, "a whole number");
}

double RemoteValue::AsDouble() const {
    // Commas go wherever they stand, so "1,250.5" reads as 1250.5.
    return Required(ParseNumber<double>(ReplaceAll(text, ",", "")), text, "a number");
}

bool RemoteValue::AsBool() const {
    return Required(ParseBool(ToLower(Trim(text))), text, "true or false");
}

void RemoteConfig::SetDefaults(RemoteValues defaults, TaskDone done) {
    // Replaces the whole map at once, activated values included, whatever outcome the task then
    // reports. Defaults therefore belong before `Activate`.
    PerRun<Client>().values = std::move(defaults);
    FinishTask(Server().Section("defaults"), std::move(done));
}

void RemoteConfig::Fetch(double cacheHours, std::function<void()> done) {
    // A fresh cache skips both the server and its delay, yet `done` still goes through the engine
    // and is not called from here.
    if (std::optional<Fetched> cached = ReadCache(); cached && IsFresh(*cached, cacheHours)) {
        Accept(std::move(*cached));
        return Engine::Post(std::move(done));
    }
    Engine::PostAfter(Server().Number("delay", 0), [done = std::move(done)] {
        AskServer();
        done();
    });
}

FetchReport RemoteConfig::Info() {
    return PerRun<Client>().info;
}

void RemoteConfig::Activate(std::function<void()> done) {
    Client& client = PerRun<Client>();
    // Overlays key by key: a default without a fetched counterpart stays, and a key that was only
    // fetched is added. `fetched` is not emptied, so activating again is harmless.
    for (const auto& [key, text] : client.fetched.values) client.values[key] = {text};
    Engine::Post(std::move(done));
}

const RemoteValues& RemoteConfig::Values() {
    return PerRun<Client>().values;
}
