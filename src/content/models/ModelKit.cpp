/*
 * Turns lists of cross sections into smooth painted bodies, and makes the outlines of two decals.
 * `Hull` builds one ring for each section, lofts a skin over them and asks `FinishNamed` for the
 * paint of each strip.
 */
#include "content/models/ModelKit.h"

#include <fmt/core.h>

#include <stdexcept>

using namespace Finish;

namespace {

Paint FinishNamed(char letter) {
    switch (letter) {
        case 'p': return kPrimary;
        case 'd': return kPrimary.Shade(0.68f);
        case 's': return kSecondary;
        case 'n': return kNeon;
        case 'k': return kDark;
        case 'w': return kIvory;
        case 'c': return kChrome;
        case 'y': return kGold;
        case 'g': return kGlass;
        case 'b': return kLeather;
        case 'f': return kFlesh;
        default: throw std::invalid_argument(fmt::format("there is no finish '{}'", letter));
    }
}

}  // namespace

// The first section must carry a pattern: there is none before it to repeat, and `at` throws.
void Hull(MeshBuilder& m, const std::vector<Section>& sections, const HullStyle& style) {
    const Vec3 along = style.axis == Axis::X ? kRight : kUp, high = style.axis == Axis::X ? kUp : kRight;
    std::vector<std::vector<Vec3>> rings;
    std::vector<std::string_view> patterns;
    for (const Section& cut : sections) {
        rings.push_back(Ring(along * cut.at + high * (cut.low + cut.high) / 2.0f, high * (cut.high - cut.low) / 2.0f,
                             kForward * cut.halfWidth, style.sides, style.squareness));
        patterns.push_back(cut.pattern.empty() ? patterns.at(patterns.size() - 1) : cut.pattern);
    }
    m.At({}, [&] {
        m.Smooth().Loft(rings, [&](int band, int side) {
            // A ring's last strip is the one that straddles the high side.
            const std::size_t strip = std::min(side + 1, style.sides - side - 1);
            // With 12 sides, side 11 is strip 0, sides 0 and 10 are strip 1, and side 5 is strip
            // 6, so both flanks match.
            const Paint finish = FinishNamed(patterns[band][std::min(strip, patterns[band].size() - 1)]);
            return finish.Glossy(std::min(finish.gloss, style.gloss));
        });
    });
}

MeshBuilder::Outline StarOutline(Vec2 centre, float radius) {
    // Stops at 414 degrees, since 450 would repeat the first point: nine steps of 36 degrees give
    // ten points, and the odd ones are pulled in to 0.45 of the radius.
    MeshBuilder::Outline points = Arc(centre, radius, 90, 414, 9);
    for (std::size_t i = 1; i < points.size(); i += 2) points[i] = Lerp(centre, points[i], 0.45f);
    return points;
}

MeshBuilder::Outline BoltOutline(Vec2 centre, float height) {
    MeshBuilder::Outline points{{-0.2f, 0.5f}, {0.3f, -0.08f}, {0.04f, -0.08f},
                                {0.2f, -0.5f}, {-0.3f, 0.12f}, {-0.04f, 0.12f}};
    for (Vec2& point : points) point = centre + point * height;
    return points;
}
