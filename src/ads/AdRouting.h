#pragma once

#include "ads/AdCallback.h"

namespace Base::Ads {

class AdsManager;

/// Serves a request for an interstitial or a rewarded video (`wanted`) with the first ready ad on the default network's
/// chain of fallbacks. When none is ready the caller is told so, and a backup is started for next time.
void Route(AdsManager& manager, AdType wanted, const ShowOrder& order);

}  // namespace Base::Ads
