/*
 * Makes a glyph's distance field the first time its origin is asked for, gives it room on shelves
 * filled from left to right, and queues it until `TakePatches` hands it over.
 */
#include "platform/ui/GlyphAtlas.h"

#include <glm/common.hpp>

#include "platform/render/ColorBytes.h"

Vec2 GlyphAtlas::Origin(const Glyph& glyph) {
    if (const auto found = origins_.find(&glyph); found != origins_.end()) return found->second;

    const float margin = kReach + 1 / kEm;
    const Vec2 lowest = Vec2(glyph.bounds.x, glyph.bounds.y) - margin;
    const Vec2i size(glm::ceil((Vec2(glyph.bounds.width, glyph.bounds.height) + 2 * margin) * kEm));
    Patch& patch = patches_.emplace_back(Reserve(size), size);
    for (const float distance : Font::ContourOf(glyph).Distances(lowest + 0.5f / kEm, 1 / kEm, size, kReach)) {
        patch.texels.push_back(ToByte(0.5f - distance / (2 * kReach)));
    }
    // The patch's corner stands for `lowest`, so the pen is offset from it by as much: a lowest x
    // of -0.25 puts the pen 16 texels right of the corner.
    return origins_[&glyph] = Vec2(patch.corner) - lowest * kEm;
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > kSide) {  // full: starting afresh garbles one frame at worst
        origins_.clear();
        cursor_ = Vec2i(0);
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}
