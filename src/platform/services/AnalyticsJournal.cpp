/*
 * Turns each record into one line of JSON, appends it to the journal and sets the journal aside
 * once it is full. Exceptions derived from std::exception stop here, so a failed write does not
 * interrupt the game.
 */
#include "platform/services/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/time/Time.h"

using nlohmann::json;

namespace {

struct Health {
    bool hasFailed = false;
};

std::string ToLine(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters) {
    json values = json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Keeps integers, doubles and strings as their own JSON types. If two parameters share a
        // name, the later one wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    return JsonText({{"kind", kind}, {"name", name}, {"parameters", values}, {"time", std::llround(Time::Wall())}}) +
           "\n";
}

}  // namespace

void AnalyticsJournal::Write(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters) {
    try {
        const std::string path = Engine::DataPath("analytics.jsonl");
        const std::size_t size = Files::Append(path, ToLine(kind, name, parameters));
        // Checked after the append, so the line that reaches the limit stays whole in the old
        // journal.
        if (size >= kSizeLimit) Files::Rename(path, Engine::DataPath("analytics.old.jsonl"));
    } catch (const std::exception& error) {
        if (!std::exchange(PerRun<Health>().hasFailed, true))
            Log::Error("Analytics are not recorded: {}", error.what());
    }
}
