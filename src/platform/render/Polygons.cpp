/*
 * Geometry helpers for flat outlines and for corners in space. CounterClockwise prepares an
 * outline for Triangulate, whose ear test relies on that winding and which returns indices into
 * the outline it was given. Mitre gives the offset for a corner between two edges. The functions
 * keep no state.
 */
#include "platform/render/Polygons.h"

#include <numeric>

namespace Polygons {
namespace {

constexpr float kLongestMitre = 1.8f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 LeftOf(Vec2 from, Vec2 to) {
    return Vec2(Unit({from.y - to.y, to.x - from.x, 0}));
}

/// Whether the triangle bulges outwards and holds none of the other remaining points.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& remaining, std::array<int, 3> triangle) {
    const Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
    // A positive cross product is a left turn, which bulges outwards only in a counterclockwise
    // outline. Flat corners are refused as well.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by place and not by index, so that another corner at the same spot does not
        // block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Vec3 AreaNormal(std::span<const Vec3> corners) {
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Each fan triangle adds twice its area along its normal: a unit square gives length 2.
        // Parts that fold back in a concave outline subtract themselves.
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

Vec3 Middle(std::span<const Vec3> corners) {
    // The mean of the corners, not of the area. There must be at least one corner.
    return std::accumulate(corners.begin(), corners.end(), Vec3(0)) / static_cast<float>(corners.size());
}

Vec3 Unit(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

std::array<Vec3, 2> Across(Vec3 axis) {
    axis = Unit(axis);
    // Near the vertical the cross product with up vanishes, so a fixed side direction stands in.
    // For an axis along z the result is x, then y.
    const Vec3 level = std::abs(axis.y) > 0.9999f ? kRight : Unit(glm::cross(kUp, axis));
    return {level, glm::cross(axis, level)};
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // A closing point that repeats the first would leave an edge of no length, and unique compares
    // only neighbours in the list.
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    float area = 0;
    // The sum is twice the signed area, negative when clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 first = LeftOf(before, corner), second = LeftOf(corner, after);
    const Vec2 between = Vec2(Unit({first + second, 0}));
    // Dividing by the cosine keeps the offset 1 away from both edges: a right angle gives a length
    // of 1.41. The last term caps sharp corners at 1.8.
    return between / std::max({glm::dot(between, first), glm::dot(between, second), 1 / kLongestMitre});
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        const std::size_t count = remaining.size();
        // Adding count before subtracting keeps the unsigned index from wrapping below 0 at the
        // first corner.
        return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
    };

    std::vector<std::array<int, 3>> triangles;
    // Each round cuts off one corner, so it always ends, with two triangles fewer than corners;
    // under three corners give none.
    while (remaining.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < remaining.size() && !IsEar(outline, remaining, cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        remaining.erase(remaining.begin() + ear);
    }
    return triangles;
}

}  // namespace Polygons
