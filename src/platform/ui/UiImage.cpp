/*
 * Turns an image's style, tint, texture and fill into a body box and, if the style has a visible
 * shadow, a second box under it. The body is worked out first because the shadow copies its filled
 * area, slant and sweep, but it is painted last so that it lies on top.
 */
#include "platform/ui/UiImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/UiPainter.h"

namespace {

/// The largest middle part of `uv` that has the shape of `area`.
Rect Cropped(const Rect& uv, Vec2 textureSize, const Rect& area) {
    // Compares the two shapes: a 200 by 100 texture in a square gives 2, so half the width is
    // kept, and all the height.
    const float excess = (uv.width * textureSize.x * area.height) / (uv.height * textureSize.y * area.width);
    const Vec2 size(uv.width / std::max(excess, 1.0f), uv.height * std::min(excess, 1.0f));
    return {uv.Centre().x - size.x / 2, uv.Centre().y - size.y / 2, size.x, size.y};
}

BoxPaint ShadowOf(const BoxPaint& body, const UiShadow& shadow, float alpha, bool isCovered) {
    const Color color = shadow.color.WithAlpha(shadow.color.a * alpha);
    // An opaque body covers the middle, so an offset of (3, 4) leaves out what lies 5 + 2 units
    // inside the edge.
    return {.area = {body.area.x + shadow.offset.x, body.area.y + shadow.offset.y, body.area.width, body.area.height},
            .top = color,
            .bottom = color,
            .radius = body.radius + shadow.blur / 4,
            .softness = shadow.blur,
            .slant = body.slant,
            .sweep = body.sweep,
            .hidden = isCovered ? glm::length(shadow.offset) + 2 : 0};
}

}  // namespace

void UiImage::Paint(UiPainter& painter, const Rect& area) const {
    if (fillAmount_ == 0 || area.width <= 0 || area.height <= 0) return;
    BoxPaint body{.area = area,
                  .top = style.top * color,
                  .bottom = style.bottom * color,
                  .radius = style.radius,
                  .outline = style.outline,
                  .outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a),
                  .softness = style.softness,
                  .slant = style.slant,
                  .texture = texture.get(),
                  .uv = texture && cropToFit ? Cropped(uvRect, texture->Size(), area) : uvRect};
    if (fillMode == FillMode::Radial) {
        body.sweep = fillAmount_;
    } else {
        // Area and texture shrink alike, so the picture is cut off rather than squeezed.
        body.area.width *= fillAmount_;
        body.uv.width *= fillAmount_;
    }
    const bool isOpaque = style.top.a == 1 && style.bottom.a == 1;
    if (style.shadow.color.a > 0) painter.Box(ShadowOf(body, style.shadow, color.a, isOpaque));
    painter.Box(body);
}
