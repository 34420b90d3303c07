#pragma once

#include "platform/core/Math.h"

/// The tint of a star in a rating: yellow, or a faint white that cannot be taken for a prize.
constexpr Color StarColor(bool earned) {
    return earned ? Color::Hex(0xFFEB04) : kWhite.WithAlpha(0.3f);
}
