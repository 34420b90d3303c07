/*
 * Describes a desert landscape as one Theme value. The functions in the inner namespace each build
 * one model, from mesas and cacti to wrecks and a ghost town, drawing variation from the Random
 * they are given. DesertTheme names them in tables that say where, how densely and at what size
 * they appear, and the models are built later from those tables. Models share a signature so that
 * they fit the tables, which is why many take a Random they ignore; those that also need a colour
 * get it through In.
 */
#include "content/scenery/Nature.h"
#include "content/scenery/Works.h"

namespace Scenery {
namespace {

constexpr Color kRedRock = Color::Hex(0xB5532F);
constexpr Color kPaleRock = Color::Hex(0xD98650);
constexpr Color kScree = Color::Hex(0xCF8A52);
constexpr Paint kBone = 0xF5ECD7;
constexpr Paint kOldWood = 0x9C7650;
constexpr Paint kRust = 0x96522F;
constexpr Paint kHollow = 0x2E211C;

// Roughly one unit high and wide, so it has to be scaled: Butte, Mine and the skylines supply real
// sizes. The profile pairs radius with height and starts at -0.1, which sinks the foot into uneven
// ground.
void Mesa(MeshBuilder& m, Random& random) {
    Landform(m, random,
             {{1.25f, -0.1f},
              {0.78f, 0.36f, kScree},
              {0.74f, 0.62f, kRedRock},
              {0.7f, 0.72f, kPaleRock},
              {0.66f, 1, kRedRock},
              {0, 1.02f, kPaleRock}},
             8, 0.015f);
}

void Butte(MeshBuilder& m, Random& random) {
    m.At({.scale = {7, random.Range(11, 17), 6}}, [&] { Mesa(m, random); });
}

void Hoodoo(MeshBuilder& m, Random& random) {
    Landform(m, random, {{1.7f, -0.6f}, {1.1f, 1.1f, kRedRock}, {0.95f, 2.3f, kPaleRock}, {0.55f, 3.9f, kRedRock}}, 6,
             0.08f);
    // The cap is 1.3 wide on a neck of 0.55 and reaches down to about 3.5, below the neck's top at
    // 3.9, so no gap shows however the rock is roughened.
    m.Use(kPaleRock).Rock({0, 4.2f, 0}, {1.3f, 0.7f, 1.15f}, AnySeed(random), 0.15f);
}

void StoneArch(MeshBuilder& m, Random& random) {
    std::vector<Vec3> path;
    std::vector<float> radii;
    // Adds one radius for every path point, as Tube needs them in pairs. The arch thins as it
    // rises: at the feet, where y is -0.1, the radius is about 3.05, and near the crown, where y
    // is about 0.9, it is about 1.55, each give or take 0.3.
    for (const Vec2 point : Arc({0, -0.1f}, 1, 0, 180, 7)) {
        path.emplace_back(point.x * 8, point.y * 11, random.Range(-0.4f, 0.4f));
        radii.push_back(2.9f - point.y * 1.5f + random.Range(-0.3f, 0.3f));
    }
    // Ignores the tube's own colour and bands the stone by height alone, repeating about every 7 m
    // (2 pi / 0.9).
    const auto strata = [](Vec3 at, Color) { return Lerp(kRedRock, kPaleRock, 0.4f + 0.5f * std::sin(at.y * 0.9f)); };
    m.Tinted(strata, [&] { m.Tube(path, radii, 5); });
}

void Saguaro(MeshBuilder& m, Random& random, Color green) {
    const float height = random.Range(3.2f, 4.4f);
    m.Use(green).Lathe(Vec3(0), kUp, {{0.3f, -0.4f}, {0.36f, height - 0.4f}, {0.22f, height - 0.1f}, {0, height}}, 6);
    for (const float side : {1.0f, -1.0f}) {
        // An arm rises at least 1 m above its root, which keeps its top above the elbow at y +
        // 0.35; a smaller minimum could fold the tube back on itself.
        const float y = random.Range(1.1f, 2), top = y + random.Range(1, 1.5f);
        m.Tube({{0, y, 0},
                {side * 0.7f, y, 0},
                {side * 0.95f, y + 0.35f, 0},
                {side * 0.95f, top, 0},
                {side * 0.95f, top + 0.18f, 0}},
               {0.2f, 0.22f, 0.23f, 0.23f, 0.08f}, 5);
    }
}

void BarrelCactus(MeshBuilder& m, Random&, Color green) {
    m.Use(green).Lathe(Vec3(0), kUp, {{0.25f, -0.1f}, {0.38f, 0.28f}, {0.25f, 0.58f}, {0, 0.64f}}, 7);
    m.Use(0xF08AA8).Lathe({0, 0.6f, 0}, kUp, {{0, 0}, {0.14f, 0.14f}, {0, 0.12f}}, 5);
}

void Skull(MeshBuilder& m, Random&) {
    m.Use(kBone)
        .Beam({0, 0.3f, -0.2f}, {0, 0.2f, 0.15f}, {0.5f, 0.34f}, 0.08f)
        .Beam({0, 0.2f, 0.1f}, {0, 0.06f, 0.55f}, {0.28f, 0.2f});
    m.Mirrored(Axis::X, [&] {
        m.Tube({{0.2f, 0.34f, -0.15f}, {0.58f, 0.36f, -0.15f}, {0.72f, 0.7f, -0.1f}}, {0.08f, 0.06f, 0.01f}, 3);
        m.Use(kHollow).Disc({0.13f, 0.4f, 0.05f}, {0, 1, 0.3f}, 0.075f, 5);
    });
}

void Skeleton(MeshBuilder& m, Random& random) {
    m.Use(kBone).Tube({{-3.2f, 0.7f, 0}, {-1.6f, 2.5f, 0}, {0.6f, 2.5f, 0}, {2.8f, 1.3f, 0}, {4.8f, 0, 0.6f}},
                      {0.18f, 0.22f, 0.22f, 0.16f, 0.05f}, 4);
    for (int rib = 0; rib < 5; ++rib) {
        // Follows the spine drawn above: level at 2.5 up to x = 0.6, then falling by about 0.55
        // per metre. The last rib, at x = 1.6, hangs from 1.95. Reshape the spine and this line
        // has to change as well.
        const float x = rib * 0.8f - 1.6f, top = 2.5f - std::max(0.0f, x - 0.6f) * 0.55f;
        m.Mirrored(Axis::Z, [&] {
            m.Tube({{x, top, 0}, {x, top * 0.85f, 0.9f}, {x + 0.1f, top * 0.42f, 1.35f}, {x + 0.2f, -0.1f, 1.1f}},
                   {0.13f, 0.14f, 0.12f, 0.06f}, 3);
        });
    }
    m.At({{-3.7f, 0, 0.2f}, {0, -40, 0}, Vec3(2.6f)}, [&] { Skull(m, random); });
}

void MineCart(MeshBuilder& m, Random& random) {
    m.Use(kRust).Taper({0, 0.4f, 0}, {1.2f, 0.8f}, {1.6f, 1.1f}, 0.8f);
    // Centred on the cart's rim at 1.2, so the upper half of the ore heaps out above it.
    m.Use(0xD9AE4A).Rock({0, 1.2f, 0}, {0.68f, 0.35f, 0.45f}, AnySeed(random));
    m.Mirrored(Axis::X, [&] { Axle(m, 0.42f, 0.24f, 1, kRust); });
}

void Mine(MeshBuilder& m, Random& random) {
    m.At({{0, 0, -1.4f}, Vec3(0), {5.6f, 6, 3}}, [&] { Mesa(m, random); });
    // The dark mouth ends at z = 2.5, the side timbers at 2.7 and the lintel at 2.8, so the frame
    // stands proud of the opening. The timbers also overlap its edges by 5 cm, which hides the
    // seam.
    Block(m, kHollow, {0, 0, 1}, {2.8f, 3, 3});
    m.Mirrored(Axis::X, [&] { Block(m, kOldWood, {1.55f, 0, 1.2f}, {0.4f, 3.1f, 3}); });
    Block(m, kOldWood, {0, 3, 1.3f}, {4.1f, 0.42f, 3});
    Signboard(m, "GOLD MINE", {0, 3.95f, 2.6f}, {3.6f, 0.85f}, kDarkTimber, kBone);
    m.Use(kLamplight).Box({1.15f, 2.5f, 2.7f}, Vec3(0.26f));
    m.At({{3.4f, 0, 3.2f}, {0, 12, 0}}, [&] { MineCart(m, random); });
}

void Headframe(MeshBuilder& m, Random&) {
    LatticeTower(m.Use(kDarkTimber), 3.6f, 1.8f, 8, 3, 0.2f);
    m.Mirrored(Axis::Z, [&] { Rod(m, {0.9f, 8, 0.9f}, {4.6f, 0, 1.4f}, 0.18f); });
    Block(m, kOldWood, {0, 8, 0}, {2.8f, 0.2f, 2.6f});
    m.At({{-3.6f, 0, 0}}, [&] {
        GabledHouse(m, {{3, 2.4f, 3.4f}, 1, kOldWood, kRust, 0.3f, 0.1f});
        Door(m, {0, 0, 1.7f}, {1, 1.9f}, kHollow, kDarkTimber);
    });
}

// Built around the origin and apart from Headframe, because DesertTheme adds it as a separate part
// at height 9.3.
void WindingWheel(MeshBuilder& m, Random&) {
    m.Use(kIron).Torus(Vec3(0), kForward, 1.15f, 0.11f, 12, 3);
    m.Around(Axis::Z, 6, [&] { Rod(m, Vec3(0), {1.15f, 0, 0}, 0.06f); });
}

void WindPump(MeshBuilder& m, Random&) {
    LatticeTower(m.Use(kIron), 2.2f, 0.3f, 7, 4, 0.08f);
    // The shaft starts at {0, 7.2, 0.5}, and DesertTheme puts the fan 5 cm in front of that point.
    // Move one and the other must follow.
    m.Use(kRust)
        .Beam({0, 7.2f, 0.5f}, {0.9f, 7.2f, -1.2f}, {0.1f, 0.12f})
        .Beam({0.9f, 7.2f, -1.2f}, {1.5f, 7.2f, -2.2f}, {0.05f, 0.9f});
}

void WindPumpFan(MeshBuilder& m, Random&) {
    m.Use(0xCFC6B8).Around(Axis::Z, 10, [&] { m.Taper({0, 0.15f, 0}, {0.06f, 0.04f}, {0.55f, 0.04f}, 1.35f); });
}

/// A wooden house behind a tall false front, with a porch.
void Storefront(MeshBuilder& m, std::string_view name, Paint boards) {
    GabledHouse(m, {{6, 3.4f, 4.4f}, 1.3f, kOldWood, kRust, 0.15f, 0.1f});
    // The front is 6.4 m wide up to 4.7 and 4 m wide above. Everything on it is layered by depth:
    // boards to z = 2.45, grooves, door and windows at 2.47, the sign at 2.55.
    m.Use(boards).Extrude(
        {{-3.2f, 0}, {3.2f, 0}, {3.2f, 4.7f}, {2, 4.7f}, {2, 5.5f}, {-2, 5.5f}, {-2, 4.7f}, {-3.2f, 4.7f}}, Axis::Z,
        2.2f, 2.45f);
    // Ten grooves, from 0.45 to 4.5. An eleventh, at 4.95, would stick out on both sides of the
    // narrower top.
    m.Use(boards.Shade(0.82f)).Row(10, {0, 0.45f, 0}, [&] { m.Panel({0, 0.45f, 2.47f}, {6.4f, 0.05f}); });
    Signboard(m, name, {0, 4.4f, 2.55f}, {3.8f, 1}, kDarkTimber, kBone);
    Door(m, {0, 0.2f, 2.47f}, {1.2f, 2.1f}, kHollow, kBone);
    Block(m, kOldWood, {0, 0, 3.1f}, {6.6f, 0.22f, 1.4f});
    m.Use(kRust).Beam({0, 3.3f, 2.4f}, {0, 2.85f, 3.9f}, {6.8f, 0.1f});
    m.Mirrored(Axis::X, [&] {
        Window(m, {1.95f, 1.6f, 2.47f}, {1.1f, 1.2f}, kBone, kGlass.Shade(0.6f));
        // The posts are 2.9 high because the sloping porch roof has come down to about that height
        // at z = 3.65.
        Block(m, kDarkTimber, {3.1f, 0, 3.65f}, {0.16f, 2.9f, 0.16f});
    });
}

void GhostTown(MeshBuilder& m, Random& random) {
    m.At({{3.6f, 0, -0.7f}}, [&] { Storefront(m, "SALOON", 0xB9824F); });
    // Scaled to 0.88, this house ends near x = -0.6 while the saloon's porch begins at 0.2, which
    // leaves a narrow alley.
    m.At({{-3.6f, 0, -0.4f}, Vec3(0), Vec3(0.88f)},
         [&] { Storefront(m, random.Chance(0.5f) ? "BANK" : "HOTEL", 0x7F9C94); });
}

void SpokedWheel(MeshBuilder& m, Vec3 centre, float radius) {
    m.At({centre}, [&] {
        m.Torus(Vec3(0), kForward, radius, 0.08f, 10, 3);
        // Each rod spans the full diameter, so three of them make six spokes.
        m.Around(Axis::Z, 3, [&] { Rod(m, {-radius, 0, 0}, {radius, 0, 0}, 0.045f); });
    });
}

void CoveredWagon(MeshBuilder& m, Random&) {
    Block(m, kOldWood, {0, 0.8f, 0}, {3.8f, 0.7f, 1.6f});
    // The arc covers 236 degrees, so the canvas curves back in below its centre. Its edges come
    // down to about 1.45, just inside the wagon box, whose top is at 1.5.
    m.Use(kBone).Extrude(Arc({0, 1.9f}, 0.95f, -28, 208, 7), Axis::X, -1.5f, 1.8f);
    m.Use(kHollow).Disc({1.83f, 1.95f, 0}, kRight, 0.5f, 7);
    Rod(m.Use(kDarkTimber), {-1.9f, 0.9f, 0}, {-3.4f, 0, 0.3f}, 0.07f);
    m.Mirrored(Axis::Z, [&] {
        // Each wheel's centre is as high as its radius, so both sizes rest on the ground.
        SpokedWheel(m, {1.1f, 0.75f, 0.92f}, 0.75f);
        SpokedWheel(m, {-1.2f, 0.58f, 0.92f}, 0.58f);
    });
}

void DerelictEngine(MeshBuilder& m, Random&) {
    m.At({{0, -0.2f, 0}, {-6, 0, 3}}, [&] {
        m.Use(kRust).Cylinder({-3.2f, 2, 0}, {1.4f, 2, 0}, 0.95f, 9);
        Block(m, 0x5F7F7A, {2.4f, 1, 0}, {2.2f, 2.6f, 2.2f});
        // Slightly deeper than the cab, 2.26 against 2.2, so one dark block shows as a window on
        // both sides.
        Block(m, kHollow, {2.4f, 2.4f, 0}, {1.3f, 0.85f, 2.26f});
        Block(m, kIron, {2.4f, 3.6f, 0}, {2.8f, 0.18f, 2.5f});
        m.Lathe({-2.4f, 2.7f, 0}, kUp, {{0.28f, 0}, {0.3f, 0.7f}, {0.65f, 1.4f}, {0, 1.4f}}, 7);
        m.Taper({-3.7f, 0.3f, 0}, {1.5f, 2}, {0.2f, 1.6f}, 0.9f, {0.6f, 0}).Box({0, 0.95f, 0}, {6.8f, 0.3f, 1.7f});
        m.Row(3, {1.8f, 0, 0}, [&] { SpokedWheel(m, {-1.5f, 0.85f, 1}, 0.8f); });
    });
}

void RailwayTank(MeshBuilder& m, Random&) {
    WaterTower(m, kDarkTimber, kOldWood, kRust);
}

void WreckedCar(MeshBuilder& m, Random& random) {
    const Color paint = AnyOf(random, {0x6F9C9A, 0xB98A4A, 0x7F8FA8});
    // Keeps some of the paint: the share of rust swings around 0.45 with position, which gives
    // slanting streaks. The axle is drawn outside Tinted and stays plain rust.
    const auto rusted = [](Vec3 at, Color own) {
        return Lerp(own, kRust.color, 0.45f + 0.5f * std::sin(at.x * 2 + at.y * 4));
    };
    m.At({{0, -0.25f, 0}, {6, 0, 7}}, [&] {
        m.Tinted(rusted, [&] { CarBody(m, paint, kHollow); });
        Axle(m, 1.3f, 0.38f, 1.8f, kRust);
    });
}

void WreckedPlane(MeshBuilder& m, Random&) {
    m.At({{0, 1.1f, 0}, {10, 12, 15}}, [&] {
        m.Use(0xBFC2BE).Lathe({-5, 0, 0}, kRight,
                              {{0, 0}, {0.8f, 0.7f}, {1.1f, 2.4f}, {1, 5.5f}, {0.3f, 10}, {0, 10.1f}}, 8);
        // A single wing, whose zigzag far edge is the torn end.
        m.Extrude({{-2.2f, 0}, {0.4f, 0}, {0, 3}, {-0.6f, 2.4f}, {-1.2f, 3.2f}, {-1.8f, 2.8f}}, Axis::Y, -0.4f, -0.2f);
        m.Box({4.4f, 0.15f, 0}, {1.1f, 0.1f, 3.4f});
        m.Use(0x4F8F96).Extrude({{3.2f, 0.3f}, {5, 0.2f}, {5.2f, 2.3f}, {4.5f, 2.3f}}, Axis::Z, -0.08f, 0.08f);
        m.Use(kHollow).Box({-3.5f, 0.62f, 0}, {1, 0.45f, 1.2f});
        m.Row(4, {0.8f, 0, 0}, [&] { m.Disc({-2, 0.2f, 1.04f}, kForward, 0.19f, 6); });
    });
}

void WarningSign(MeshBuilder& m, Random& random) {
    const char* const texts[] = {"DEAD VALLEY", "NO WATER", "TURN BACK"};
    m.At({.euler = {0, 0, random.Range(-7, 7)}}, [&] {
        m.Mirrored(Axis::X, [&] { Block(m, kDarkTimber, {1.1f, -0.3f, 0}, {0.16f, 2.8f, 0.16f}); });
        Signboard(m, texts[random.Index(std::size(texts))], {0, 2, 0.15f}, {3.4f, 0.9f}, kOldWood, kBone);
    });
}

void BrokenFence(MeshBuilder& m, Vec3 to, Random& random) {
    // Each call builds one post and perhaps the rail to the next post at `to`. A rail is missing
    // in 20% of cases; of the rest, 30% have their far end on the ground. That makes 56% whole and
    // 24% fallen.
    m.Use(kOldWood).Beam({0, -0.3f, 0}, {random.Range(-0.2f, 0.2f), 1.2f, random.Range(-0.1f, 0.1f)}, {0.15f, 0.15f});
    if (random.Chance(0.8f)) m.Beam(kUp * 0.85f, to + kUp * (random.Chance(0.3f) ? 0.05f : 0.85f), {0.06f, 0.15f});
}

}  // namespace

Theme DesertTheme() {
    constexpr Model kCactus = In<Saguaro, 0x5E9450, 0x6FA05A>;
    constexpr Model kDryGrass = In<Tuft, 0xB99A52, 0x9C9A55>;
    constexpr Model kRock = In<Boulder, 0xB9633C, 0xCB7F4E>;
    constexpr Model kStone = In<Pebble, 0xB9633C, 0xC99A62>;
    // Named here because both lanes use them, the near one and the far one. The last entry of each
    // is the separate part that sits on top: the fan or the wheel.
    const Site windPump{WindPump, {2.4f, 2.4f}, {}, {WindPumpFan, {0, 7.2f, 0.55f}, 110}};
    const Site headframe{Headframe, {10, 4}, {}, {WindingWheel, {0, 9.3f, 0}, 40}};
    // Designated initialisers must follow the order in which Theme declares its fields, so new
    // entries cannot be put just anywhere.
    return {
        // Sky, horizon, sun, its height and heading, haze.
        .hours = {{{0xD9653B, 0xFFE0A3, 0xFFF2DC, 35, 138, 460},
                   {0x4A9BD4, 0xFBE6BE, 0xFFF0D2, 48, 218, 520},
                   {0xD98A4A, 0xF7D9A0, 0xFFF0D8, 42, 142, 400},
                   {0xB8486A, 0xFFC486, 0xFFE4C8, 31, 132, 460},
                   {0x5C3C8C, 0xFFA870, 0xFFDAC0, 30, 128, 460}}},
        .terrain = {.hills = 6,
                    .roughness = 0.28f,
                    .patch = Color::Hex(0xD49A58),
                    .plot = Color::Hex(0xDDAA63),
                    .ravineFloor = Color::Hex(0x5A2C20),
                    .fields = {Color::Hex(0xEDC682), Color::Hex(0xCC8850)}},
        // Model, depth, span, cover.
        .runs = {{BrokenFence, 3.8f, 3, 0.35f}, {PowerLine, 22, 24, 1, 0, Only(1, 3)}},
        .lanes = {{.depth = {5.6f, 9},
                   .gap = {5, 15},
                   .sites = {{DerelictEngine, {9, 3}, Only(4)},
                             {GhostTown, {14, 7}, Only(0, 2, 4)},
                             {CoveredWagon, {6, 2.4f}, Only(0, 2, 3)},
                             {Mine, {12, 9}},
                             {WarningSign, {2.6f, 0.6f}},
                             {Skeleton, {10, 3}},
                             windPump,
                             {WreckedPlane, {10, 5}, Only(1, 3)},
                             headframe,
                             {RailwayTank, {4.5f, 4.5f}, Only(2, 4)}}},
                  {.depth = {30, 60}, .gap = {30, 70}, .sites = {{StoneArch, {14, 3}}, headframe, windPump}}},
        // Model, how many in 100 m, depth, scale, radius.
        .scatters = {{kCactus, 13, {5, 23}, {0.7f, 1.25f}, 0.8f},
                     {Hoodoo, 4, {10, 23}, {0.8f, 1.5f}, 1.6f},
                     {WreckedCar, 1.6f, {6, 14}, {1, 1}, 2.2f},
                     {In<DeadTree, 0x7A5A42>, 3, {5, 20}, {0.8f, 1.2f}, 0.8f},
                     {kRock, 13, {4.8f, 23}, {0.5f, 1.5f}, 1},
                     {In<BarrelCactus, 0x6FA05A>, 9, {3.8f, 13}, {0.8f, 1.4f}, 0.4f},
                     {kDryGrass, 34, {3.4f, 14}},
                     {kStone, 26, {3.4f, 14}},
                     {kRock, 17, {-12, -4}, {0.35f, 0.8f}, 1},
                     {In<BarrelCactus, 0x6FA05A>, 17, {-12, -3.8f}, {0.8f, 1.3f}, 0.4f},
                     {Skull, 5, {-12, -4}, {0.9f, 1.2f}, 0.5f},
                     {kDryGrass, 68, {-12, -3.3f}},
                     {kStone, 64, {-12, -3.3f}},
                     {Butte, 2.2f, {50, 170}, {0.7f, 1.8f}, 5},
                     {Hoodoo, 4, {26, 84}, {1, 2}, 1.6f, kInGroves},
                     {kCactus, 8, {25, 75}, {0.9f, 1.4f}, 0.8f},
                     {kRock, 8, {25, 84}, {1, 2.4f}, 1},
                     {Butte, 1.5f, {-140, -50}, {0.7f, 1.6f}, 5}},
        // Model, distance, radius, height, spacing.
        .skylines = {{Mesa, 330, {35, 80}, {32, 58}, 170},
                     {Mesa, 560, {70, 150}, {55, 95}, 220},
                     {Mesa, 850, {170, 280}, {70, 125}, 290}},
        .cloudsPerKilometre = 3,
        .weather = Drift(ParticleShape::Glow, 45, 0.11f, {5, 0.2f, 0}, {Color::Hex(0xFFE9BE)}),
    };
}

}  // namespace Scenery
