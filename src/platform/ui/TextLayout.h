#pragma once

#include <optional>

#include "platform/ui/Font.h"
#include "platform/ui/UiText.h"

/// A text set in lines, at its style's full size. Lengths are canvas units from the block's top left, y up.
struct TextLayout {
    struct Letter {
        const Glyph* glyph = nullptr;
        Vec2 pen{0};
        float size = 0;
        std::optional<Color> color;
    };

    /// Wraps at spaces to `width`, if the style wraps and that is above 0.
    static TextLayout Set(const std::string& text, const TextStyle& style, float width);
    /// Shrinks, wrapping anew as it goes, until it fits `room`.
    static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 room);

    std::vector<Letter> letters;
    Vec2 size{0};     ///< with the outline at its sides
    float scale = 1;  ///< at which it is to be drawn
    Vec2 room{0};     ///< that it was made for
};
