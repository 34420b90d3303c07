/*
 * Models winter things out of simple solids and lists in one table where and how densely they
 * stand. The modelling functions share the signatures of Model and SpanModel, or are wrapped to
 * fit, so the table can hold plain function pointers and nothing is modelled while it is built.
 * Variation comes from the random stream passed in, so adding or reordering draws changes the look
 * of what is drawn after them. Bigger models reuse smaller ones: cabins and lodges share the log
 * house, and the pond borrows the snow drift.
 */
#include "content/scenery/Nature.h"
#include "content/scenery/Works.h"

namespace Scenery {
namespace {

constexpr Color kSnow = Color::Hex(0xE9F0FB);
constexpr Color kCrag = Color::Hex(0x66718A);
constexpr Paint kIce = Paint(0x9AD8F0).Glowing(0.35f);
constexpr Paint kLogs = 0x96603A;

void Fir(MeshBuilder& m, Random& random, Color needles) {
    // The trunk starts 0.6 below the origin, so that no gap shows where the ground falls away.
    m.Use(kDarkTimber).Lathe({0, -0.6f, 0}, kUp, {{0.28f, 0}, {0.2f, 1.8f}}, 4);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 1.75f - 0.36f * tier, height = 2.1f - 0.15f * tier;
        // A six-sided tier looks the same after 60 degrees, so this range covers every distinct
        // turn.
        m.At({{0, 0.9f + 1.15f * tier, 0}, {0, random.Range(0, 60), 0}}, [&] {
            m.Use(needles).Lathe(Vec3(0), kUp, {{radius, 0}, {radius * 0.68f, height * 0.3f}}, 6);
            // The snow starts a little lower and wider than the needles end, at 0.28 of the height
            // against 0.3 and 0.74 of the radius against 0.68, which hides the seam.
            m.Use(kSnow).Lathe(Vec3(0), kUp, {{radius * 0.74f, height * 0.28f}, {0, height}}, 6);
        });
    }
}

// Two overlapping cones stand in for the four tiers of Fir, to much the same height: 6.4 against
// 6.
void DistantFir(MeshBuilder& m, Random&, Color needles) {
    const auto frost = [&](Vec3 at, Color) {
        // Only the two tips lie within 0.1 of the axis, so they alone turn three quarters white,
        // without any extra shapes for snow.
        return Lerp(needles, kSnow, glm::length(Vec2(at.x, at.z)) < 0.1f ? 0.75f : 0);
    };
    m.Tinted(frost, [&] {
        m.Lathe(Vec3(0), kUp, {{2, -0.6f}, {0, 4.4f}}, 5).Lathe(Vec3(0), kUp, {{1.35f, 2.4f}, {0, 6.4f}}, 5);
    });
}

void SnowyRock(MeshBuilder& m, Random& random) {
    // Drawn once and given to both rocks, so that the snow takes the shape of the stone beneath.
    // It is narrower but reaches 1.3 where the stone reaches 1.2, and so shows on top only.
    const int seed = AnySeed(random);
    m.Use(kCrag.Shade(1.15f)).Rock({0, 0.3f, 0}, {1.1f, 0.9f, 0.95f}, seed);
    m.Use(kSnow).Rock({0, 0.68f, 0}, {0.95f, 0.62f, 0.84f}, seed);
}

void SnowDrift(MeshBuilder& m, Random& random) {
    // Centred just below the ground, so that only the upper half shows as a low mound.
    m.Use(kSnow).Rock({0, -0.05f, 0}, {1.3f, 0.45f, 0.9f}, AnySeed(random), 0.12f);
}

void IceCrystals(MeshBuilder& m, Random& random) {
    for (int shard = 0; shard < 4; ++shard) {
        // Shard 0 stands upright and is the longest; the other three lean outwards at 120, 240 and
        // 360 degrees.
        const Vec3 lean = AngleAxis(shard * 120, kUp) * Vec3(shard ? 0.5f : 0, 1, 0);
        const float length = shard ? random.Range(0.8f, 1.2f) : 1.7f;
        m.Use(kIce.Shade(random.Range(0.9f, 1.1f)));
        m.Lathe({0, -0.2f, 0}, lean, {{0.16f, 0}, {0.25f, length * 0.72f}, {0, length}}, 4);
    }
}

void Snowman(MeshBuilder& m, Random&) {
    // The balls overlap so that no gaps open between them: the lowest ends at 1.27 and the middle
    // one begins at 0.93. The lowest also sinks 0.17 into the ground.
    m.Smooth()
        .Use(kSnow)
        .Sphere({0, 0.55f, 0}, 0.72f, 8)
        .Sphere({0, 1.45f, 0}, 0.52f, 8)
        .Sphere({0, 2.15f, 0}, 0.38f, 8);
    // The scarf covers the joint between the head at 2.15 and the middle ball at 1.45.
    m.Use(0x3F74C4)
        .Lathe({0, 1.78f, 0}, kUp, {{0.46f, 0}, {0.36f, 0.18f}}, 8)
        .Box({0.2f, 1.55f, 0.5f}, {0.18f, 0.5f, 0.06f});
    m.Use(0xF08A2E).Cone({0, 2.14f, 0.3f}, {0, 2.1f, 0.8f}, 0.08f, 0, 4);
    m.Use(kRubber).Lathe({0, 2.42f, 0}, kUp, {{0.44f, 0}, {0.26f, 0.05f}, {0.28f, 0.45f}, {0, 0.45f}}, 8);
    m.Mirrored(Axis::X, [&] {
        m.Disc({0.13f, 2.27f, 0.36f}, kForward, 0.05f, 5);
        Rod(m.Use(kDarkTimber), {0.45f, 1.55f, 0}, {1.2f, 2, 0}, 0.04f);
    });
}

/// Log walls under a roof that is deep in snow.
void LogHouse(MeshBuilder& m, Vec3 size, float roofHeight, Paint logs) {
    GabledHouse(m, {size, roofHeight, logs, kDarkTimber, 0.7f, 0.16f});
    // A second house whose walls, 0.1 narrower, hide inside the first, so that only its
    // snow-coloured roof shows, 0.17 above the timber one. Walls of equal size would lie in the
    // same planes and flicker.
    m.At({{0, 0.17f, 0}}, [&] { GabledHouse(m, {size - Vec3(0.1f, 0, 0.1f), roofHeight, logs, kSnow, 0.8f, 0.42f}); });
    m.Use(logs.Shade(0.74f));
    // Dark bars stand 0.02 out from the walls to suggest the gaps between logs. Walls 2.8 high get
    // six, from 0.4 to 2.5.
    for (float y = 0.4f; y < size.y; y += 0.42f) m.Box({0, y, 0}, {size.x + 0.04f, 0.06f, size.z + 0.04f});
    m.Mirrored(Axis::X, [&] { Block(m, kDarkTimber, {size.x / 2, 0, size.z / 2}, {0.35f, size.y, 0.35f}); });
    const Vec3 chimney{size.x / 4, size.y, -size.z / 6};
    // Starts at the top of the walls and runs through the roof, ending 0.7 above the ridge
    // whatever the roof's height.
    Block(m, kCrag, chimney, {0.8f, roofHeight + 0.7f, 0.8f});
    Block(m, kSnow, chimney + kUp * (roofHeight + 0.7f), {0.95f, 0.22f, 0.95f});
}

void LogPile(MeshBuilder& m, Random&) {
    for (int layer = 0; layer < 3; ++layer) {
        m.Row(3 - layer, {0.56f, 0, 0}, [&] {
            // A row starts at the place modelled here and steps 0.56 to the right. Starting at
            // -0.56, -0.28 and 0 centres the layers of three, two and one, and lets each log rest
            // between two below. Only the front ends get a pale disc.
            const Vec3 end{(layer - 2) * 0.28f, 0.25f + layer * 0.48f, 1};
            m.Use(kDarkTimber).Lathe(end, -kForward, {{0.3f, 0}, {0.3f, 2}}, 6);
            m.Use(0xD9B47F).Disc(end, kForward, 0.3f, 6);
        });
    }
    Block(m, kSnow, {0, 1.42f, 0}, {0.5f, 0.16f, 1.9f});
}

void Cabin(MeshBuilder& m, Random& random) {
    // The front wall lies at z = 2.5; door and windows sit at 2.52 to stay clear of it.
    LogHouse(m, {5.6f, 2.8f, 5}, 2.3f, AnyOf(random, {0x96603A, 0xA2503E, 0x7F6248}));
    Door(m, {-1.2f, 0, 2.52f}, {1, 2.1f}, kDarkTimber, 0xD9B47F);
    Window(m, {1.1f, 1.6f, 2.52f}, {1.3f, 1}, kWhitewash, kLamplight);
    Window(m, {0, 3.6f, 2.52f}, {0.7f, 0.7f}, kWhitewash, kLamplight);
    // The near side of the pile comes to x = -3.24, which leaves it clear of the wall at -2.8.
    m.At({{-4.1f, 0, 1}}, [&] { LogPile(m, random); });
}

void Lodge(MeshBuilder& m, Random&) {
    LogHouse(m, {10, 5, 6.5f}, 2.8f, kLogs);
    // The lower storey is wrapped round the logs, 0.1 out on each side, and so covers their bars
    // up to 2.5. That is why the door and lower windows sit at z = 3.35 and the upper ones at
    // 3.28.
    Block(m, 0xD8D4CC, Vec3(0), {10.2f, 2.5f, 6.7f});
    Door(m, {0, 0, 3.35f}, {1.6f, 2.1f}, kDarkTimber, kLogs);
    m.Mirrored(Axis::X, [&] { Window(m, {3, 1.4f, 3.35f}, {1.8f, 1.1f}, kDarkTimber, kLamplight); });
    m.Row(3, {3, 0, 0}, [&] { Window(m, {-3, 4, 3.28f}, {1.3f, 1.2f}, kWhitewash, kLamplight); });
    Block(m, kDarkTimber, {0, 2.5f, 3.8f}, {9.4f, 0.16f, 1.2f});
    // Thirteen slats at steps of 0.75 run from -4.5 to 4.5. They set no paint and take the one
    // left by the balcony's floor.
    m.Row(13, {0.75f, 0, 0}, [&] { m.Panel({-4.5f, 3, 4.38f}, {0.3f, 0.8f}); });
    Block(m, kSnow, {0, 3.38f, 4.36f}, {9.4f, 0.14f, 0.2f});
    Signboard(m, "LODGE", {0, 5.7f, 3.35f}, {3.4f, 0.9f}, kDarkTimber, kWhitewash);
}

void Chapel(MeshBuilder& m, Random&) {
    Church(m, 0xE4D9C3, kSnow, 0x4F7F86);
}

void Snowcat(MeshBuilder& m, Random&) {
    // One side is modelled and mirrored. The wheels lie at 1.33, just outside the track's face at
    // 1.3.
    m.Mirrored(Axis::Z, [&] {
        m.Use(kRubber).Extrude({{-1.6f, 0}, {1.6f, 0}, {2, 0.5f}, {1.7f, 0.85f}, {-1.7f, 0.85f}, {-2, 0.5f}}, Axis::Z,
                               0.6f, 1.3f);
        m.Use(kSteel).Row(4, {0.9f, 0, 0}, [&] { m.Disc({-1.35f, 0.44f, 1.33f}, kForward, 0.3f, 8); });
    });
    Block(m, 0xE08A3C, {0, 0.8f, 0}, {3.4f, 0.8f, 2}, 0.12f);
    m.Use(kGlass).Taper({-0.5f, 1.6f, 0}, {2.1f, 1.8f}, {1.6f, 1.6f}, 0.85f, {0.1f, 0});
    Block(m, kSnow, {-0.4f, 2.45f, 0}, {1.9f, 0.2f, 1.8f});
    // The blade goes on the -x end, so the machine faces the way the level runs; at 3 wide it
    // covers both tracks.
    m.Use(kSteel).Extrude({{-2.9f, 0}, {-2.3f, 0.2f}, {-2.3f, 0.9f}, {-2.6f, 1.2f}, {-2.5f, 0.6f}}, Axis::Z, -1.5f,
                          1.5f);
}

void Igloo(MeshBuilder& m, Random&) {
    const MeshBuilder::Outline dome = Arc({0, 0}, 2.1f, 0, 90, 4);
    // Each course joins a point of the arc to the one before it, hence the start at 1. Odd and
    // even courses differ in shade, which makes the blocks' rings visible.
    for (std::size_t course = 1; course < dome.size(); ++course) {
        m.Use(Color::Hex(course % 2 ? 0xD3E6F8 : 0xEDF5FF)).Lathe(Vec3(0), kUp, {dome[course - 1], dome[course]}, 10);
    }
    // The arc runs a little past a half circle because its centre is 0.1 up: 6 degrees more at
    // each end brings the feet to about -0.015, just under the ground.
    m.Use(kSnow).Extrude(Arc({0, 0.1f}, 1.1f, -6, 186, 6), Axis::Z, 1.2f, 2.6f);
    // Ends 0.04 in front of the tunnel's mouth, so that it shows as a lit opening.
    m.Use(kLamplight).Extrude(Arc({0, 0.1f}, 0.75f, -8, 188, 6), Axis::Z, 2.5f, 2.64f);
}

void FrozenPond(MeshBuilder& m, Random& random) {
    m.Use(kIce).Face(Ring({0, 0.04f, 0}, kRight * 5.2f, kForward * 2.9f, 11), kUp);
    // Laid 0.04 above the ice, since two flat faces at one height would flicker.
    m.Use(0x2F6F9F).Disc({-1.5f, 0.08f, 0.6f}, kUp, 0.5f, 7);
    m.At({{2, 0, -0.6f}, {0, -15, 0}}, [&] {
        GabledHouse(m, {{1.9f, 2, 1.9f}, 0.7f, 0xA2503E, kSnow, 0.25f, 0.25f});
        Door(m, {0, 0, 0.95f}, {0.8f, 1.6f}, kDarkTimber);
    });
    // Two half turns put one drift at each end of the pond.
    m.Around(Axis::Y, 2, [&] { m.At({{4.6f, 0, 1.8f}}, [&] { SnowDrift(m, random); }); });
}

void SkiJump(MeshBuilder& m, Random&) {
    // From the top of the tower down to a low point at x = -5, then up again to the lip at -11.
    const std::vector<Vec3> slide = Rounded({{9, 14, 0}, {1, 6, 0}, {-5, 3, 0}, {-11, 3.6f, 0}});
    for (std::size_t i = 0; i + 1 < slide.size(); ++i) {
        m.Use(0x3F74C4).Beam(slide[i], slide[i + 1], {3, 0.9f});
        // The snow is narrower than the beam and raised on it, which leaves a blue edge on both
        // sides.
        m.Use(kSnow).Beam(slide[i] + kUp * 0.4f, slide[i + 1] + kUp * 0.4f, {2.5f, 0.4f});
        // The posts stand under the lower end of each piece and stop at the slide's middle line,
        // so their tops are hidden in the beam.
        Block(m, kDarkTimber, {slide[i + 1].x, 0, 0}, {0.4f, slide[i + 1].y, 2.2f});
    }
    m.At({{10, 0, 0}}, [&] { LatticeTower(m.Use(kDarkTimber), 4, 3, 13.6f, 4, 0.22f); });
    // The hut's floor at 13.6 lies just below the slide's start at 14, so the run begins inside
    // the hut.
    m.At({{10, 13.6f, 0}}, [&] { GabledHouse(m, {{3.4f, 2.4f, 3.4f}, 1.2f, 0xA2503E, kSnow, 0.4f, 0.35f}); });
}

void Observatory(MeshBuilder& m, Random&) {
    m.Use(0x8A94AC).Cone(Vec3(0), {0, 6, 0}, 4.2f, 3.7f, 10);
    m.Use(kDarkTimber).Cylinder({0, 6, 0}, {0, 6.4f, 0}, 4.3f, 10);
    m.Use(0xDDE6F2).Lathe({0, 6.4f, 0}, kUp, Arc({0, 0}, 3.7f, 0, 90, 4), 10);
    // The telescope starts inside the dome and is about 5.7 long against the dome's radius of 3.7,
    // so its far end comes out without a slit being modelled.
    m.Use(kIron).Cone({0, 7, 0}, {-3.8f, 11, 1.4f}, 0.6f, 0.85f, 7);
    Window(m, {0, 3.6f, 3.85f}, {1.1f, 1.5f}, kWhitewash, kLamplight);
}

void PisteSign(MeshBuilder& m, Random& random) {
    Block(m, kDarkTimber, Vec3(0), {0.16f, 2.6f, 0.16f});
    Signboard(m, random.Chance(0.5f) ? "SUMMIT >" : "SKI >", {0, 2.2f, 0.15f}, {2.2f, 0.7f}, 0x3F74C4, kWhitewash);
    Block(m, kSnow, {0, 2.6f, 0.12f}, {2.3f, 0.14f, 0.3f});
}

void SnowFence(MeshBuilder& m, Vec3 to, Random&) {
    RailFence(m, to, kTimber);
    // Uses the same `to` as the rails, so the snow follows them up and down slopes.
    m.Use(kSnow).Beam(kUp * 0.98f, to + kUp * 0.98f, {0.13f, 0.09f});
}

void CableCar(MeshBuilder& m, Vec3 to, Random& random) {
    constexpr float kHeight = 11;
    // Models only the mast at the start of the stretch; the next stretch brings the one that the
    // wires end at. The foot reaches 2 below the origin.
    m.Use(0x56637C).Cone({0, -2, 0}, {0, kHeight, 0}, 0.45f, 0.26f, 6).Box({0, kHeight, 0}, {0.4f, 0.35f, 4});
    for (const float side : {1.8f, -1.8f}) {
        const Vec3 hook{0, kHeight - 0.3f, side};
        m.Use(kIron).Box(hook, {2, 0.25f, 0.2f});
        Wire(m, hook, to + hook, 0.8f, 0.05f);
        // One cabin hangs a quarter of the way along and the other, on the far wire, at three
        // quarters. The drop of 0.6 matches a parabola that sags 0.8 in the middle: 4 × 0.8 × 0.25
        // × 0.75.
        m.At({hook + to * (side > 0 ? 0.25f : 0.75f) - kUp * 0.6f}, [&] {
            Rod(m, Vec3(0), {0, -1.3f, 0}, 0.07f);
            Block(m, AnyOf(random, {0xD9603B, 0xE9B949, 0x3F84D4}), {0, -3.1f, 0}, {2, 1.9f, 1.5f}, 0.3f);
            Block(m, kGlass, {0, -2.2f, 0}, {1.45f, 0.62f, 1.56f});
        });
    }
}

void SnowPeak(MeshBuilder& m, Random& random) {
    Peak(m, random, Color::Hex(0x5F7096), kSnow);
}

void Crag(MeshBuilder& m, Random& random) {
    const Color rock = kCrag.Shade(1.1f);
    // The outline starts 2 below the origin, which keeps the foot buried on sloping land.
    Landform(m, random, {{6, -2}, {4.2f, 1, kSnow}, {3.2f, 5, rock}, {1.6f, 7, kSnow}, {0, 8, kSnow}}, 6, 0.3f);
}

}  // namespace

Theme SnowTheme() {
    // Fir needs a colour as well, so it is wrapped with a choice of greens into a function that
    // fits Model.
    constexpr Model kFir = In<Fir, 0x2F6B58, 0x3A7A5C, 0x2B5F5A>;
    constexpr Model kFarFir = In<DistantFir, 0x2F6B58, 0x2B5F5A>;
    // The hours are indexed by level; the last two have the sun at 32 and 30 degrees, low enough
    // for the glow and stronger light. Listing Cabin twice in the front lane gives it two places
    // in a round. Negative depths lie on the camera's side, where firs are scaled to 0.3 at most,
    // or 1.8 high, to keep the track in view. Tufts give no radius and so count as ground cover.
    return {
        // Sky, horizon, sun, its height and heading, haze.
        .hours = {{{0x6C9FD8, 0xF0F6FF, 0xFFF0DC, 44, 140, 620},
                   {0x3F86DC, 0xD8ECFF, 0xFFF3E0, 48, 228, 720},
                   {0x7CB0EE, 0xEDF3FC, 0xFAF2EA, 46, 146, 420},
                   {0x5F86CC, 0xFFE3D2, 0xFFDCBC, 32, 134, 620},
                   {0x4A56A8, 0xF2C4D4, 0xF8CCC4, 30, 130, 620}}},
        .terrain = {.hills = 15,
                    .roughness = 0.3f,
                    .patch = Color::Hex(0xC9D8F0),
                    .plot = Color::Hex(0xD8E2F4),
                    .ravineFloor = Color::Hex(0x9AD8F0)},
        // Model, depth, span, cover.
        .runs = {{SnowFence, 3.7f, 3, 0.4f}, {CableCar, 23, 30, 1, 2, Only(0, 1, 3)}},
        .lanes = {{.depth = {6, 10},
                   .gap = {6, 17},
                   .sites = {{FrozenPond, {11, 6}, Only(0, 3)},
                             {Igloo, {4.6f, 5.4f}, Only(2, 4)},
                             {Lodge, {11, 9}},
                             {Snowman, {1.6f, 1.6f}},
                             {Cabin, {9.5f, 6}},
                             {PisteSign, {1, 1}},
                             {Snowcat, {6, 3}},
                             {Cabin, {9.5f, 6}},
                             {LogPile, {2, 2.2f}}}},
                  {.depth = {30, 56},
                   .gap = {20, 60},
                   .sites = {{SkiJump, {25, 5}, Only(1)},
                             {Observatory, {9, 9}, Only(2, 3)},
                             {Chapel, {12, 6}, Only(0, 2, 4)},
                             {Cabin, {9.5f, 6}},
                             {Lodge, {11, 9}}}}},
        // Model, how many in 100 m, depth, scale, radius.
        .scatters = {{kFir, 24, {5.6f, 23}, {0.65f, 1.35f}, 1.2f, kInGroves},
                     {kFir, 8, {5.6f, 23}, {0.5f, 1}, 1.2f},
                     {SnowyRock, 9, {4.8f, 20}, {0.6f, 1.5f}, 1},
                     {IceCrystals, 5, {4.2f, 12}, {0.7f, 1.5f}, 0.5f},
                     {SnowDrift, 10, {4.4f, 16}, {0.7f, 1.5f}, 0.5f},
                     {In<Tuft, 0xA89A7C>, 18, {3.5f, 12}},
                     {kFir, 11, {-12, -4.6f}, {0.2f, 0.3f}, 1.2f},
                     {SnowyRock, 17, {-12, -4.2f}, {0.35f, 0.7f}, 1},
                     {IceCrystals, 9, {-12, -4}, {0.45f, 0.8f}, 0.5f},
                     {SnowDrift, 22, {-12, -3.6f}, {0.6f, 1.1f}, 0.5f},
                     {In<Tuft, 0xA89A7C>, 41, {-12, -3.4f}},
                     {Crag, 3, {36, 110}, {0.8f, 2}, 4},
                     {kFarFir, 68, {25, 84}, {0.8f, 1.5f}, 1, kInGroves},
                     {kFarFir, 32, {86, 200}, {1.5f, 2.3f}, 1, kInGroves},
                     {kFarFir, 25, {-84, -28}, {0.8f, 1.5f}, 1, kInGroves}},
        // Model, distance, radius, height, spacing.
        .skylines = {{SnowPeak, 350, {70, 110}, {40, 75}, 120},
                     {SnowPeak, 570, {120, 180}, {90, 150}, 180},
                     {SnowPeak, 850, {190, 270}, {160, 250}, 250}},
        .cloudsPerKilometre = 4,
        .weather = Drift(ParticleShape::Glow, 230, 0.2f, {0.8f, -2.4f, 0}, {kWhite}),
    };
}

}  // namespace Scenery
