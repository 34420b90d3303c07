#pragma once

#include "platform/ui/Contour.h"

/// One character of one typeface. Lengths are ems, from the pen's place on the baseline.
struct Glyph {
    int typeface = 0;
    unsigned index = 0;
    float advance = 0;
    Rect bounds;  ///< of its ink; empty for a space
};

/// The typefaces of the UI. They are read once, when first needed, and need no display.
namespace Font {

inline constexpr float kCapHeight = 0.72f;  ///< ems

bool IsIcon(char32_t character);
/// The reference is good for as long as the program runs.
const Glyph& Find(char32_t character, bool italic);
/// What to add to the advance between the two, in ems.
float Kerning(const Glyph& left, const Glyph& right);
Contour ContourOf(const Glyph& glyph);

}  // namespace Font
