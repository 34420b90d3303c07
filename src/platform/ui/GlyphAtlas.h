#pragma once

#include <unordered_map>
#include <utility>

#include "platform/ui/Font.h"

/// Distance fields of the glyphs that have been drawn, packed for one square texture. A byte of 128 lies on the edge,
/// 255 `kReach` inside it and 0 as far outside.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;      ///< texels
    static constexpr float kEm = 64;        ///< texels
    static constexpr float kReach = 0.19f;  ///< ems

    /// A field that the texture does not have yet, lowest row first.
    struct Patch {
        Vec2i corner, size;
        std::vector<std::uint8_t> texels;
    };

    /// Where the glyph's pen lies, in texels. Its field is made at first use.
    Vec2 Origin(const Glyph& glyph);
    std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

private:
    Vec2i Reserve(Vec2i size);

    std::unordered_map<const Glyph*, Vec2> origins_;
    std::vector<Patch> patches_;
    Vec2i cursor_{0};
    int shelfHeight_ = 0;
};
