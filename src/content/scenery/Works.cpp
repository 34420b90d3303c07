/*
 * Builds buildings, vehicles and clutter from simple shapes, writing them straight into the
 * MeshBuilder it is handed. Block, Rod and Wire are the small parts; larger pieces combine them
 * with the builder's own shapes around a local origin, with the ground at y = 0. The builder's
 * paint is shared state: it stays until the next Use, which Block also calls, so the order of
 * calls decides the colours. Rod and Wire take no paint and show whichever was set last.
 */
#include "content/scenery/Works.h"

#include "content/scenery/Nature.h"

namespace Scenery {
namespace {

/// How far each layer of detail stands off the one behind it, so that they never flicker.
const Vec3 kProud{0, 0, 0.04f};

}  // namespace

void Block(MeshBuilder& m, Paint paint, Vec3 base, Vec3 size, float bevel) {
    m.Use(paint).Box(base + kUp * (size.y / 2), size, bevel);
}

void Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius) {
    m.Lathe(from, to - from, {{radius, 0}, {radius, glm::distance(from, to)}}, 3);
}

void Wire(MeshBuilder& m, Vec3 from, Vec3 to, float sag, float radius) {
    // The factor 4t(1 − t) is 0 at both ends and 1 halfway, so `sag` is the drop at mid-span. A
    // sag of 0.7 lowers the quarter points by 0.525.
    const auto at = [&](float t) { return Lerp(from, to, t) - kUp * (sag * 4 * t * (1 - t)); };
    m.Tube({from, at(0.25f), at(0.5f), at(0.75f), to}, radius, 3);
}

void GabledHouse(MeshBuilder& m, const HouseDef& house) {
    const float half = house.size.x / 2, wall = house.size.y, ridge = wall + house.roofHeight, back = house.size.z / 2;
    m.Use(house.walls).Extrude({{-half, 0}, {half, 0}, {half, wall}, {0, ridge}, {-half, wall}}, Axis::Z, -back, back);

    // The roof runs on past the wall at the slope of the gable, so its underside meets the wall
    // tops. With half 2.5, wall 4.2, roofHeight 2.6 and eaves 0.4, `low` is 4.2 − 0.416 = 3.784.
    const float out = half + house.eaves, low = wall - house.eaves * house.roofHeight / half, up = house.roofThickness;
    m.Use(house.roof)
        .Extrude({{-out, low}, {0, ridge}, {out, low}, {out, low + up}, {0, ridge + up * 1.2f}, {-out, low + up}},
                 Axis::Z, -back - house.eaves, back + house.eaves);
}

void LongHouse(MeshBuilder& m, const HouseDef& house) {
    HouseDef turned = house;
    // Swapping before the quarter turn keeps `size` in the caller's axes: 8 by 5 is built 5 wide
    // and 8 deep, then turned so that the 8 lies along x.
    std::swap(turned.size.x, turned.size.z);
    m.At({.euler = {0, 90, 0}}, [&] { GabledHouse(m, turned); });
}

void Window(MeshBuilder& m, Vec3 centre, Vec2 size, Paint frame, Paint glass) {
    m.Use(frame).Panel(centre + kProud, size + 0.22f);
    m.Use(glass).Panel(centre + kProud * 2.0f, size);
    m.Use(frame).Panel(centre + kProud * 3.0f, {0.07f, size.y}).Panel(centre + kProud * 3.0f, {size.x, 0.07f});
}

void Door(MeshBuilder& m, Vec3 threshold, Vec2 size, Paint leaf, Paint frame) {
    // The frame is 0.12 taller than the leaf and its centre 0.06 higher, so both start at the
    // threshold.
    m.Use(frame).Panel(threshold + kUp * (size.y / 2 + 0.06f) + kProud, size + Vec2(0.26f, 0.12f));
    m.Use(leaf).Panel(threshold + kUp * (size.y / 2) + kProud * 2.0f, size);
}

void Signboard(MeshBuilder& m, std::string_view text, Vec3 centre, Vec2 size, Paint board, Paint letters) {
    const Vec3 face = centre + kForward * 0.1f;
    // Height or width limits the text, whichever runs out first. On a 4 by 1 board, text that is
    // 10 wide at height 1 gets min(0.58, 0.336) = 0.336.
    const float height = std::min(size.y * 0.58f, size.x * 0.84f / MeshBuilder::TextWidth(text, 1));
    m.Use(letters).Box(centre, {size + size.y * 0.12f, 0.2f});
    m.Use(board.Glowing(0.3f)).Panel(face + kProud, size);
    m.Use(letters.Glowing(0.6f)).Text(text, face + kProud * 2.0f, height);
}

void LatticeTower(MeshBuilder& m, float baseWidth, float topWidth, float height, int storeys, float legRadius) {
    // A point on the edge of the +z face, `side` being −1 or 1. Without the cast, integer division
    // would leave each storey below the top at the base. For widths 4 and 2.8, height 6 and 2
    // storeys, storey 1 lies at y = 3 with half = 1.7.
    const auto corner = [&](int storey, float side) {
        const float share = static_cast<float>(storey) / storeys, half = Lerp(baseWidth, topWidth, share) / 2;
        return Vec3(half * side, height * share, half);
    };
    // A face draws only one of its two legs, because the quarter turns supply the other.
    m.Around(Axis::Y, 4, [&] {
        Rod(m, corner(0, 1), corner(storeys, 1), legRadius);
        for (int storey = 0; storey < storeys; ++storey) {
            const float side = storey % 2 ? 1 : -1;
            Rod(m, corner(storey, side), corner(storey + 1, -side), legRadius * 0.55f);
            Rod(m, corner(storey + 1, -1), corner(storey + 1, 1), legRadius * 0.55f);
        }
    });
}

void Church(MeshBuilder& m, Paint walls, Paint roof, Paint spire) {
    m.At({{1.6f, 0, 0}}, [&] { LongHouse(m, {{8, 4.2f, 5}, 2.6f, walls, roof, 0.4f, 0.3f}); });
    m.Row(3, {2.2f, 0, 0}, [&] { Window(m, {-0.4f, 2.3f, 2.5f}, {0.8f, 1.9f}, kConcrete); });
    // The tower reaches x = −2.2 and the nave starts at −2.4, so they overlap and leave no gap.
    m.At({{-3.8f, 0, 0.6f}}, [&] {
        Block(m, walls, Vec3(0), {3.2f, 9.5f, 3.2f});
        Block(m, kConcrete, {0, 6.6f, 0}, {3.5f, 0.25f, 3.5f});
        m.Use(spire).Taper({0, 9.5f, 0}, {3.9f, 3.9f}, {2, 2}, 1).Taper({0, 10.5f, 0}, {2, 2}, {0, 0}, 4.2f);
        m.Around(Axis::Y, 4, [&] { m.Use(kIron).Panel({0, 8.1f, 1.65f}, {1, 1.6f}); });
        m.Use(0xE8C15A).Disc({0, 5.2f, 1.65f}, kForward, 0.8f).Use(kWhite).Disc({0, 5.2f, 1.7f}, kForward, 0.64f);
        m.Use(kIron).Panel({0, 5.42f, 1.75f}, {0.1f, 0.52f}).Panel({-0.15f, 5.2f, 1.75f}, {0.4f, 0.1f});
        Door(m, {0, 0, 1.6f}, {1.3f, 2.4f}, kDarkTimber, kConcrete);
    });
}

void WaterTower(MeshBuilder& m, Paint legs, Paint tank, Paint lid) {
    // LatticeTower leaves the paint alone, so the platform that follows is still in `legs`.
    LatticeTower(m.Use(legs), 4, 2.8f, 6, 2, 0.16f);
    m.Lathe({0, 6, 0}, kUp, {{0, -0.1f}, {2.5f, -0.1f}, {2.5f, 0.1f}, {0, 0.1f}}, 10);
    m.Use(tank).Lathe({0, 6.1f, 0}, kUp, {{2.1f, 0}, {2.1f, 3}}, 10);
    m.Use(lid).Cone({0, 9.1f, 0}, {0, 10.4f, 0}, 2.45f, 0, 10);
    m.Row(2, {0, 1.6f, 0}, [&] { m.Lathe({0, 6.7f, 0}, kUp, {{2.15f, 0}, {2.15f, 0.18f}}, 10); });
}

void Axle(MeshBuilder& m, float x, float radius, float track, Paint hub) {
    m.Mirrored(Axis::Z, [&] {
        // The centre sits at 95% of the radius, which sinks the tyre slightly into the ground: a
        // radius of 0.38 reaches down to −0.019. `track` is measured between the outer faces.
        const Vec3 outer{x, radius * 0.95f, track / 2};
        m.Use(kRubber).Cylinder(outer - kForward * (radius * 0.7f), outer, radius, 10);
        m.Use(hub).Disc(outer + kProud, kForward, radius * 0.55f, 8);
    });
}

void CarBody(MeshBuilder& m, Paint paint, Paint glass) {
    m.Use(paint).Extrude({{-2.1f, 0.3f}, {2.1f, 0.3f}, {2.1f, 0.98f}, {-0.9f, 1.02f}, {-2.1f, 0.84f}}, Axis::Z, -0.85f,
                         0.85f, 0.1f);
    m.Use(glass).Taper({0.35f, 0.98f, 0}, {2.5f, 1.52f}, {1.5f, 1.3f}, 0.56f, {0.1f, 0});
    Block(m, paint, {0.45f, 1.52f, 0}, {1.6f, 0.08f, 1.38f});
    m.Mirrored(Axis::Z, [&] { Rod(m, {0.45f, 1, 0.75f}, {0.45f, 1.54f, 0.65f}, 0.08f); });
    m.Mirrored(Axis::X, [&] { Block(m, kSteel, {2.1f, 0.34f, 0}, {0.16f, 0.18f, 1.7f}); });
}

void Car(MeshBuilder& m, Random&, Color color) {
    CarBody(m, color, kGlass.Shade(0.75f));
    m.Mirrored(Axis::X, [&] { Axle(m, 1.3f, 0.38f, 1.8f); });
}

void Lorry(MeshBuilder& m, Paint cab) {
    Block(m, kIron, {0.1f, 0.75f, 0}, {10.6f, 0.5f, 1.9f});
    Block(m, cab, {-3.3f, 0.8f, 0}, {1.9f, 2.4f, 2.3f}, 0.18f);
    Block(m, cab, {-4.7f, 0.8f, 0}, {1.5f, 1.3f, 1.9f}, 0.18f);
    // Slightly wider than the cab, 2.36 against 2.3, so the glass shows on both sides instead of
    // vanishing inside.
    Block(m, kGlass, {-3.6f, 2.15f, 0}, {1.38f, 0.75f, 2.36f});
    Block(m, kSteel, {-5.45f, 0.55f, 0}, {0.25f, 0.35f, 2.3f});
    m.Cylinder({-2.25f, 1.2f, 1.05f}, {-2.25f, 3.9f, 1.05f}, 0.11f, 5);
    for (const float x : {-4.5f, -1.4f, 3.2f, 4.5f}) Axle(m, x, 0.56f, 2.4f);
}

void Barrel(MeshBuilder& m, Random&, Color color) {
    m.Use(color).Lathe({0, -0.1f, 0}, kUp, {{0.36f, 0}, {0.36f, 1.05f}, {0, 1.02f}}, 8);
    m.Use(color.Shade(0.72f)).Row(2, {0, 0.36f, 0}, [&] {
        m.Lathe({0, 0.26f, 0}, kUp, {{0.38f, 0}, {0.38f, 0.07f}}, 8);
    });
}

void Crates(MeshBuilder& m, Random& random, Color color) {
    const auto crate = [&] {
        Block(m, color, {0, -0.05f, 0}, Vec3(1));
        m.Use(color.Shade(0.78f)).Around(Axis::Y, 4, [&] {
            m.Row(3, {0, 0.27f, 0}, [&] { m.Panel({0, 0.18f, 0.52f}, {0.78f, 0.21f}); });
        });
    };
    m.At({{-0.5f, 0, 0}}, crate).At({{0.6f, 0, 0.1f}, {0, 14, 0}, Vec3(0.85f)}, crate);
    // The base of 0.98 less the scaled 0.0375 puts its underside at 0.9425, just inside the lower
    // crate's top at 0.95.
    if (random.Chance(0.5f)) m.At({{-0.4f, 0.98f, 0}, {0, 25, 0}, Vec3(0.75f)}, crate);
}

void TyreStack(MeshBuilder& m, Random& random) {
    const int count = 2 + random.Index(3);
    for (int tyre = 0; tyre < count; ++tyre) {
        const Vec3 base{random.Range(-0.06f, 0.06f), tyre * 0.28f - 0.05f, random.Range(-0.06f, 0.06f)};
        m.Use(random.Chance(0.25f) ? kWhitewash : kRubber.Shade(1.3f));
        m.Lathe(base, kUp, {{0.44f, -0.02f}, {0.52f, 0.14f}, {0.42f, 0.28f}, {0, 0.12f}}, 8);
    }
}

void City(MeshBuilder& m, Random& random, Color color) {
    for (int tower = 0; tower < 9; ++tower) {
        const float x = (tower - 4) * 0.22f, width = random.Range(0.13f, 0.2f);
        // Towers shrink away from the middle: the factor is 1 at x = 0 and 0.384 at x = ±0.88.
        const float height = (1 - 0.7f * std::abs(x)) * random.Range(0.45f, 1);
        const Vec3 base{x, 0, random.Range(-0.3f, 0.3f)};
        Block(m, color.Shade(random.Range(0.8f, 1.1f)), base, {width, height, 0.2f});
        if (random.Chance(0.4f)) Block(m, color, base + kUp * height, {width / 2, 0.08f, 0.1f});
        // Set anew for each tower, since the blocks above change the paint.
        m.Use(kLamplight.Glowing(0.6f));
        for (float y = height - 0.07f; y > 0.15f; y -= 0.12f) {
            if (random.Chance(0.6f)) m.Panel(base + Vec3(0, y, 0.12f), {width * 0.7f, 0.025f});
        }
    }
}

void RailFence(MeshBuilder& m, Vec3 to, Paint paint) {
    for (const Vec3 foot : {Vec3(0), to}) Block(m, paint.Shade(0.9f), foot - kUp * 0.3f, {0.15f, 1.4f, 0.15f});
    for (const float height : {0.42f, 0.86f}) m.Use(paint).Beam(kUp * height, to + kUp * height, {0.07f, 0.15f});
}

void PowerLine(MeshBuilder& m, Vec3 to, Random&) {
    m.Use(kDarkTimber).Cone({0, -0.5f, 0}, {0, 7.6f, 0}, 0.17f, 0.11f, 5).Box({0, 7, 0}, {0.14f, 0.16f, 2.1f});
    m.Mirrored(Axis::Z, [&] {
        Rod(m, {0, 6.2f, 0}, {0, 7, 0.7f}, 0.05f);
        Rod(m.Use(kWhitewash), {0, 7, 0.9f}, {0, 7.3f, 0.9f}, 0.08f);
    });
    m.Use(kIron);
    // Only the pole at the origin is built here. The wires end at the same hook positions shifted
    // by `to`, so a pole there must come from another piece.
    for (const Vec3 hook : {Vec3(0, 7.3f, 0.9f), Vec3(0, 7.3f, -0.9f)}) Wire(m, hook, to + hook, 0.7f, 0.025f);
}

void Railway(MeshBuilder& m, Vec3 to, Random&) {
    // The bed runs 2% of the length past both ends, so that sections laid end to end overlap.
    m.Use(0x9B9488).Beam(-to * 0.02f - kUp * 0.5f, to * 1.02f - kUp * 0.5f, {3.2f, 1.6f});
    m.Use(kDarkTimber).Row(4, to / 4.0f, [&] { m.Panel({-0.5f, 0.42f, 0}, {0.4f, 2.3f}, kUp); });
    m.Use(kSteel);
    for (const Vec3 rail : {Vec3(0, 0.48f, 0.75f), Vec3(0, 0.48f, -0.75f)}) Rod(m, rail, to + rail, 0.08f);
}

}  // namespace Scenery
