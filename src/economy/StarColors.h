#pragma once

#include "platform/core/Math.h"

/// The tint of a star in a rating: yellow once it is earned.
constexpr Color StarColor(bool earned) {
    return earned ? Color::Hex(0xFFEB04) : kWhite;
}
