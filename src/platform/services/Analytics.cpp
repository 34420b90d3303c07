/*
 * Answers the dependency check from the "analytics" settings and passes events and user properties
 * on to AnalyticsJournal. A switch kept per run gates both kinds of record. It starts off, and
 * what arrives before it is on is dropped, not queued.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServicesConfig.h"

namespace {
struct Collection {
    bool isEnabled = false;
};
}  // namespace

void Analytics::CheckDependencies(std::function<void(AnalyticsReadiness)> done) {
    const ServiceSettings settings = ServicesConfig::Section("analytics");
    const AnalyticsReadiness status = settings.Choice("dependencies", AnalyticsReadiness::Available);
    Engine::PostAfter(settings.Number("delay", 0), [status, done = std::move(done)] { done(status); });
}

void Analytics::SetCollectionEnabled(bool enabled) {
    PerRun<Collection>().isEnabled = enabled;
}

void Analytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (PerRun<Collection>().isEnabled) AnalyticsJournal::Write("event", name, parameters);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The value travels as a single parameter: a property "tier" set to "gold" is recorded with
    // the parameters {"value": "gold"}.
    if (PerRun<Collection>().isEnabled) AnalyticsJournal::Write("property", name, {{"value", value}});
}
