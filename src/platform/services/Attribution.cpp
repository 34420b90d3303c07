/*
 * Writes attribution events to the analytics journal, remembers the uninstall token for the run,
 * and derives its identifiers from the device's own, told apart by prefix. Events go straight to
 * the journal, so the collection switch in Analytics does not hold them back.
 */
#include "platform/services/Attribution.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/services/AnalyticsJournal.h"

namespace {
struct Uninstall {
    std::string token;
};
}  // namespace

void Attribution::SendEvent(const std::string& name, const Values& values) {
    AnalyticsParameters parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    AnalyticsJournal::Write("attribution", name, parameters);
}

void Attribution::SetUninstallToken(std::string token) {
    PerRun<Uninstall>().token = std::move(token);
}

bool Attribution::HasUninstallToken() {
    return !PerRun<Uninstall>().token.empty();
}

std::string Attribution::Id() {
    return "attribution-" + Device::UniqueIdentifier();
}

std::string Attribution::AdvertiserId() {
    return "advertiser-" + Device::UniqueIdentifier();
}

void Attribution::RequestAdvertisingId(std::function<void(std::string)> done) {
    // Posted rather than called here, so `done` never runs inside the request.
    Engine::Post([done = std::move(done)] { done("advertising-" + Device::UniqueIdentifier()); });
}
