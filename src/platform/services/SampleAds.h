#pragma once

#include "platform/services/DirectAdService.h"
#include "platform/services/LocalAdPlan.h"

/// What the local ad services put on the screen: made-up ads, marked "Sample ad", on canvases above the game's.
namespace SampleAds {

inline constexpr int kViewSortOrder = 900;
inline constexpr int kFullScreenSortOrder = 1000;
/// Canvas units to one dp, so that an ad takes the same share of a window of any size.
inline constexpr float kUnitsPerDp = 2;
/// Real seconds that a full-screen ad runs.
inline constexpr float kRunningTime = 3;

/// Covers the screen with an ad, unless the plan or another ad prevents it. The button "CloseAd" ends it at any time.
/// When its time has run, an ad with a reward grants it and waits; any other closes by itself.
void ShowFullScreen(const LocalAdPlan& plan, bool hasReward, const FullScreenAd::Events& events);

/// A banner or rectangle whose loads go by the plan of that network.
std::unique_ptr<InlineAd> CreateInlineAd(std::string_view network, InlineAdSize size, AdAnchor anchor);

}  // namespace SampleAds

/// Calls a listener that may be missing.
template <class... Args>
void Raise(const std::function<void(Args...)>& listener, const std::type_identity_t<Args>&... args) {
    if (listener) listener(args...);
}
