/*
 * Paints the particle shapes into one image by formula, and maps points of a shape to texture
 * coordinates. Paint walks the pixels of each shape's cell, turns each into a point from −1 to 1
 * with y up, and asks InkAt for its cover, shade and highlight. Most shapes come from a signed
 * distance to an outline, which Inside turns into a soft edge. Paint and PointOf both rely on
 * CellOf and flip y alike, so they must change together.
 */
#include "platform/render/ParticleAtlas.h"

#include <span>

namespace {

constexpr int kCell = 128;  // pixels
constexpr int kColumns = 3;
constexpr int kRows = 3;
// The nine shapes fill the grid exactly; a tenth needs another row or column.
static_assert(static_cast<int>(ParticleShape::Count) <= kColumns * kRows);

struct Ink {
    float cover = 0;
    float shade = 1;
    float highlight = 0;
};

/// 1 inside an edge and 0 outside, blended over a pixel or two. `distance` is negative inside.
float Inside(float distance) {
    // The edges are given high to low so that the result rises inwards. A pixel is 2 / 128, about
    // 0.016, so the 0.03 band is about two pixels wide.
    return SmoothStep(0.015f, -0.015f, distance);
}

/// From the polygon's edge; negative inside.
float DistanceTo(std::span<const Vec2> polygon, Vec2 p) {
    float nearest = 2;
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
        // The clamp keeps the nearest point on the edge itself rather than on its endless line.
        // Two equal neighbouring corners would divide by zero here.
        nearest = std::min(nearest, glm::distance(p, a + edge * Clamp01(glm::dot(p - a, edge) / glm::dot(edge, edge))));
        // Counts the edges crossed by a ray going right from p; an odd number means inside. An
        // edge that straddles p.y cannot be level, so the division by edge.y is sound.
        const bool straddles = (a.y > p.y) != (a.y + edge.y > p.y);
        if (straddles && p.x < a.x + edge.x * (p.y - a.y) / edge.y) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float DistanceToStar(Vec2 p, float radius) {
    std::array<Vec2, 10> star;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and goes clockwise, with even corners at the full radius and odd ones
        // at 0.48 of it.
        star[i] = Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * radius * (i % 2 ? 0.48f : 1);
    }
    return DistanceTo(star, p);
}

/// A token with a darker rim, lit from the upper left.
Ink Token(float distance, Vec2 p) {
    const float face = Inside(distance + 0.1f);
    return {Inside(distance), Lerp(0.68f, 1.0f, face), face * 0.45f * SmoothStep(0, 0.9f, p.y - p.x * 0.5f)};
}

Ink Puff(Vec2 p) {
    constexpr std::array<Vec3, 6> kLobes{{{0, 0, 0.66f},
                                          {-0.42f, 0.1f, 0.5f},
                                          {0.44f, -0.02f, 0.48f},
                                          {0.08f, 0.42f, 0.5f},
                                          {-0.2f, -0.42f, 0.46f},
                                          {0.28f, -0.4f, 0.42f}}};
    float distance = 1;
    for (const Vec3 lobe : kLobes) distance = std::min(distance, glm::distance(p, Vec2(lobe)) - lobe.z);
    // Cover builds up slowly over 0.32 of depth, which makes the cloud's rim soft where Inside
    // would cut it sharply.
    return {SmoothStep(0.02f, -0.3f, distance), 0.92f + 0.08f * p.y};
}

Ink Coin(Vec2 p) {
    const float radius = glm::length(p);
    Ink ink = Token(radius - 0.94f, p);
    // 1 on the disc within the rim but outside the star, so that only this field is darkened and
    // loses most of its highlight.
    const float field = Inside(radius - 0.66f) - Inside(DistanceToStar(p, 0.46f) - 0.04f);
    ink.shade -= 0.17f * field;
    ink.highlight *= 1 - 0.8f * field;
    return ink;
}

Ink Gem(Vec2 p) {
    constexpr std::array<Vec2, 5> kOutline{
        {{-0.52f, 0.72f}, {0.52f, 0.72f}, {0.92f, 0.24f}, {0, -0.86f}, {-0.92f, 0.24f}}};
    const bool crown = p.y > 0.24f;
    // Half the width of the middle facet at this height. Both slopes give 0.4 at y = 0.24, where
    // crown and base meet, and the lower one narrows to 0 at the bottom tip.
    const float facetEdge = crown ? 0.4f - (p.y - 0.24f) * 0.35f : (p.y + 0.86f) * 0.364f;
    const float right = Inside(facetEdge - p.x), middle = Inside(std::abs(p.x) - facetEdge);
    return {Inside(DistanceTo(kOutline, p) - 0.02f), 1 - 0.28f * right, (crown ? 0.35f : 0) + 0.25f * middle};
}

Ink InkAt(ParticleShape shape, Vec2 p) {
    constexpr std::array<Vec2, 6> kBolt{
        {{0.26f, 0.84f}, {-0.48f, -0.1f}, {-0.06f, -0.14f}, {-0.26f, -0.84f}, {0.48f, 0.14f}, {0.06f, 0.18f}}};
    const float radius = glm::length(p);
    switch (shape) {
        case ParticleShape::Puff: return Puff(p);
        case ParticleShape::Glow: return {SmoothStep(0.96f, 0.05f, radius)};
        case ParticleShape::Spark: return {SmoothStep(0.96f, 0.3f, radius), 1, SmoothStep(0.5f, 0, radius) * 0.7f};
        case ParticleShape::Confetti: return {Inside(std::max(std::abs(p.x) - 0.9f, std::abs(p.y) - 0.55f))};
        case ParticleShape::Star: return Token(DistanceToStar(p, 0.85f) - 0.1f, p);
        case ParticleShape::Coin: return Coin(p);
        case ParticleShape::Gem: return Gem(p);
        case ParticleShape::Bolt: return Token(DistanceTo(kBolt, p) - 0.11f, p);
        // The ring: it brightens outwards from 0.62 to 0.9 and is cut off at 0.94.
        default: return {Inside(radius - 0.94f) * SmoothStep(0.62f, 0.9f, radius)};
    }
}

Vec2i CellOf(ParticleShape shape) {
    return {static_cast<int>(shape) % kColumns, static_cast<int>(shape) / kColumns};
}

}  // namespace

Image ParticleAtlas::Paint() {
    Image atlas = Image::Filled(Vec2i(kColumns, kRows) * kCell, {0, 0, 0, 0});
    for (int index = 0; index < static_cast<int>(ParticleShape::Count); ++index) {
        const auto shape = static_cast<ParticleShape>(index);
        for (int i = 0; i < kCell * kCell; ++i) {
            const Vec2i within{i % kCell, i / kCell}, pixel = CellOf(shape) * kCell + within;
            // Samples pixel centres: the first pixel of a cell becomes (−0.992, 0.992), as image
            // rows run downwards.
            const Vec2 point = ((Vec2(within) + 0.5f) * (2.0f / kCell) - 1.0f) * Vec2(1, -1);
            const auto [cover, shade, highlight] = InkAt(shape, point);
            // With cover 1, shade 1 and highlight 0.45 this stores red 0.55, green 0.45 and alpha
            // 1.
            atlas.Set(pixel.x, pixel.y, {shade * (1 - highlight) * cover, highlight * cover, 0, cover});
        }
    }
    return atlas;
}

Vec2 ParticleAtlas::PointOf(ParticleShape shape, Vec2 point) {
    // For the first cell, (−1, 1) gives (0, 0) and (1, −1) gives (1/3, 1/3).
    return (Vec2(CellOf(shape)) + 0.5f + point * Vec2(0.5f, -0.5f)) / Vec2(kColumns, kRows);
}
