#pragma once

#include <functional>
#include <string>

#include "Base/AdEnums.h"

namespace Base::Ads {

/// Answers a request on the game thread, perhaps more than once: with Show when the ad starts, then with its outcome.
/// A reward is due on ShowSuccess alone, whatever the type. A skipped video answers nothing after Show.
using AdCallback = std::function<void(AdEvent, AdType)>;

inline const std::string kDefaultName = "default";

/// A caller's wish for a full-screen ad.
struct ShowOrder {
    AdCallback onSuccess;
    std::string placementName = kDefaultName;
    std::string itemName = kDefaultName;
};

}  // namespace Base::Ads
