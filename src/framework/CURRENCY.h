#pragma once

#include "platform/core/EnumNames.h"

/// What a reward consists of. Only the first three are balances.
NAMED_ENUM(CURRENCY, Money, Diamond, Energy, RemoveAds, WatchAds);
