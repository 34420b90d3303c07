/*
 * Works out how a local ad service should treat one request, and turns that plan into a delayed
 * answer and into load or show problems. Both problem checks ask for the device's connection when
 * they are called, not when the plan was made.
 */
#include "platform/services/LocalAdPlan.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/services/ServicesConfig.h"

namespace {

constexpr double kLongestDelay = 3600;

const AdProblem kNoConnection{AdProblem::kNoConnection, "No connection"};
const AdProblem kNoFill{204, "No ad to show"};
const AdProblem kBroken{500, "The ad could not be played"};

}  // namespace

LocalAdPlan LocalAdPlan::For(std::string_view network, std::string_view format, std::string_view unitId) {
    const ServiceSettings all = ServicesConfig::Section("ads");
    const ServiceSettings ofNetwork = all.Section(network);
    const ServiceSettings ofFormat = ofNetwork.Section(format);
    LocalAdPlan plan;
    // Goes from the widest section to the deepest, each falling back on the value so far. With
    // "Empty" for the network and "Fills" for one unit id, that unit fills and its siblings stay
    // empty.
    for (const ServiceSettings& settings : {all, ofNetwork, ofFormat, ofFormat.Section(unitId)}) {
        plan.behaviour = settings.Choice("behaviour", plan.behaviour);
        plan.delay = settings.Number("delay", plan.delay, 0, kLongestDelay);
    }
    return plan;
}

void LocalAdPlan::Reply(Action answer) const {
    if (behaviour != AdBehaviour::Silent) Engine::PostAfter(delay, std::move(answer));
}

std::optional<AdProblem> LocalAdPlan::LoadError() const {
    if (behaviour == AdBehaviour::Offline || !Device::IsOnline()) return kNoConnection;
    if (behaviour == AdBehaviour::Empty) return kNoFill;
    return std::nullopt;
}

std::optional<AdProblem> LocalAdPlan::ShowError() const {
    // The Offline behaviour needs no test here, since LoadError has already kept such an ad from
    // loading.
    if (!Device::IsOnline()) return kNoConnection;
    if (behaviour == AdBehaviour::FailsToShow) return kBroken;
    return std::nullopt;
}
