/*
 * Builds boxes, bars, pipes, turned profiles and lumpy balls, the round ones by laying rings of
 * points and stretching a skin over them. Cylinders and cones pass through Tube to Loft, while
 * spheres, capsules and limbs pass through Lathe. Those two meeting points decide which way a
 * solid faces: they work out a signed volume and reverse the rings when it is negative. Loft also
 * closes its two ends, whereas Lathe and Torus add a skin alone. Plain boxes, tapers and rocks
 * place their faces directly.
 */
#include <glm/common.hpp>

#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Polygons.h"

using namespace Polygons;

namespace {

/// A level rectangle of half-size `half` with its corners cut off by `cut`. It always has eight points.
std::vector<Vec3> CutRectangle(Vec3 centre, Vec2 half, float cut = 0) {
    // The first four points run from +x round to −x, and their reflections through the centre
    // carry on the same way round. With a cut of 0 the points coincide in pairs at the corners, so
    // this ring can still be joined point for point to a cut one.
    const Vec2 inner = half - cut;
    std::vector<Vec3> ring;
    for (const Vec2 p :
         {Vec2(half.x, inner.y), Vec2(inner.x, half.y), Vec2(-inner.x, half.y), Vec2(-half.x, inner.y)}) {
        ring.push_back(centre + Vec3(p.x, 0, p.y));
    }
    for (int i = 0; i < 4; ++i) ring.push_back(2.0f * centre - ring[i]);
    return ring;
}

// The planes differ in handedness: crossing an outline's first direction with its second gives −x
// for X and −y for Y, but +z for Z. Extrude leaves it to Loft's volume test to even this out.
Vec3 OnPlane(Vec2 point, Axis axis, float along) {
    switch (axis) {
        case Axis::X: return {along, point.y, point.x};
        case Axis::Y: return {point.x, along, point.y};
        default: return {point.x, point.y, along};
    }
}

/// The twenty faces of a regular solid within the unit ball, all facing outwards.
std::vector<std::array<Vec3, 3>> Icosahedron() {
    // Ten points zigzag between two heights in steps of 36°. Normalising gives heights of ±0.447,
    // as a regular icosahedron needs, and the remainder makes belt(10) equal belt(0) exactly, so
    // the last faces meet the first without a crack.
    const auto belt = [](int i) {
        const float angle = Radians(36.0f * (i % 10));
        return glm::normalize(Vec3(std::cos(angle), i % 2 ? -0.5f : 0.5f, std::sin(angle)));
    };
    std::vector<std::array<Vec3, 3>> faces;
    for (int i = 0; i < 10; i += 2) {
        faces.push_back({kUp, belt(i + 2), belt(i)});
        faces.push_back({belt(i), belt(i + 2), belt(i + 1)});
        faces.push_back({belt(i + 1), belt(i + 2), belt(i + 3)});
        faces.push_back({-kUp, belt(i + 1), belt(i + 3)});
    }
    return faces;
}

std::vector<std::array<Vec3, 3>> Quartered(const std::vector<std::array<Vec3, 3>>& faces) {
    std::vector<std::array<Vec3, 3>> quarters;
    for (const auto& [a, b, c] : faces) {
        // Two faces that share an edge add the same two ends, so they get the same midpoint and no
        // gap opens between them.
        const Vec3 ab = Unit(a + b), bc = Unit(b + c), ca = Unit(c + a);
        quarters.insert(quarters.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return quarters;
}

/// −1 to 1, the same for the same direction and seed.
float Lump(Vec3 direction, int seed) {
    // A coordinate from −1 to 1 becomes 14 to 114, which fits in its own eight bits below the
    // seed. Faces that share a corner therefore look up the same lump and stay joined.
    const auto key = [](float value) { return static_cast<std::uint64_t>(std::lround(value * 50) + 64); };
    const std::uint64_t place = key(direction.x) | key(direction.y) << 8 | key(direction.z) << 16;
    return Random(place | static_cast<std::uint64_t>(seed) << 24).Range(-1, 1);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // The bevel can't exceed the smallest half-size, or the rings would cross. A box without
    // thickness ends up with bevel 0 and takes the plain path.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec2 plan{half.x, half.z};
    if (bevel <= 0) return Taper(centre - kUp * half.y, plan * 2.0f, plan * 2.0f, half.y * 2);

    const Vec3 outer = kUp * half.y, inner = kUp * (half.y - bevel);
    // For size {2, 1, 4} and bevel 0.1, the end rings are 1.8 by 3.8 at heights ±0.5, and the full
    // 2 by 4 outline with cut corners stands at ±0.4.
    return Loft({CutRectangle(centre - outer, plan - bevel), CutRectangle(centre - inner, plan, bevel),
                 CutRectangle(centre + inner, plan, bevel), CutRectangle(centre + outer, plan - bevel)});
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift) {
    const auto rectangle = [](Vec3 centre, Vec2 size) {
        const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
        return std::array{centre - x - z, centre - x + z, centre + x + z, centre + x - z};
    };
    auto low = rectangle(base, baseSize), high = rectangle(base + Vec3(topShift.x, height, topShift.y), topSize);
    // With a negative height the base is the upper rectangle; swapping keeps the corner order
    // below facing outwards.
    if (height < 0) std::swap(low, high);
    for (int i = 0; i < 4; ++i) Quad(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]);
    return Quad(high[0], high[1], high[2], high[3]).Quad(low[3], low[2], low[1], low[0]);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    if (from == to) return *this;
    const auto [level, upright] = Across(to - from);
    // The box's z axis becomes the direction of the beam, and its origin the midpoint, so the
    // length goes in as the z size.
    const Mat4 frame{Vec4(level, 0), Vec4(upright, 0), Vec4(Unit(to - from), 0), Vec4((from + to) / 2.0f, 1)};
    return Transformed(frame, [&] { Box(Vec3(0), Vec3(section, glm::distance(from, to)), bevel); });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Tube({from, to}, {fromRadius, toRadius}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    // The half circle runs from the bottom pole to the top one, both of radius 0, so Lathe closes
    // the ball without caps. Ten sides give 6 steps and 7 rings.
    return Lathe(centre, kUp, Arc({0, 0}, radius, -90, 90, std::max(4, sides / 2 + 1)), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    return At({.position = centre, .scale = radii}, [&] { Sphere(Vec3(0), 1, sides); });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return Limb(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int steps = std::max(2, sides / 4);
    // One quarter circle swells from the first tip and another shrinks to the last; the band
    // between them is the straight side. When both points coincide, equal radii leave a plain
    // ball.
    Outline profile = Arc({0, 0}, fromRadius, -90, 0, steps);
    for (const Vec2 point : Arc({0, glm::distance(from, to)}, toRadius, 0, 90, steps)) profile.push_back(point);
    return Lathe(from, from == to ? kUp : to - from, profile, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, Vec3 axis, float radius, float tubeRadius, int segments, int sides) {
    const auto [u, v] = Across(axis);
    Rings rings;
    for (const Vec3 outwards : Ring(Vec3(0), u, v, segments)) {
        // No volume is tested here, so the order of the two half-axes decides the facing:
        // exchanging them would turn the tube inside out.
        rings.push_back(Ring(centre + outwards * radius, Unit(axis) * tubeRadius, outwards * tubeRadius, sides));
    }
    // Repeating the first ring closes the loop, which leaves no ends to cap.
    rings.push_back(rings.front());
    AddSkin(rings);
    return *this;
}

MeshBuilder& MeshBuilder::Rock(Vec3 centre, Vec3 radii, int seed, float roughness, bool fine) {
    static const auto coarseFaces = Icosahedron();
    static const auto fineFaces = Quartered(coarseFaces);
    const Quat turn = AngleAxis(Lump(kRight, seed) * 180, Unit({Lump(kUp, seed), 2, Lump(kForward, seed)}));
    // The turn comes before the radii, so the facets vary with the seed while the stretch stays
    // along the axes. With roughness 0.25 a corner lies at 0.75 to 1.25 of its distance.
    const auto place = [&](Vec3 unit) { return centre + turn * unit * radii * (1 + roughness * Lump(unit, seed)); };

    for (const auto& face : fine ? fineFaces : coarseFaces) {
        const std::array corners{place(face[0]), place(face[1]), place(face[2])};
        const Vec3 flat = AreaNormal(corners);
        const std::uint32_t first = vertices_.size();
        // Corners aren't shared between faces. Smooth shading comes from equal normals, those of
        // the ellipsoid without its lumps.
        for (int i = 0; i < 3; ++i) AddVertex(corners[i], state_.smooth ? turn * face[i] / radii : flat);
        AddTriangle(first, first + 1, first + 2);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const Outline& profile, int sides) {
    const auto [u, v] = Across(axis);
    Rings rings;
    for (const Vec2 point : profile) {
        // The cosine of 90° comes out as a tiny number, possibly negative; snapping it to 0 makes
        // the pole's points coincide.
        const float radius = point.x < 1e-5f ? 0 : point.x;
        rings.push_back(Ring(origin + Unit(axis) * point.y, u * radius, v * radius, sides));
    }
    float volume = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 a = profile[i - 1], b = profile[i];
        // This is three over π times the signed volume of a slice. Radius 1 from 0 to 2 gives 6,
        // and the same profile listed downwards gives −6 and is reversed.
        volume += (a.x * a.x + a.x * b.x + b.x * b.x) * (b.y - a.y);
    }
    if (volume < 0) std::ranges::reverse(rings);
    if (rings.size() >= 2) AddSkin(rings);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, Axis axis, float from, float to, float bevel) {
    const Outline points = CounterClockwise(outline);
    const int count = points.size();
    const auto ring = [&](float along, float inset) {
        std::vector<Vec3> corners;
        for (int i = 0; i < count; ++i) {
            // Inwards depends on the direction of travel, hence the counter-clockwise order above.
            const Vec2 inwards = Mitre(points[(i + count - 1) % count], points[i], points[(i + 1) % count]);
            corners.push_back(OnPlane(points[i] + inwards * inset, axis, along));
        }
        return corners;
    };
    if (from > to) std::swap(from, to);
    if (bevel <= 0) return Loft({ring(from, 0), ring(to, 0)});
    // A slab 0.2 thick with a bevel of 0.3 gets 0.1, where the two middle rings meet instead of
    // passing each other.
    bevel = std::min(bevel, (to - from) / 2);
    return Loft({ring(from, bevel), ring(from + bevel, 0), ring(to - bevel, 0), ring(to, bevel)});
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Tube(path, std::vector(path.size(), radius), sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    if (path.size() < 2) return *this;
    Rings rings;
    Vec3 across = Across(path[1] - path[0])[0];
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        // A bend is halved: +x followed by +y heads along (0.707, 0.707, 0). At an end one
        // difference is zero, so this needs Unit to return zero for it.
        const Vec3 heading = Unit(Unit(path[i] - before) + Unit(after - path[i]));
        across = Unit(across - heading * glm::dot(across, heading));  // carried along, so that the pipe does not twist
        rings.push_back(Ring(path[i], across * radii.at(i), glm::cross(heading, across) * radii.at(i), sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Loft(const Rings& rings, const QuadPaint& paint) {
    if (rings.size() < 2 || rings[0].size() < 3) return *this;
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        if (rings[i].size() != rings[0].size()) throw std::invalid_argument("a loft's rings differ in their points");
        // Only the sign of the sum matters. A mismatch throws before any geometry has been added.
        volume += glm::dot(AreaNormal(rings[i - 1]) + AreaNormal(rings[i]), Middle(rings[i]) - Middle(rings[i - 1]));
    }
    Rings ordered = rings;
    if (volume < 0) std::ranges::reverse(ordered);
    const Paint outer = state_.paint;
    const int lastBand = rings.size() - 2;
    const auto paintOf = [&](int band, int side) {
        // Bands keep the caller's numbering after a reversal: with four rings, band 0 of the
        // reversed skin is the caller's band 2.
        return paint ? paint(volume < 0 ? lastBand - band : band, side) : outer;
    };
    AddSkin(ordered, paintOf);
    Use(paintOf(0, 0)).AddCap(ordered.front(), -AreaNormal(ordered.front()));
    Use(paintOf(lastBand, 0)).AddCap(ordered.back(), AreaNormal(ordered.back()));
    return Use(outer);
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        // `steps` must be at least 1, since it divides.
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<Vec3> Rounded(std::vector<Vec3> path, int passes) {
    for (int pass = 0; pass < passes && path.size() > 2; ++pass) {
        std::vector<Vec3> cut{path.front()};
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            // A corner gives way to two points a quarter of the way to its neighbours, so 3 points
            // become 4, then 6, then 10.
            cut.insert(cut.end(), {Lerp(path[i], path[i - 1], 0.25f), Lerp(path[i], path[i + 1], 0.25f)});
        }
        cut.push_back(path.back());
        path = std::move(cut);
    }
    return path;
}

std::vector<Vec3> Ring(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight, int sides, float squareness) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;  // half a step on, so that four sides make an upright square
        const Vec2 round{std::cos(angle), std::sin(angle)};
        // Dividing by the larger coordinate pushes the point out to a square: (0.707, 0.707)
        // becomes (1, 1). On a unit circle the divisor is at least 0.707.
        const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
        const Vec2 point = Lerp(round, square, squareness * 0.9f);
        ring.push_back(centre + halfWidth * point.x + halfHeight * point.y);
    }
    return ring;
}
