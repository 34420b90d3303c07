/*
 * Builds the models of a harbour and the tables that say where they stand. The functions draw into
 * a mesh about their own origin, with the ground or the water at y = 0, and share a few parts: one
 * container serves stacks, lorry and gantry, and one hull serves the ship, tug, yacht and dinghy.
 * The theme at the end refers to these functions by name, beside footprints and depths that have
 * to agree with what they draw.
 */
#include "content/scenery/Nature.h"
#include "content/scenery/Works.h"

namespace Scenery {
namespace {

// Length, height and width. The spacing of the stacks, the gantry's hoist and the harbour crane's
// cable are set to suit these numbers.
const Vec3 kContainerSize{6, 2.5f, 2.4f};
constexpr Paint kOchre = 0xDE9F3C;
constexpr Paint kHarbourBlue = 0x2F6FA0;
constexpr Paint kRust = 0xB0563F;

Color CargoColor(Random& random) {
    return AnyOf(random, {0xB8573F, 0x2F76A8, 0x3E9486, 0xD99A3E, 0xD8D2C4, 0x6C5C9C});
}

void Container(MeshBuilder& m, Random& random, Vec3 base) {
    const char* const lines[] = {"ZORV", "LOVA", "CARGO"};
    const Color color = CargoColor(random);
    // Built 5 cm smaller than the nominal size, so neighbours show a gap. The front then lies at z
    // = 1.175, and the ribs at 1.2 and the lettering at 1.24 stand just clear of it.
    Block(m, color, base, kContainerSize - 0.05f);
    m.Use(color.Shade(0.78f)).Row(11, {0.52f, 0, 0}, [&] { m.Panel(base + Vec3(-2.6f, 1.22f, 1.2f), {0.18f, 2.1f}); });
    m.Row(2, {0, 0, 1.1f}, [&] { m.Panel(base + Vec3(3, 1.22f, -0.55f), {0.95f, 2.1f}, kRight); });
    if (random.Chance(0.4f)) m.Use(kWhitewash).Text(lines[random.Index(3)], base + Vec3(0, 1.3f, 1.24f), 0.85f);
}

void ContainerStack(MeshBuilder& m, Random& random) {
    for (const Vec2 spot : {Vec2(-3.1f, 1.3f), Vec2(3.1f, 1.3f), Vec2(-3.1f, -1.3f), Vec2(3.1f, -1.3f)}) {
        // The rear spots get 1 to 3 tiers, the front left 1 or 2 and the front right 0 or 1, so
        // the taller stacks tend to stand behind and one front corner may stay open.
        const int height = random.Index(2) + (spot.y < 0 ? 1 + random.Index(2) : spot.x < 0);
        for (int tier = 0; tier < height; ++tier) {
            // Tiers are 2.46 apart for containers 2.45 high. Shifted by up to 0.1 from ±3.1, two
            // facing ends still keep 5 cm between their walls.
            Container(m, random, {spot.x + random.Range(-0.1f, 0.1f), tier * 2.46f, spot.y});
        }
    }
}

void Warehouse(MeshBuilder& m, Random& random) {
    const Color walls = AnyOf(random, {0xA9604A, 0x6F8FA3, 0xC2B08E});
    GabledHouse(m, {{11, 4.4f, 7}, 2, walls, 0x4C5568, 0.35f});
    m.Use(walls.Shade(0.85f)).Row(12, {0.92f, 0, 0}, [&] { m.Panel({-5.06f, 2.2f, 3.52f}, {0.14f, 4.4f}); });
    Door(m, {0, 0, 3.52f}, {4, 3.3f}, 0x55657A, kConcrete);
    m.Use(kIron).Row(6, {0, 0.5f, 0}, [&] { m.Panel({0, 0.45f, 3.64f}, {4, 0.06f}); });
    m.Mirrored(Axis::X, [&] { Window(m, {3.8f, 2.6f, 3.52f}, {1.6f, 1.1f}, kIron, kLamplight); });
    Signboard(m, random.Chance(0.5f) ? "LOVA PORT" : "DOCK 7", {0, 4.4f, 3.6f}, {4.8f, 1}, kHarbourBlue, kWhitewash);
}

/// A portal on four legs, with a container on its hoist.
void GantryCrane(MeshBuilder& m, Random& random) {
    const Paint paint = random.Chance(0.5f) ? kOchre : kHarbourBlue;
    m.Mirrored(Axis::X, [&] {
        Block(m, kIron, {5.4f, 0, 0}, {0.9f, 0.8f, 5.4f});
        m.Use(paint).Mirrored(Axis::Z, [&] { m.Beam({5.4f, 0.8f, 2.2f}, {5.4f, 8.4f, 1}, {0.55f, 0.55f}); });
        m.Box({5.4f, 4.2f, 0}, {0.4f, 0.4f, 3.4f});
    });
    m.Use(paint).Mirrored(Axis::Z, [&] { m.Box({0, 8.6f, 1}, {13.4f, 0.9f, 0.5f}); });
    m.Use(kWhitewash).Text("LOVA PORT", {0, 8.6f, 1.29f}, 0.6f);
    // One random x moves the trolley, ropes, spreader and load together. At 1.5 the load ends near
    // 4.5, clear of the legs, whose inner side is near 5.1.
    const float x = random.Range(-1.5f, 1.5f);
    Block(m, kWhitewash, {x, 9.05f, 0}, {2.6f, 1, 2.4f});
    m.Use(kIron).Row(2, {2, 0, 0}, [&] { Rod(m, {x - 1, 9, 0}, {x - 1, 6.4f, 0}, 0.05f); });
    Block(m, kOchre, {x, 6.2f, 0}, {5.6f, 0.25f, 1.6f});
    // The container's top, 3.75 + 2.45, meets the spreader at 6.2. Its bottom stays 1.3 above the
    // one that stands on the ground.
    Container(m, random, {x, 3.75f, 0});
    Container(m, random, {-1.4f, 0, 0.4f});
}

/// A tall crane with a raised jib, on a pier of its own.
void HarbourCrane(MeshBuilder& m, Random& random) {
    // The pier reaches from −1 to 2, so its foot stays under water and its top is the y = 2 on
    // which the containers and the crane stand.
    Block(m, kConcrete.Shade(0.8f), {0, -1, 0}, {22, 3, 9});
    m.Row(2, {6.2f, 0, 0}, [&] { Block(m, CargoColor(random), {1.5f, 2, 2}, kContainerSize); });
    // The jib is built towards −x. A turn of 15 degrees leaves it reaching out past the pier's
    // end, and 165 swings it back over the pier.
    m.At({{-6, 2, 0}, {0, random.Chance(0.5f) ? 15 : 165, 0}}, [&] {
        const Paint paint = random.Chance(0.6f) ? kRust : kOchre;
        LatticeTower(m.Use(paint), 5, 2.4f, 11, 3, 0.3f);
        Block(m, kWhitewash, {0.6f, 11, 0}, {5.4f, 2.6f, 3});
        Block(m, kLamplight, {-1.5f, 12.2f, 0}, {1.3f, 0.9f, 3.1f});
        m.Use(paint).Beam({-1.5f, 12, 0}, {-15, 22, 0}, {0.8f, 0.9f}).Beam({1.5f, 13.6f, 0}, {1, 19, 0}, {0.5f, 0.5f});
        m.Use(kIron);
        Rod(m, {1, 19, 0}, {-15, 22, 0}, 0.1f);
        Rod(m, {-15, 22, 0}, {-15, 12, 0}, 0.1f);
        // Its top, 9.5 + 2.5, is the 12 at which the cable ends.
        Block(m, CargoColor(random), {-15, 9.5f, 0}, kContainerSize);
    });
}

void ContainerLorry(MeshBuilder& m, Random& random) {
    Lorry(m, CargoColor(random));
    Container(m, random, {1.8f, 1.25f, 0});
}

void Forklift(MeshBuilder& m, Random& random) {
    Block(m, kOchre, {0.9f, 0.3f, 0}, {2, 0.9f, 1.2f}, 0.12f);
    Block(m, kIron, {0.7f, 2.2f, 0}, {1.3f, 0.08f, 1.2f});
    m.Mirrored(Axis::Z, [&] {
        m.Row(2, {1.1f, 0, 0}, [&] { Rod(m, {0.15f, 1.1f, 0.52f}, {0.15f, 2.2f, 0.52f}, 0.05f); });
        m.Box({-0.2f, 1.35f, 0.35f}, {0.14f, 2.5f, 0.12f}).Box({-0.9f, 0.5f, 0.35f}, {1.4f, 0.06f, 0.14f});
    });
    for (const float x : {0.3f, 1.5f}) Axle(m, x, 0.35f, 1.36f);
    // A single colour still goes through AnyOf for its random shade. The crate rests at 0.54, just
    // above the forks, whose top is at 0.53.
    Block(m, AnyOf(random, {0xB98A55}), {-0.95f, 0.54f, 0}, Vec3(1.1f), 0.05f);
}

/// Bow towards −x, afloat at y = 0.
void Hull(MeshBuilder& m, Vec3 size, Paint paint) {
    // One outline of nine points, with `y` as a share of the hull's height and `scale` narrowing
    // it. Each ring has the same points in the same order, so that a loft can join them one to
    // one.
    const auto deck = [&](float y, float scale) {
        std::vector<Vec3> ring;
        for (const Vec2 p :
             {Vec2(-0.5f, 0), Vec2(-0.33f, 0.42f), Vec2(-0.15f, 0.5f), Vec2(0.44f, 0.5f), Vec2(0.5f, 0.3f),
              Vec2(0.5f, -0.3f), Vec2(0.44f, -0.5f), Vec2(-0.15f, -0.5f), Vec2(-0.33f, -0.42f)}) {
            ring.emplace_back(p.x * size.x * scale, y * size.y, p.y * size.z * scale);
        }
        return ring;
    };
    // The lowest ring lies a tenth of the height below the water: 0.55 for a hull of 5.5.
    // Neighbouring lofts repeat the ring they share, so the colours meet without a gap. The last
    // one ends at `size.y`, the height on which the callers build.
    m.Use(0x9C4638).Loft({deck(-0.1f, 0.88f), deck(0.22f, 0.91f)});
    m.Use(paint).Loft({deck(0.22f, 0.91f), deck(0.9f, 0.99f)});
    m.Use(kWhitewash).Loft({deck(0.9f, 0.99f), deck(1, 1)});
}

void CargoShip(MeshBuilder& m, Random& random) {
    Hull(m, {58, 5.5f, 11}, AnyOf(random, {0x263C5C, 0x2D5F63, 0x3A3F4C}));
    m.Use(kWhitewash).Text("LOVA STAR", {2, 3.3f, 5.6f}, 1.5f);
    for (int bay = 0; bay < 6; ++bay) {
        // The draw gives the top tier, counted down to 0, so a bay has 1 to 3 tiers. One block
        // stands for a whole row across the ship.
        for (int tier = random.Index(3); tier >= 0; --tier) {
            Block(m, CargoColor(random), {-17 + bay * 6.2f, 5.5f + tier * 2.5f, 0}, {5.9f, 2.42f, 8.6f});
        }
    }
    Block(m, kWhitewash, {21.5f, 5.5f, 0}, {6.5f, 8, 9});
    Block(m, kWhitewash, {21, 13.5f, 0}, {5.5f, 2.2f, 11});
    // The glass is wider than the bridge but shorter, and set 0.2 further forward, so it shows 0.1
    // proud at the front and on both sides and stays hidden at the back.
    Block(m, kGlass, {20.8f, 14.3f, 0}, {5.3f, 0.9f, 11.2f});
    m.Use(kLamplight).Row(3, {0, 2.2f, 0}, [&] {
        m.Row(3, {1.9f, 0, 0}, [&] { m.Panel({19.6f, 7.4f, 4.6f}, {1, 0.8f}); });
    });
    m.Use(kOchre).Cone({26, 5.5f, 0}, {26.5f, 16.5f, 0}, 1.5f, 1.2f, 6);
    Rod(m.Use(kWhitewash), {-24, 5.5f, 0}, {-24, 13, 0}, 0.22f);
}

void Tug(MeshBuilder& m, Random& random) {
    Hull(m, {11, 1.7f, 4}, AnyOf(random, {0x2F6FA0, 0x2F7A68, 0x39404E}));
    Block(m, kWhitewash, {0, 1.7f, 0}, {4.6f, 1.4f, 2.6f});
    Block(m, kWhitewash, {-0.9f, 3.1f, 0}, {2.3f, 1.4f, 2.2f});
    Block(m, kLamplight, {-1, 3.6f, 0}, {2.2f, 0.55f, 2.26f});
    Block(m, kRust, {-0.9f, 4.5f, 0}, {2.8f, 0.16f, 2.6f});
    m.Use(kOchre).Cylinder({1.3f, 3.1f, 0}, {1.45f, 5.2f, 0}, 0.5f, 6);
    m.Use(kRubber).Row(4, {1.7f, 0, 0}, [&] { m.Disc({-1.4f, 1.1f, 2.02f}, kForward, 0.4f, 8); });
}

void Yacht(MeshBuilder& m, Random& random) {
    Hull(m, {8, 1, 2.4f}, kWhitewash);
    Rod(m.Use(kDarkTimber), {-0.6f, 1, 0}, {-0.6f, 10, 0}, 0.1f);
    // The bow is at −x, so this sail is set behind the mast and the next one before it.
    m.Use(kWhitewash.Glowing(0.4f)).Extrude({{-0.4f, 1.8f}, {3.5f, 1.8f}, {-0.4f, 9.8f}}, Axis::Z, -0.03f, 0.03f);
    m.Use(CargoColor(random)).Extrude({{-0.8f, 1.6f}, {-3.8f, 1.3f}, {-0.8f, 8.8f}}, Axis::Z, -0.03f, 0.03f);
}

void Lighthouse(MeshBuilder& m, Random& random) {
    const Color rock = Color::Hex(0x77727E);
    Landform(m, random, {{10, -0.5f}, {7, 2.6f, rock}, {4.5f, 3.4f, rock}, {0, 3.5f, Color::Hex(0x7F9468)}}, 8, 0.12f);
    // Each band narrows by 0.2 to the radius at which the next begins: 2.5 to 2.3, then 2.3 to
    // 2.1. Five bands of 2.8 on a base at 3 end at 17, where the gallery starts.
    for (int band = 0; band < 5; ++band) {
        const float radius = 2.5f - band * 0.2f;
        m.Use(band % 2 ? Paint(0xC4503F) : kWhitewash)
            .Lathe({0, 3 + band * 2.8f, 0}, kUp, {{radius, 0}, {radius - 0.2f, 2.8f}}, 10);
    }
    m.Use(kIron).Cylinder({0, 17, 0}, {0, 17.5f, 0}, 2.3f, 10);
    m.Use(kLamplight).Cylinder({0, 17.5f, 0}, {0, 19.4f, 0}, 1.2f, 8);
    m.Use(0xC4503F).Cone({0, 19.4f, 0}, {0, 21.2f, 0}, 1.8f, 0, 8);
    m.At({{3.6f, 3, 1}}, [&] { LongHouse(m, {{4, 2.4f, 3}, 1.2f, kWhitewash, kRust, 0.3f}); });
}

void FunfairPier(MeshBuilder& m, Random&) {
    Block(m, kTimber, {0, 1.6f, 0}, {28, 0.5f, 8});
    m.Use(kDarkTimber).Row(8, {3.8f, 0, 0}, [&] { Rod(m, {-13.3f, 0, 3.6f}, {-13.3f, 1.6f, 3.6f}, 0.35f); });
    // The frame's peak at 12.5 is the height given to BigWheel in the site list, so the two must
    // change together.
    m.Use(kWhitewash).Mirrored(Axis::X, [&] { m.Beam({4.5f, 2, -1}, {0, 12.5f, -1}, {0.5f, 0.5f}); });
    m.Mirrored(Axis::X, [&] {
        m.Use(kLamplight).Cylinder({10.5f, 2, 1}, {10.5f, 4.2f, 1}, 2, 8);
        m.Use(kRust).Cone({10.5f, 4.2f, 1}, {10.5f, 6.4f, 1}, 2.7f, 0, 8);
    });
}

void BigWheel(MeshBuilder& m, Random& random) {
    // Built about its hub at the origin. With the hub at 12.5, the lowest cabin reaches down to
    // about 2.55, above the pier's deck at 2.1.
    m.Use(kWhitewash).Torus(Vec3(0), kForward, 9, 0.22f, 12, 3).Torus(Vec3(0), kForward, 6, 0.15f, 12, 3);
    m.Use(kLamplight).Disc({0, 0, 0.3f}, kForward, 0.9f, 8);
    m.Around(Axis::Z, 12, [&] {
        Rod(m, Vec3(0), {9, 0, 0}, 0.13f);
        m.Use(Paint(CargoColor(random)).Glowing(0.6f)).Cylinder({9, 0, -0.5f}, {9, 0, 0.6f}, 0.95f, 7);
    });
}

void SuspensionBridge(MeshBuilder& m, Random&) {
    constexpr float kDeck = 11, kTop = 36, kTower = 40;
    Block(m, kIron, {0, kDeck, 0}, {170, 1.6f, 7});
    m.Mirrored(Axis::X, [&] {
        Block(m, kConcrete, {84, 0, 0}, {9, kDeck + 3, 9});
        m.Mirrored(Axis::Z, [&] { Block(m, kRust, {kTower, 0, 3.5f}, {2.2f, kTop + 1, 1.6f}); });
        m.Use(kRust).Row(2, kUp * -11.0f, [&] { m.Box({kTower, kTop - 1, 0}, {1.6f, 2, 7}); });
        Wire(m, {kTower, kTop, 3.5f}, {84, kDeck + 3, 3.5f}, 4, 0.5f);
        // The sag of 5.5 is a quarter of the 22 m rise from mid-span to tower, as in the parabola
        // that sets the hangers' tops.
        Wire(m, {kTower, kTop, 3.5f}, {0, kDeck + 3, 3.5f}, 5.5f, 0.5f);
        for (float x = 8; x < kTower; x += 8) {
            // The top follows the cable: at x = 8 it is 14 + 22 × 0.04 = 14.9, and at 32 it is
            // 28.1. The loop leaves out x = 0, where mirroring would double the hanger, and the
            // tower itself.
            Rod(m, {x, kDeck, 3.5f}, {x, Lerp(kDeck + 3, kTop, x * x / (kTower * kTower)), 3.5f}, 0.22f);
        }
    });
}

void ControlTower(MeshBuilder& m, Random&) {
    Block(m, kWhitewash, Vec3(0), {6, 2.8f, 4});
    m.Row(3, {1.8f, 0, 0}, [&] { Window(m, {-1.8f, 1.5f, 2}, {1.1f, 1}, kHarbourBlue); });
    m.Use(kWhitewash).Lathe(Vec3(0), kUp, {{1.2f, 2.8f}, {0.9f, 6}, {1.7f, 6.8f}}, 8);
    // The glass starts at 1.6, inside the shaft's rim of 1.7, and has the same 8 sides so that the
    // facets line up.
    m.Use(kGlass).Cone({0, 6.8f, 0}, {0, 8, 0}, 1.6f, 1.9f, 8);
    m.Use(kHarbourBlue).Cone({0, 8, 0}, {0, 8.7f, 0}, 2.15f, 0, 8);
    Rod(m.Use(kIron), {0, 8.5f, 0}, {0, 10.2f, 0}, 0.06f);
    Signboard(m, "AIR CARGO", {0, 3.3f, 1.9f}, {4.6f, 0.8f}, kHarbourBlue, kWhitewash);
}

void Buoy(MeshBuilder& m, Random&, Color color) {
    // The arc ends at 90 degrees, on the axis, and so closes the top at 0.65. It starts 0.1 below
    // the water.
    m.Use(color).Lathe(Vec3(0), kUp, Arc({0, 0.15f}, 0.5f, -30, 90, 3), 8);
    m.Use(kWhitewash).Lathe(Vec3(0), kUp, {{0.53f, 0.2f}, {0.46f, 0.38f}}, 8);
    Rod(m.Use(kIron), {0, 0.6f, 0}, {0, 1.1f, 0}, 0.04f);
    Block(m, kLamplight, {0, 1.05f, 0}, Vec3(0.14f));
    m.Use(Paint(0x9CCBD6).Glowing(0.5f)).Disc({0, 0.03f, 0}, kUp, 0.78f, 8);
}

void Dinghy(MeshBuilder& m, Random& random) {
    Hull(m, {3, 0.5f, 1.25f}, CargoColor(random));
    m.Use(kDarkTimber).Panel({0.25f, 0.52f, 0}, {2, 0.85f}, kUp);
    m.Row(2, {0.9f, 0, 0}, [&] { Block(m, 0xC9A06A, {-0.2f, 0.5f, 0}, {0.25f, 0.06f, 1.1f}); });
}

void MooringPiles(MeshBuilder& m, Random& random) {
    m.Around(Axis::Y, 3, [&] {
        m.Use(kTimber).Cylinder({0.22f, -0.2f, 0}, {0.2f, random.Range(0.9f, 1.5f), 0}, 0.19f, 5);
    });
    m.Use(Paint(0x9CCBD6).Glowing(0.5f)).Disc({0, 0.03f, 0}, kUp, 0.62f, 8);
}

/// A crest of foam.
void Ripple(MeshBuilder& m, Random& random) {
    const float width = random.Range(0.5f, 1);
    m.Use(Paint(0x7FB9C9).Glowing(0.6f));
    m.Face({{-width, 0.04f, 0}, {0, 0.04f, 0.07f}, {width, 0.04f, 0}, {0, 0.04f, -0.07f}}, kUp);
}

// Draws one post and the chain as far as `to`, where the next piece can put its own post. The
// chain sags by 0.3 from 0.6, so its lowest point is 0.3 off the ground.
void ChainRail(MeshBuilder& m, Vec3 to, Random&) {
    m.Use(kIron).Lathe({0, -0.2f, 0}, kUp, {{0.17f, 0}, {0.12f, 0.85f}, {0.2f, 0.95f}, {0, 1.1f}}, 5);
    Wire(m, kUp * 0.6f, to + kUp * 0.6f, 0.3f, 0.035f);
}

void QuayLamp(MeshBuilder& m, Vec3, Random&) {
    m.Use(kIron).Tube({{0, -0.3f, 0}, {0, 5.4f, 0}, {0, 6, 0.5f}, {0, 6, 1.2f}}, {0.13f, 0.08f, 0.07f, 0.07f}, 4);
    Block(m, kIron, {0, 5.95f, 1.4f}, {0.45f, 0.16f, 0.8f});
    Block(m, kLamplight, {0, 5.8f, 1.4f}, {0.36f, 0.15f, 0.66f});
}

void BayMarking(MeshBuilder& m, Vec3 to, Random&) {
    // `half` lies along z, so the line has its full width of 0.18 where `to` runs along x. It
    // covers 0.6 of the way: over a span of 2 that is 1.2 of paint and a gap of 0.8.
    const Vec3 lift{0, 0.06f, 0}, half{0, 0, 0.09f}, end = to * 0.6f;
    m.Use(0xE3C677).Face({lift - half, lift + half, end + lift + half, end + lift - half}, kUp);
}

}  // namespace

// The lanes run outwards: the first, at 6 to 10, is on land, and the others, from 27 on, are
// afloat. Scatters with negative depths are afloat too. A site's size repeats the ground its model
// takes up, such as 58 by 11 for the cargo ship's hull, so a model that grows needs its entry
// changed as well. Entries without field names are matched by position, and named fields must keep
// the order in which they are declared.
Theme PortTheme() {
    return {
        // Sky, horizon, sun, its height and heading, haze.
        .hours = {{{0x4B4A9E, 0xFFB37A, 0xFFE4C4, 32, 136, 520},
                   {0x4A6FDC, 0xFFD8BC, 0xFFE4BE, 35, 226, 520},
                   {0x5A4FA0, 0xFFA98C, 0xFFDEC6, 31, 140, 480},
                   {0x4592D8, 0xDDEBF0, 0xFFEED4, 46, 142, 560},
                   {0x2F3480, 0xE8908A, 0xFAD2C2, 30, 132, 520}}},
        .terrain = {.patch = Color::Hex(0x8D9099), .plot = Color::Hex(0x8A8C96), .sea = Color::Hex(0x1F6F8F)},
        // Model, depth, span, cover.
        .runs = {{ChainRail, 3.5f, 3, 0.55f}, {QuayLamp, 4.1f, 24}, {BayMarking, 4.6f, 2}},
        .lanes = {{.depth = {6, 10},
                   .gap = {4, 13},
                   .sites = {{ControlTower, {6.6f, 4.6f}, Only(3)},
                             {GantryCrane, {12, 6}},
                             {ContainerStack, {12.6f, 5.4f}},
                             {Forklift, {4, 2}},
                             {Warehouse, {12, 8}},
                             {ContainerStack, {12.6f, 5.4f}},
                             {ContainerLorry, {11.5f, 3}}}},
                  {.depth = {27, 40}, .gap = {18, 50}, .sites = {{Tug, {11, 4}}, {Yacht, {8, 3}}}, .afloat = true},
                  {.depth = {52, 84},
                   .gap = {8, 36},
                   .sites = {{FunfairPier, {28, 8}, Only(1, 4), {BigWheel, {0, 12.5f, 0}, 9}},
                             {CargoShip, {58, 11}},
                             {Lighthouse, {20, 20}},
                             {HarbourCrane, {38, 9}},
                             {HarbourCrane, {38, 9}, Only(0, 2, 4)}},
                   .afloat = true},
                  {.depth = {140, 260},
                   .gap = {50, 140},
                   .sites = {{SuspensionBridge, {176, 9}, Only(0, 1, 3)},
                             {HarbourCrane, {38, 9}},
                             {CargoShip, {58, 11}},
                             {Yacht, {8, 3}}},
                   .afloat = true}},
        // Model, how many in 100 m, depth, scale, radius.
        .scatters = {{In<Crates, 0xB98A55, 0xA57A4C>, 9, {5.4f, 18}, {0.9f, 1.3f}, 1.1f},
                     {In<Barrel, 0x3E7FB0, 0x4C9484, 0xC9A24A>, 14, {4.8f, 16}, {1, 1.1f}, 0.4f, kInGroves},
                     {TyreStack, 3, {4.8f, 12}, {0.9f, 1.1f}, 0.5f},
                     {In<Buoy, 0xD98A3C, 0x3E9486>, 4, {-7.5f, -4.5f}, {0.8f, 1.2f}, 0.7f, kAfloat},
                     {Dinghy, 3, {-6.5f, -5}, {0.9f, 1}, 1, kAfloat},
                     {MooringPiles, 4, {-4.5f, -4.1f}, {0.8f, 1.2f}, 0.5f, kAfloat},
                     {Ripple, 100, {-14, -3.6f}, {0.8f, 1.2f}, 0, kAfloat},
                     {Ripple, 90, {24, 110}, {2, 5}, 0, kAfloat},
                     {In<Buoy, 0xD98A3C>, 3, {26, 70}, {1.5f, 2}, 1, kAfloat}},
        // Model, distance, radius, height, spacing.
        .skylines = {{In<City, 0x555A8C, 0x64618F>, 470, {60, 100}, {45, 85}, 260},
                     {In<Hill, 0x4C587F>, 600, {120, 190}, {25, 55}, 260},
                     {In<Hill, 0x5A5590>, 850, {190, 280}, {60, 115}, 330}},
    };
}

}  // namespace Scenery
