/*
 * Converts colours between float channels and four bytes in the order r, g, b, a.
 */
#pragma once

#include <array>

#include "platform/core/Math.h"

inline std::uint8_t ToByte(float share) {
    /* Adding a half rounds to the nearest byte instead of down: 0.5 gives 127.5, stored as 128. */
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

inline std::array<std::uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

inline Color FromBytes(const std::uint8_t* rgba) {
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}
