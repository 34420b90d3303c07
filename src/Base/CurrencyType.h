#pragma once

#include "platform/core/EnumNames.h"

/// What something is unlocked or paid with.
NAMED_ENUM(CurrencyType, Level, Ad, Soft, Hard, VIP, Other);

/// The stages of a purchase.
NAMED_ENUM(IAPStatus, Show, Click, Success, Failed);
