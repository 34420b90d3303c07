#pragma once

#include "platform/core/Math.h"

/// The tint of a star in a rating.
constexpr Color StarColor(bool earned) {
    return earned ? Color::Hex(0xFFEB04) : kWhite;
}
