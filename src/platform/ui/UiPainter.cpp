/*
 * Turns each node of the UI into triangles in pixels, gathered in batches that must be drawn in
 * order. `Paint()` first sets the clip, the axes, the scale and the alpha of one node, then calls
 * its graphic, which calls back with boxes, letters or triangles that are placed by that state.
 * Vertices carry the distances and edge widths, in pixels, from which rounded and soft edges can
 * be worked out per pixel. Large or hollow boxes are split so that their middles cost little or
 * nothing.
 */
#include "platform/ui/UiPainter.h"

#include <glm/common.hpp>

#include "platform/device/Screen.h"
#include "platform/ui/GlyphAtlas.h"

namespace {

/// Square pixels from which a box's plain middle is worth a batch of its own.
constexpr float kLargeArea = 40000;
/// Canvas units by which shadows and outlines may stand out of their rectangle.
constexpr float kOverhang = 80;

constexpr float kNoOutline = -1e4f;
// Counter-clockwise from the lower left, so that neighbours in the list share a side.
const Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// Half the shorter side is the limit: a radius of 1e4 on a 100 by 40 box becomes 20, a pill.
float RadiusOf(const BoxPaint& box) {
    return std::min({box.radius, box.area.width / 2, box.area.height / 2});
}

}  // namespace

UiPainter::UiPainter(GlyphAtlas& atlas, Vec2i pixels)
    : atlas_(atlas),
      screen_{0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
      pixelsPerUnit_(std::min(pixels.x / Screen::CanvasSize().x, pixels.y / Screen::CanvasSize().y)) {}

void UiPainter::Paint(const UiNode& node) {
    if (!node.graphic || node.alpha * node.graphic->color.a < 1 / 255.0f) return;
    const auto inPixels = [this](const Rect& rect) {
        const Vec2 corner = screen_.Centre() + Vec2(rect.x, rect.y) * pixelsPerUnit_;
        return Rect{corner.x, corner.y, rect.width * pixelsPerUnit_, rect.height * pixelsPerUnit_};
    };
    clip_ = node.clip ? Overlap(inPixels(*node.clip), screen_) : screen_;
    // `clip_` is not grown: the overhang only keeps a node whose shadow still shows from being
    // skipped.
    const Rect shown = Overlap(inPixels(Grown(node.rect->CanvasBounds(), kOverhang)), clip_);

    const Mat4& matrix = node.rect->Object().WorldMatrix();
    xAxis_ = Vec2(matrix[0]) * pixelsPerUnit_;
    yAxis_ = Vec2(matrix[1]) * pixelsPerUnit_;
    origin_ = screen_.Centre() + Vec2(matrix[3]) * pixelsPerUnit_;
    // The root of the area one unit square covers, so axes of 4 and 1 pixels at a right angle
    // count as 2.
    scale_ = std::sqrt(std::abs(xAxis_.x * yAxis_.y - xAxis_.y * yAxis_.x));
    alpha_ = node.alpha;
    // `Box()` and `Letter()` divide by the scale, so a collapsed node must not get there.
    if (shown.width * shown.height > 0 && scale_ > 1e-3f) node.graphic->Paint(*this, node.rect->LocalRect());
}

void UiPainter::Box(const BoxPaint& box) {
    if (box.area.width <= 0 || box.area.height <= 0) return;
    const Shader shader = box.texture ? Shader::Picture : Shader::Shape;
    const Vec2 half = Vec2(box.area.width, box.area.height) / 2.0f;
    const float fringe = box.softness / 2 + 1 / scale_;
    const Vec2 outer = half + fringe;
    if (box.sweep < 1) return Wedge(box, shader, glm::length(outer));

    // Within `inner` there is no edge to work out, which is most of a large box.
    const float depth = std::max(box.outline + fringe, box.hidden);
    // At a rounded corner an inset of d lies only r − √2(r − d) inside the edge; solved for d,
    // that is about 0.3r + 0.71 of the depth. A radius of 20 and a depth of 2 give 7.42.
    const Vec2 inner = glm::max(half - std::max(depth, 0.3f * RadiusOf(box) + 0.71f * depth), 0.0f);
    const auto corner = [&](Vec2 extent, int i) { return BoxVertex(box, extent * kCorners[i % 4]); };
    const auto addWhole = [&](Shader with, Vec2 extent) {
        Add(with, box.texture, {corner(extent, 0), corner(extent, 1), corner(extent, 2), corner(extent, 3)});
    };
    const bool isHollow = box.hidden > 0 || (box.top.a == 0 && box.bottom.a == 0);
    const bool isLarge = 4 * inner.x * inner.y * scale_ * scale_ > kLargeArea;
    // Splitting pays only where the middle can be dropped or be plain colour, which a textured
    // box's cannot.
    if (box.texture || !(isHollow || isLarge)) return addWhole(shader, outer);
    for (int i = 0; i < 4; ++i) {
        Add(shader, nullptr, {corner(outer, i), corner(outer, i + 1), corner(inner, i + 1), corner(inner, i)});
    }
    if (!isHollow) addWhole(Shader::Flat, inner);
}

void UiPainter::Wedge(const BoxPaint& box, Shader shader, float reach) {
    constexpr int kSlices = 8;
    const auto rim = [&](int slice) {
        // Angle 0 points up and grows clockwise: a sweep of 0.25 ends at (1, 0), to the right.
        const float angle = 2 * kPi * box.sweep * slice / kSlices;
        return BoxVertex(box, Vec2(std::sin(angle), std::cos(angle)) * reach);
    };
    for (int i = 0; i < kSlices; ++i) Add(shader, box.texture, {BoxVertex(box, Vec2(0)), rim(i), rim(i + 1)});
}

UiPainter::Vertex UiPainter::BoxVertex(const BoxPaint& box, Vec2 fromMiddle) const {
    const Vec2 size(box.area.width, box.area.height);
    const Vec2 share = fromMiddle / size + 0.5f;
    const float radius = RadiusOf(box);
    const float crispest = radius == 0 && box.slant == 0 ? 1 : 1.3f;  // pixels; curves need more to look smooth
    // The slant moves the pixel alone; `local` stays upright, so the edge is still that of a plain
    // rounded box.
    return {.pixel = ToPixel(box.area.Centre() + fromMiddle + Vec2(box.slant * fromMiddle.y, 0)),
            .local = fromMiddle * scale_,
            .uv = {box.uv.x + box.uv.width * share.x, 1 - box.uv.y - box.uv.height * share.y},
            .shape = Vec4(size / 2.0f - radius, radius, box.outline > 0 ? box.outline : kNoOutline) * scale_,
            .sharpness = 1 / std::max(box.softness * scale_, crispest),
            .fill = Packed(box.bottom + (box.top - box.bottom) * share.y),
            .outline = Packed(box.outlineColor)};
}

void UiPainter::Letter(const Glyph& glyph, Vec2 pen, float size, const LetterInk& ink) {
    if (glyph.bounds.width <= 0 || size <= 0) return;
    // In ems. The edge must fade out within the reach of the field.
    const float edge = std::min(std::max(ink.softness, 1.4f / scale_) / size, GlyphAtlas::kReach);
    // The spread gives way so that, with half the edge, it stays within `kReach`.
    const float spread = std::min(ink.spread / size, GlyphAtlas::kReach - edge / 2);
    const Rect quad = Grown(glyph.bounds, spread + edge / 2);
    const Vec2 origin = atlas_.Origin(glyph);
    const float em = size * scale_;
    const auto corner = [&](int i) {
        const Vec2 point = quad.Centre() + Vec2(quad.width, quad.height) / 2.0f * kCorners[i];
        return Vertex{.pixel = ToPixel(pen + point * size),
                      .local = (origin + point * GlyphAtlas::kEm) / static_cast<float>(GlyphAtlas::kSide),
                      .shape = {2 * GlyphAtlas::kReach * em, spread * em, -1, kNoOutline},
                      .sharpness = 1 / (edge * em),
                      .fill = Packed(ink.bottom + (ink.top - ink.bottom) * (point.y / Font::kCapHeight))};
    };
    Add(Shader::Shape, nullptr, {corner(0), corner(1), corner(2), corner(3)});
}

void UiPainter::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    const auto vertex = [this](const Corner& at) {
        return Vertex{.pixel = ToPixel(at.point), .fill = Packed(at.color)};
    };
    Add(Shader::Flat, nullptr, {vertex(a), vertex(b), vertex(c)});
}

void UiPainter::Add(Shader shader, const Texture* texture, std::initializer_list<Vertex> corners) {
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    // Only the last batch may be extended, since joining an earlier one would change what is
    // painted over what.
    if (!last || last->shader != shader || last->texture != texture || last->clip != clip_) {
        batches.push_back({shader, texture, clip_, static_cast<int>(indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners);
    // A fan round the first corner: four corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indices.insert(indices.end(), {first, i - 1, i});
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

std::array<std::uint8_t, 4> UiPainter::Packed(Color color) const {
    const float alpha = Clamp01(color.a) * alpha_;
    // White at half alpha gives 0.5 · 255 + 0.5, cut to 128, in each channel.
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}
