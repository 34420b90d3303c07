/*
 * Keeps the run's one registered settings record and translates between its list of networks and a
 * set of flags. Reading the flags derives them from the list once and remembers any result other
 * than NONE; setting them checks the combination, then rewrites the list.
 */
#include "Base/AdsSettings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Base::Ads {
namespace {

using enum AdMediation;

struct Resource {
    std::optional<AdsSettings> asset;
};

/// The list that the flags stand for: the registered asset's, or without one the record's own.
std::vector<AdMediation>& NetworksFor(AdsSettings& settings) {
    return (AdsSettings::Instance() ? *AdsSettings::Instance() : settings).adsNetWork;
}

bool Includes(AdMediation flags, AdMediation network) {
    return (flags | network) == flags;
}

}  // namespace

void AdsSettings::Register(AdsSettings asset) {
    PerRun<Resource>().asset = std::move(asset);
}

AdsSettings* AdsSettings::Instance() {
    std::optional<AdsSettings>& asset = PerRun<Resource>().asset;
    return asset ? &*asset : nullptr;
}

AdMediation AdsSettings::flagsNetWork() {
    // NONE doubles as "not derived yet", so a list that yields no flags is searched again on the
    // next call.
    if (_flagsNetWork != NONE) return _flagsNetWork;
    const auto lists = [&](AdMediation network) { return std::ranges::count(NetworksFor(*this), network) > 0; };
    // Without ADMOB in the list nothing is derived. IRON wins when both IRON and MAX are listed.
    if (lists(ADMOB)) _flagsNetWork = ADMOB | (lists(IRON) ? IRON : lists(MAX) ? MAX : NONE);
    return _flagsNetWork;
}

void AdsSettings::SetFlagsNetWork(AdMediation flags) {
    if (flags == _flagsNetWork) return;
    // MAX | ADMOB is 6, so 7 fails the first test; 3 passes it but holds IRON and MAX, which the
    // second rejects. A rejected value becomes NONE and empties the list below.
    const bool isSupported = flags <= (MAX | ADMOB) && !Includes(flags, IRON | MAX);
    if (!isSupported) Log::Error("NOT SUPPORT");
    _flagsNetWork = isSupported ? flags : NONE;
    showIRON |= Includes(_flagsNetWork, IRON);

    std::vector<AdMediation>& networks = NetworksFor(*this);
    networks.clear();
    std::string names;
    for (const AdMediation network : {IRON, MAX, ADMOB}) {
        if (!Includes(_flagsNetWork, network)) continue;
        networks.push_back(network);
        names.append(names.empty() ? "" : " + ").append(ToString(network));
    }
    if (!names.empty()) Log::Info("Use Mediation: {}", names);
}

}  // namespace Base::Ads
