/*
 * Breaks rich text into lines and gives the letters their places in the block. Set parses the
 * text, lets TakeLine cut off one line after another and then, knowing the widest, aligns and
 * stacks them. Fit calls Set again with wider lines while a wrapped block is still clearly too big
 * for its room, then settles the scale.
 */
#include "platform/ui/TextLayout.h"

#include <span>

#include "platform/ui/RichText.h"

namespace {

struct Line {
    std::vector<TextLayout::Letter> letters;
    float width = 0;
    float size = 0;  ///< of its largest character
};

/// Sets characters up to a line break or, when they outgrow `limit`, the last space, and takes them off `rest`.
Line TakeLine(std::span<const RichCharacter>& rest, const TextStyle& style, float limit) {
    Line line{.size = style.size};
    std::size_t count = 0, lastSpace = 0;
    float widthAtSpace = 0;
    for (; count < rest.size() && rest[count].code != '\n'; ++count) {
        const RichCharacter& character = rest[count];
        if (character.code == ' ') {
            lastSpace = count;
            widthAtSpace = line.width;
        }
        const Glyph& glyph = Font::Find(character.code, style.italic || character.italic);
        const float size = style.size * character.scale;
        if (count > 0) line.width += Font::Kerning(*line.letters.back().glyph, glyph) * size + style.outline * 0.3f;
        line.letters.push_back({&glyph, {line.width, 0}, size, character.color});
        line.width += glyph.advance * size + (character.code == ' ' ? style.outline : 0);
        line.size = std::max(line.size, size);
        // A word with no space before it on the line is not broken and runs past the limit.
        if (line.width > limit && lastSpace > 0) {
            line.letters.resize(count = lastSpace);
            line.width = widthAtSpace;
            break;
        }
    }
    // Also skips the space or line break that ended the line: `ab cd` broken at index 2 goes on at
    // 3. At least one character is taken off, so the loop in Set ends.
    rest = rest.subspan(std::min(count + 1, rest.size()));
    return line;
}

/// The scale at which `size` fits `room`, at most 1.
float ScaleToFit(Vec2 size, Vec2 room) {
    const auto along = [](float length, float limit) { return limit > 0 && length > limit ? limit / length : 1; };
    return std::min(along(size.x, room.x), along(size.y, room.y));
}

}  // namespace

TextLayout TextLayout::Set(const std::string& text, const TextStyle& style, float width) {
    const std::vector<RichCharacter> characters = ParseRichText(text);
    const float limit = style.wrap && width > 0 ? width - 2 * style.outline : INFINITY;
    std::vector<Line> lines;
    float widest = 0;
    for (std::span rest(characters); !rest.empty();) {
        widest = std::max(widest, lines.emplace_back(TakeLine(rest, style, limit)).width);
    }

    TextLayout layout{.size = {widest + 2 * style.outline, 0}, .room = {width, 0}};
    float top = 0;
    for (const Line& line : lines) {
        // Capitals stand in the middle of the line's height.
        const Vec2 start(style.outline + (widest - line.width) * ShareOf(style.align),
                         -top - line.size * (1 + Font::kCapHeight) / 2);
        for (const Letter& letter : line.letters) layout.letters.emplace_back(letter).pen += start;
        // Spacing counts between lines but not after the last: two lines of size 50 at a spacing
        // of 1.2 make 60 + 50 = 110.
        layout.size.y = top + line.size;
        top += line.size * style.lineSpacing;
    }
    return layout;
}

TextLayout TextLayout::Fit(const std::string& text, const TextStyle& style, Vec2 room) {
    constexpr float kStep = 0.94f;
    float scale = 1;
    TextLayout layout = Set(text, style, room.x);
    // Text drawn smaller has room for longer lines: at a scale of 0.94, a room 300 wide is wrapped
    // to about 319.
    while (style.wrap && ScaleToFit(layout.size, room) < scale * kStep) {
        scale *= kStep;
        layout = Set(text, style, room.x / scale);
    }
    // Measured from the final block, which may fit at more than the loop's scale or need up to 6
    // percent less.
    layout.scale = ScaleToFit(layout.size, room);
    layout.room = room;
    return layout;
}
