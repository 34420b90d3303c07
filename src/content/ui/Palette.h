#pragma once

#include "platform/core/Math.h"

/// The colours of the screens.
namespace Palette {

inline constexpr Color kNavy = Color::Hex(0x1B2440);   ///< panels
inline constexpr Color kInk = Color::Hex(0x0C1126);    ///< outlines and wells
inline constexpr Color kSlate = Color::Hex(0x34436F);  ///< tiles on a panel
inline constexpr Color kMist = Color::Hex(0xAFC0EA);   ///< quiet text
inline constexpr Color kVeil = Color::Hex(0x0A1A66);   ///< over the scene: a greyer one turns grass and sand to mud
inline constexpr Color kOrange = Color::Hex(0xFF8A1E);
inline constexpr Color kGreen = Color::Hex(0x3CC45A);
inline constexpr Color kBlue = Color::Hex(0x2F86F0);
inline constexpr Color kRed = Color::Hex(0xF0443C);
inline constexpr Color kPurple = Color::Hex(0x9B52F2);
inline constexpr Color kGrey = Color::Hex(0x77819C);
inline constexpr Color kGold = Color::Hex(0xFFC933);    ///< coins and stars
inline constexpr Color kCyan = Color::Hex(0x47D6FF);    ///< diamonds and boost
inline constexpr Color kYellow = Color::Hex(0xFFE83A);  ///< energy

// What a button's colour tells the player.
inline constexpr Color kMain = kOrange;  ///< one to a screen
inline constexpr Color kBuy = kGreen;
inline constexpr Color kPlain = kBlue;
inline constexpr Color kWatchAd = kPurple;

/// `color` with a share of white in it.
inline Color Lighter(Color color, float share) {
    return Lerp(color, kWhite.WithAlpha(color.a), share);
}
/// `color` with a share of ink in it.
inline Color Darker(Color color, float share) {
    return Lerp(color, kInk.WithAlpha(color.a), share);
}

}  // namespace Palette
