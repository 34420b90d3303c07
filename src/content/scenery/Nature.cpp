/*
 * Builds low-poly plants, stones, landforms and clouds into a mesh, and the settings for drifting
 * specks. Plants and stones stand about their own origin with the ground at y = 0, and take their
 * variation from the Random they are given. Foliage goes through one helper that tints by height,
 * while hills and peaks are lists of contours handed to one routine that stacks rings.
 */
#include "content/scenery/Nature.h"

namespace Scenery {
namespace {

constexpr Paint kBark = 0x7A5638;

// A unit vector in the ground plane: 0 degrees is +x and 90 is +z.
Vec3 Outwards(float degrees) {
    return {std::cos(Radians(degrees)), 0, std::sin(Radians(degrees))};
}

/// Foliage is darker towards its underside, where little light gets.
void Foliage(MeshBuilder& m, Color color, Range height, const MeshBuilder::Part& part) {
    // The tint runs from dark at `height.low` to bright at `height.high`, so the range has to fit
    // the heights of the model that is being drawn.
    const auto shade = [=](Vec3 at, Color own) {
        return own *
               Lerp(Color{0.68f, 0.76f, 0.78f}, Color{1.12f, 1.1f, 0.95f}, InverseLerp(height.low, height.high, at.y));
    };
    m.Use(color).Tinted(shade, part);
}

}  // namespace

Color AnyOf(Random& random, std::initializer_list<std::uint32_t> colors) {
    const Color color = Color::Hex(colors.begin()[random.Index(colors.size())]);
    return color.Shade(random.Range(0.94f, 1.04f));
}

int AnySeed(Random& random) {
    return random.Index(1 << 20);
}

void Tuft(MeshBuilder& m, Random& random, Color color) {
    Foliage(m, color, {-0.25f, 0.4f}, [&] {
        for (int blade = 0; blade < 4; ++blade) {
            const float angle = blade * 90 + random.Range(-30, 30);
            const Vec3 root = Outwards(angle) * 0.07f - kUp * 0.08f, side = Outwards(angle + 90) * 0.08f;
            const Vec3 tip = Outwards(angle) * random.Range(0.12f, 0.3f) + kUp * random.Range(0.3f, 0.55f);
            m.Use(Paint(color).Glowing(0.5f));
            // Two triangles with opposite winding, so the blade has a front face on both sides.
            m.Triangle(root - side, root + side, tip).Triangle(root + side, root - side, tip);
        }
    });
}

void Bush(MeshBuilder& m, Random& random, Color color) {
    Foliage(m, color, {0, 0.9f}, [&] {
        m.Rock({0, 0.35f, 0}, {0.75f, 0.62f, 0.7f}, AnySeed(random), 0.14f);
        m.Rock({0.65f, 0.2f, 0.15f}, {0.52f, 0.44f, 0.5f}, AnySeed(random), 0.14f);
    });
}

void Boulder(MeshBuilder& m, Random& random, Color color) {
    m.Use(color).Rock({0, 0.25f, 0}, {1, random.Range(0.6f, 0.9f), 0.85f}, AnySeed(random));
    m.Use(color.Shade(0.9f)).Rock({0.95f, 0.05f, 0.4f}, {0.5f, 0.4f, 0.45f}, AnySeed(random));
}

void Pebble(MeshBuilder& m, Random& random, Color color) {
    m.Use(color).Taper({0, -0.08f, 0}, {0.46f, 0.34f}, {0.24f, 0.16f}, random.Range(0.18f, 0.28f), {0.04f, 0.02f});
}

void LeafyTree(MeshBuilder& m, Random& random, Color leaves) {
    // The trunk starts 0.4 below the ground, so a slope leaves no gap under it, and ends at 2.8,
    // inside the crown, whose underside is near 2.4.
    m.Use(kBark).Lathe({0, -0.4f, 0}, kUp, {{0.4f, 0}, {0.22f, 0.9f}, {0.17f, 3.2f}}, 5);
    Foliage(m, leaves, {2.2f, 5}, [&] {
        m.Rock({0, 3.9f, 0}, {1.65f, 1.5f, 1.65f}, AnySeed(random), 0.09f, true);
        for (int lobe = 0; lobe < 3; ++lobe) {
            const Vec3 centre = Outwards(lobe * 120) * 1.25f + kUp * random.Range(2.8f, 3.5f);
            m.Rock(centre, Vec3(random.Range(0.9f, 1.2f)), AnySeed(random), 0.1f);
        }
    });
}

void DistantTree(MeshBuilder& m, Random& random, Color leaves) {
    m.Use(kBark).Lathe({0, -1.5f, 0}, kUp, {{0.4f, 0}, {0.2f, 3.6f}}, 3);
    Foliage(m, leaves, {1.2f, 5}, [&] { m.Rock({0, 3.2f, 0}, {2.2f, 2.1f, 2.2f}, AnySeed(random), 0.12f); });
}

void Poplar(MeshBuilder& m, Random& random, Color leaves) {
    const float height = random.Range(7, 9);
    m.Use(kBark).Lathe({0, -1, 0}, kUp, {{0.26f, 0}, {0.16f, 2.2f}}, 3);
    Foliage(m, leaves, {0.5f, height}, [&] {
        m.Lathe(Vec3(0), kUp, {{0, 0.7f}, {1.1f, 2}, {0.95f, height * 0.62f}, {0, height}}, 6);
    });
}

void DeadTree(MeshBuilder& m, Random& random, Color wood) {
    const Vec3 fork{random.Range(-0.3f, 0.3f), 1.6f, 0};
    m.Use(wood).Tube({{0, -0.4f, 0}, fork, {-0.3f, 2.9f, 0.1f}, {0.1f, 4, 0}}, {0.32f, 0.2f, 0.12f, 0.02f}, 4);
    for (int branch = 0; branch < 3; ++branch) {
        const Vec3 out = Outwards(branch * 120 + random.Range(-25, 25)), from = fork + kUp * (branch * 0.3f - 0.3f);
        m.Tube({from, from + out * 0.9f + kUp * 0.5f, from + out * 1.3f + kUp * 1.5f}, {0.13f, 0.09f, 0.02f}, 3);
    }
}

void Landform(MeshBuilder& m, Random& random, std::initializer_list<Contour> contours, int sides, float ragged) {
    std::vector<Vec3> spurs;
    for (int side = 0; side < sides; ++side) {
        // Angles run backwards so that the slopes wind counter-clockwise seen from outside. A spur
        // strays by at most 0.3 of a step, so neighbours stay at least 0.4 of a step apart and
        // keep their order: with 9 sides, 16 of 40 degrees.
        spurs.push_back(Outwards(-360.0f * (side + random.Range(-0.3f, 0.3f)) / sides) * random.Range(0.78f, 1.18f));
    }
    std::vector<Vec3> below;
    for (const auto& [radius, height, color] : contours) {
        // The foot ring keeps its exact height, and so does a ring of radius 0, whose points must
        // all meet in one summit.
        const auto stray = [&] { return below.empty() || radius == 0 ? 0 : random.Range(-ragged, ragged); };
        std::vector<Vec3> ring;
        for (const Vec3 spur : spurs) ring.push_back(spur * radius * (1 + stray() * 1.5f) + kUp * (height + stray()));
        // The first contour has no ring beneath it, so it draws nothing and its colour goes
        // unused. Nothing closes the last ring, so a summit has to end with radius 0.
        for (std::size_t side = 0; side < below.size(); ++side) {
            const std::size_t next = (side + 1) % sides;
            m.Use(color.Shade(random.Range(0.96f, 1.03f)));
            m.Triangle(below[side], below[next], ring[next]).Triangle(below[side], ring[next], ring[side]);
        }
        below = std::move(ring);
    }
}

void Hill(MeshBuilder& m, Random& random, Color color) {
    Landform(m, random, {{1.3f, -0.1f}, {0.72f, 0.55f, color}, {0.34f, 0.9f, color}, {0, 1, color}}, 9, 0.05f);
}

void Peak(MeshBuilder& m, Random& random, Color rock, Color cap) {
    // A contour colours the slope below it, so the cap begins at the ring at 0.6, not at 0.8.
    Landform(m, random, {{1.25f, -0.05f}, {0.68f, 0.3f, rock}, {0.36f, 0.6f, rock}, {0.17f, 0.8f, cap}, {0, 1, cap}}, 8,
             0.09f);
}

void Cloud(MeshBuilder& m, Random& random, Color lit, Color shaded) {
    const int lobes = 3 + random.Index(3);
    // The tint depends on height alone, so lobes that overlap in one plane match where they meet.
    m.Tinted([&](Vec3 at, Color) { return Lerp(shaded, lit, 0.35f + at.y * 0.8f); },
             [&] {
                 for (int lobe = 0; lobe < lobes; ++lobe) {
                     // Lobes spread evenly between −1 and 1: three of them lie at −0.67, 0 and
                     // 0.67, with radii of 0.68, 1.25 and 0.68 before the random factor.
                     const float across = (lobe + 0.5f) / lobes * 2 - 1;
                     const float radius = (1.25f - 0.85f * std::abs(across)) * random.Range(0.8f, 1.15f);
                     std::vector<Vec3> dome;
                     for (const Vec2 point : Arc({across * lobes * 0.48f, 0}, radius, 0, 180, 9))
                         dome.emplace_back(point, 0);
                     m.Face(dome, kForward);
                 }
             });
}

// One vector sets both direction and speed. Specks fade in and out at the ends of their life, so
// none pops into view.
ParticleSettings Drift(ParticleShape shape, float rate, float size, Vec3 velocity, std::vector<Color> colors) {
    return {.shape = shape,
            .loop = true,
            .prewarm = true,
            .rate = rate,
            .maxParticles = 700,
            .area = {76, 18, 22},
            .direction = velocity,
            .spread = 22,
            .startLifetime = 3,
            .startSpeed = glm::length(velocity),
            .startSize = size,
            .variation = 0.45f,
            .colors = std::move(colors),
            .spin = 140,
            .colorOverLife = {{{0, kClear}, {0.15f, kWhite}, {0.8f, kWhite}, {1, kClear}}}};
}

}  // namespace Scenery
