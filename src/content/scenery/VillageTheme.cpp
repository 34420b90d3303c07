/*
 * Models farm and village things from simple solids and sets out in one table how they line the
 * track. Most functions fit Model or SpanModel directly, and those that need a colour are wrapped,
 * so the table keeps pointers and the modelling happens later. The builder remembers the last
 * paint, and several models rely on that by adding shapes without naming one. The windmill is
 * split in two: a still tower, and sails that are handed over as a rotor so that they can turn on
 * their own.
 */
#include "content/scenery/Nature.h"
#include "content/scenery/Works.h"

namespace Scenery {
namespace {

constexpr Paint kBarnRed = 0xB0503E;
constexpr Paint kStraw = 0xE3C163;
constexpr Paint kSlate = 0x5C6575;
constexpr Paint kStem = 0x4E9A3A;

// The dome is 0.1 wider than the wall and so overhangs it. The hoops at 1.5, 3.4 and 5.3 stand out
// by 0.04 and keep the dome's paint.
void Silo(MeshBuilder& m) {
    m.Smooth().Use(0xCFD4D6).Lathe(Vec3(0), kUp, {{1.7f, 0}, {1.7f, 7}}, 10);
    m.Use(0x7C93A6).Lathe({0, 7, 0}, kUp, Arc({0, 0}, 1.8f, 0, 90, 3), 10);
    m.Row(3, {0, 1.9f, 0}, [&] { m.Lathe({0, 1.5f, 0}, kUp, {{1.74f, 0}, {1.74f, 0.12f}}, 10); });
}

void Barn(MeshBuilder& m, Random&) {
    // Silo and barn are shifted to opposite sides so that the pair is roughly centred on the
    // origin: it reaches from about -6.4 to 6.05, within the 13 m plot given in the table.
    m.At({{-4.6f, 0, -1}}, [&] { Silo(m); });
    m.At({{1.6f, 0, 0}}, [&] {
        m.Use(kBarnRed).Extrude({{-4, 0}, {4, 0}, {4, 3.4f}, {2.7f, 5.6f}, {0, 6.8f}, {-2.7f, 5.6f}, {-4, 3.4f}},
                                Axis::Z, -3.5f, 3.5f);
        // Eleven battens at steps of 0.72 run from -3.6 to 3.6, set 0.02 in front of the wall.
        m.Use(kBarnRed.Shade(0.85f)).Row(11, {0.72f, 0, 0}, [&] { m.Panel({-3.6f, 1.9f, 3.52f}, {0.06f, 3.8f}); });
        Door(m, {0, 0, 3.52f}, {3.4f, 2.9f}, kBarnRed.Shade(0.8f));
        Door(m, {0, 4.1f, 3.52f}, {1.2f, 1.3f}, kStraw);
        m.Mirrored(Axis::X, [&] {
            // Half of the roof's section, closed at the middle; the mirror adds the other half.
            // Its underside follows the wall's bends and then runs on past the eaves, from 4 out
            // to 4.25.
            const MeshBuilder::Outline roof{{0, 6.8f},     {2.7f, 5.6f},  {4.25f, 3},
                                            {4.45f, 3.1f}, {2.85f, 5.8f}, {0, 7.05f}};
            // White is set last here for the gable's edge, and the door's brace and the corner
            // board below depend on it still being in use.
            m.Use(kSlate).Extrude(roof, Axis::Z, -3.8f, 3.7f).Use(kWhitewash).Extrude(roof, Axis::Z, 3.7f, 3.9f);
            // One diagonal of the door; its mirror image completes the cross.
            m.Beam({-1.65f, 0.05f, 3.62f}, {1.65f, 2.85f, 3.62f}, {0.06f, 0.18f});
            m.Panel({3.88f, 1.7f, 3.56f}, {0.24f, 3.4f});
        });
    });
}

void Cottage(MeshBuilder& m, Random& random) {
    // Drawn before the wall and roof colours. The draws inside the braces below run from left to
    // right, so a given stream yields the same cottage each time; moving any of them would
    // recolour existing ones.
    const Color shutters = AnyOf(random, {0x3E7FA8, 0x4C8F5C});
    LongHouse(m, {{7.4f, 3, 4.8f},
                  2.4f,
                  AnyOf(random, {0xF3EAD3, 0xF2DDB0}),
                  AnyOf(random, {0xC26A45, 0xCFA85A}),
                  0.45f,
                  0.32f});
    // The footing stands 0.05 out from the walls, so the door has to sit at 2.46, beyond its face
    // at 2.45.
    Block(m, kConcrete, Vec3(0), {7.5f, 0.5f, 4.9f});
    Block(m, 0xA5705A, {2.3f, 4, -0.3f}, {0.8f, 2.3f, 0.8f});
    Door(m, {0, 0, 2.46f}, {1, 2.1f}, shutters, kDarkTimber);
    m.Mirrored(Axis::X, [&] {
        // A single panel 2 wide lies behind a window of 0.95, so what shows on either side of it
        // passes for a pair of shutters.
        m.Use(shutters).Panel({2.2f, 1.7f, 2.42f}, {2, 1.15f});
        Window(m, {2.2f, 1.7f, 2.42f}, {0.95f, 0.95f});
        Block(m, 0xE07A9A, {2.2f, 0.85f, 2.55f}, {1.2f, 0.26f, 0.3f});
        Block(m, kDarkTimber, {3.65f, 0, 2.35f}, {0.2f, 3, 0.2f});
    });
    // The dormer is a small house sunk into the front slope of the roof; only its front part comes
    // out.
    m.At({{-0.8f, 3.3f, 1.2f}}, [&] {
        GabledHouse(m, {{1.5f, 1.2f, 1.8f}, 0.6f, kWhitewash, kDarkTimber, 0.15f, 0.12f});
        Window(m, {0, 0.75f, 0.9f}, {0.7f, 0.6f});
    });
}

void Windmill(MeshBuilder& m, Random&) {
    m.Use(0x9A958A).Cone(Vec3(0), {0, 2.4f, 0}, 2.9f, 2.6f, 8);
    m.Use(kWhitewash).Cone({0, 2.4f, 0}, {0, 7.6f, 0}, 2.5f, 1.65f, 8);
    m.Use(kTimber).Cylinder({0, 2.4f, 0}, {0, 2.6f, 0}, 3.2f, 8);
    m.Use(0xA85A40).Lathe({0, 7.6f, 0}, kUp, {{0, 0}, {2, 0}, {1.5f, 1.3f}, {0, 2.2f}}, 8);
    // The shaft ends at (0, 8, 2.9), the same point that the table gives as the rotor's hub.
    // Change both together, or the sails will float beside it.
    m.Use(kDarkTimber).Cylinder({0, 8, 1}, {0, 8, 2.9f}, 0.22f, 5);
    Door(m, {0, 0, 2.66f}, {1.1f, 1.9f}, kDarkTimber);
    Window(m, {0, 4.4f, 2.06f}, {0.6f, 0.8f}, kDarkTimber);
}

// Modelled about its own origin, because the rotor object sits at the hub and turns about z there.
// The farthest corner is about 5.3 out, so with the hub at 8 the sails sweep down to 2.7 and just
// miss the gallery, whose top is at 2.6 and which reaches out farther than they stand.
void WindmillSails(MeshBuilder& m, Random&) {
    m.Around(Axis::Z, 4, [&] {
        m.Use(kDarkTimber).Box({0, 2.6f, 0}, {0.18f, 5.2f, 0.16f});
        // The slats lie at 0.06, in front of the cloth, whose face is at 0.025.
        m.Row(5, {0, 0.95f, 0}, [&] { m.Panel({0.65f, 1.3f, 0.06f}, {1.3f, 0.07f}); });
        m.Use(0xF6EEDA).Box({0.68f, 3.2f, 0}, {1.2f, 3.9f, 0.05f});
    });
}

void VillageChurch(MeshBuilder& m, Random&) {
    Church(m, kWhitewash, 0xB9654A, kSlate);
}

void Castle(MeshBuilder& m, Random&) {
    constexpr Paint kStone = 0xB9B5AA;
    const auto turret = [&](Vec3 foot, float radius, float height) {
        // The wall flares to 1.2 times its radius over the last 1.5 m, and the roof starts wider
        // still, at 1.35 times. Heights must therefore be more than 1.5.
        m.Use(kStone).Lathe(foot, kUp, {{radius, 0}, {radius, height - 1.5f}, {radius * 1.2f, height}}, 7);
        m.Use(0x4F7CB0).Cone(foot + kUp * height, foot + kUp * (height + radius * 2.4f), radius * 1.35f, 0, 7);
    };
    Block(m, kStone.Shade(0.92f), Vec3(0), {20, 7, 9});
    // Six merlons at steps of 2.6 from -6.5 to 6.5 are centred on the wall, and their fronts are
    // flush with it at 4.5.
    m.Row(6, {2.6f, 0, 0}, [&] { Block(m, kStone.Shade(0.92f), {-6.5f, 7, 4.1f}, {1.4f, 1.1f, 0.8f}); });
    m.Mirrored(Axis::X, [&] { turret({10, 0, 3.5f}, 2.2f, 11); });
    turret({2, 0, -1}, 3, 17);
    // The gate's arc is centred 1.6 up, so it runs 47 degrees below level on each side: 2.2 × sin
    // 47° is about 1.61, which takes its ends just under the ground.
    m.Use(kDarkTimber).Extrude(Arc({0, 1.6f}, 2.2f, -47, 227, 7), Axis::Z, 4.4f, 4.7f);
}

void DuckPond(MeshBuilder& m, Random& random) {
    m.Use(0xC9B27A).Face(Ring({0, 0.03f, 0}, kRight * 4.4f, kForward * 2.8f, 11), kUp);
    // The water is 0.5 smaller all round than the sand and 0.04 higher, which leaves a rim of sand
    // and keeps the two faces from flickering.
    m.Use(Paint(0x58B2D8).Glowing(0.4f)).Face(Ring({0, 0.07f, 0}, kRight * 3.9f, kForward * 2.3f, 11), kUp);
    m.Row(3, {1.5f, 0, 0}, [&] {
        m.At({{-1.6f, 0.15f, random.Range(-1, 1)}}, [&] {
            m.Use(kWhite).Rock(Vec3(0), {0.4f, 0.24f, 0.25f}, 1, 0).Rock({-0.3f, 0.32f, 0}, Vec3(0.16f), 1, 0);
            m.Use(0xF0A030).Cone({-0.4f, 0.3f, 0}, {-0.62f, 0.27f, 0}, 0.07f, 0, 3);
        });
    });
    // The reeds are ordinary tufts at 2.6 times their size, one at each end of the pond. Tuft
    // takes a plain colour, hence the member access.
    m.Around(Axis::Y, 2, [&] { m.At({{3.6f, 0, -1.4f}, Vec3(0), Vec3(2.6f)}, [&] { Tuft(m, random, kStem.color); }); });
}

void Tractor(MeshBuilder& m, Random& random) {
    const Color paint = AnyOf(random, {0x3F78B5, 0xD98A35});
    // The tractor is modelled about its own middle and then moved 2 towards -x, the way it faces;
    // the trailer below is placed directly.
    m.At({{-2, 0, 0}}, [&] {
        Block(m, paint, {-0.7f, 0.7f, 0}, {2, 0.85f, 0.95f}, 0.12f);
        Block(m, paint, {0.7f, 0.7f, 0}, {1.3f, 0.95f, 1.3f});
        m.Use(kGlass).Taper({0.7f, 1.65f, 0}, {1.25f, 1.2f}, {1.05f, 1.1f}, 0.8f);
        Block(m, kWhitewash, {0.7f, 2.45f, 0}, {1.4f, 0.12f, 1.35f});
        Rod(m.Use(kIron), {-1, 1.5f, 0.25f}, {-1, 2.4f, 0.25f}, 0.07f);
        Axle(m, -1.2f, 0.45f, 1.6f, kStraw);
        Axle(m, 0.8f, 0.8f, 2, kStraw);
    });
    // The tow bar runs into both bodies: the tractor ends at about -0.65 and the trailer begins at
    // 0.5.
    Rod(m.Use(kIron), {-0.8f, 0.7f, 0}, {0.6f, 0.75f, 0}, 0.07f);
    Block(m, kTimber, {2, 0.7f, 0}, {3, 0.55f, 1.6f});
    Block(m, kStraw, {2, 1.2f, 0}, {2.8f, 0.95f, 1.5f}, 0.3f);
    Axle(m, 2.1f, 0.45f, 1.95f);
}

void Well(MeshBuilder& m, Random&) {
    // The outline goes up the outside, across the rim and down the inside to 0.4, below the water
    // at 0.5. The water is 0.02 wider than the shaft, so no gap shows at its edge.
    m.Use(0x9A958A).Lathe(Vec3(0), kUp, {{0.95f, 0}, {0.95f, 0.85f}, {0.7f, 0.85f}, {0.7f, 0.4f}}, 8);
    m.Use(kGlass).Disc({0, 0.5f, 0}, kUp, 0.72f, 8);
    m.Mirrored(Axis::X, [&] { Block(m, kTimber, {0.82f, 0.8f, 0}, {0.14f, 1.4f, 0.14f}); });
    Rod(m.Use(kDarkTimber), {-0.82f, 1.6f, 0}, {0.82f, 1.6f, 0}, 0.09f);
    // A house with walls only 0.1 high leaves little more than its roof, which rests on the posts
    // that end at 2.2.
    m.At({{0, 2.1f, 0}}, [&] { LongHouse(m, {{1.8f, 0.1f, 1.3f}, 0.55f, kTimber, 0xC26A45, 0.2f, 0.1f}); });
}

void Sunflowers(MeshBuilder& m, Random& random) {
    m.Use(0x7F5836).Panel({0, 0.03f, 0}, {7.6f, 3.2f}, kUp);
    for (int plant = 0; plant < 21; ++plant) {
        // Three rows of seven: the remainder picks the column and the whole quotient the row.
        // Plant 9 has column 2 and row 1, so before the jitter it stands at x = -1.05, z = 0. With
        // the jitter a stem comes to 3.4 at most, inside the bed's edge at 3.8.
        const Vec3 foot{(plant % 7 - 3) * 1.05f + random.Range(-0.25f, 0.25f), 0, (plant / 7 - 1) * 1.1f};
        const Vec3 head = foot + Vec3(0, random.Range(1.2f, 1.8f), 0.1f), facing{random.Range(-0.4f, 0.2f), 0.35f, 1};
        Rod(m.Use(kStem), foot, head, 0.04f);
        // The leaves take the stem's paint, which is still in use.
        m.Face({foot + Vec3(0, 0.5f, 0), foot + Vec3(0.4f, 0.95f, 0), foot + Vec3(0, 0.75f, 0)}, kForward);
        m.Face({foot + Vec3(0, 0.4f, 0), foot + Vec3(-0.4f, 0.8f, 0), foot + Vec3(0, 0.65f, 0)}, kForward);
        // Petals and centre are moved out along the direction the flower faces by different
        // amounts, 0.06 and 0.09, so that the stem's end is covered and the dark disc stays in
        // front.
        m.Use(Paint(0xF2C93C).Glowing(0.4f)).Disc(head + facing * 0.06f, facing, 0.32f, 7);
        m.Use(kDarkTimber).Disc(head + facing * 0.09f, facing, 0.15f, 5);
    }
}

void PumpkinPatch(MeshBuilder& m, Random& random) {
    m.Use(0x7F5836).Panel({0, 0.03f, 0}, {6.6f, 3.6f}, kUp);
    for (int plant = 0; plant < 10; ++plant) {
        // The division is done in whole numbers before the scaling, so the rows lie at -0.8 and 1.
        // Plant 7 gives 1 × 1.8 - 0.8 = 1. The scarecrow stands in the gap between them.
        const Vec3 centre{(plant % 5 - 2) * 1.25f + random.Range(-0.2f, 0.2f), 0.25f, plant / 5 * 1.8f - 0.8f};
        // Orange is listed twice to make it about twice as likely as green.
        m.Use(AnyOf(random, {0xE58F35, 0xE58F35, 0x7FB85A}))
            .Rock(centre, {0.44f, 0.33f, 0.44f}, AnySeed(random), 0.05f);
    }
    m.Use(kTimber).Box({0, 1.1f, 0}, {0.1f, 2.2f, 0.1f});
    m.Use(0x4A78A8).Box({0, 1.75f, 0}, {1.6f, 0.24f, 0.2f}).Taper({0, 1, 0}, {0.7f, 0.3f}, {0.5f, 0.26f}, 0.8f);
    m.Use(kStraw).Rock({0, 2.15f, 0}, Vec3(0.26f), 1, 0);
    m.Use(kDarkTimber).Lathe({0, 2.28f, 0}, kUp, {{0.5f, 0}, {0.2f, 0.08f}, {0, 0.45f}}, 6);
}

void HayBale(MeshBuilder& m, Random&) {
    // The bale lies along z with its middle at 0.62 and a radius of 0.72, so it is pressed 0.1
    // into the ground and does not seem to balance on a line.
    m.Use(kStraw).Cylinder({0, 0.62f, -0.55f}, {0, 0.62f, 0.55f}, 0.72f, 9);
    m.Use(kStraw.Shade(0.85f)).Mirrored(Axis::Z, [&] { m.Disc({0, 0.62f, 0.58f}, kForward, 0.45f, 7); });
}

void AppleTree(MeshBuilder& m, Random& random) {
    LeafyTree(m, random, AnyOf(random, {0x58A83E, 0x4C9B42}));
    m.Use(AnyOf(random, {0xD9573F, 0xF0B43C}));
    for (int apple = 0; apple < 10; ++apple) {
        // Steps of 36 degrees spread ten apples evenly round the crown; only the pitch is random.
        // They hang 1.66 from a point 3.9 up, so these numbers must be kept in step with the crown
        // that LeafyTree models.
        const Vec3 outwards = FromEuler({random.Range(-45, 0), apple * 36, 0}) * kForward;
        m.Lathe(Vec3(0, 3.9f, 0) + outwards * 1.66f, kUp, {{0, -0.17f}, {0.2f, 0}, {0, 0.17f}}, 4);
    }
}

void Legs(MeshBuilder& m, Vec3 hip, float radius) {
    // Two nested mirrors make four legs out of one hip. The feet end 0.2 below the origin to stay
    // in the ground on a slope, and the paint is whichever the caller used last.
    m.Mirrored(Axis::X, [&] { m.Mirrored(Axis::Z, [&] { Rod(m, hip, {hip.x, -0.2f, hip.z}, radius); }); });
}

void Cow(MeshBuilder& m, Random& random) {
    const Color patches = AnyOf(random, {0x34363C, 0x8A5A3A});
    Block(m, kWhitewash, {0, 0.6f, 0}, {1.8f, 0.9f, 0.8f}, 0.16f);
    Legs(m, {0.62f, 0.7f, 0.24f}, 0.13f);
    // The patches are boxes 0.04 deeper than the body, so they show 0.02 out on both flanks.
    m.Use(patches).Box({0.35f, 1.25f, 0}, {0.55f, 0.54f, 0.84f}).Box({-0.4f, 0.98f, 0}, {0.38f, 0.36f, 0.84f});
    // The frame's origin is the neck, so the head swings about it: towards 50 degrees it goes down
    // to graze, towards -10 it lifts slightly.
    m.At({{-0.9f, 1.25f, 0}, {0, 0, random.Range(-10, 50)}}, [&] {
        m.Box({-0.25f, 0, 0}, {0.6f, 0.5f, 0.46f}).Box({-0.1f, 0.18f, 0}, {0.1f, 0.12f, 0.85f});
        m.Use(0xE8B0A4).Box({-0.62f, -0.08f, 0}, {0.22f, 0.32f, 0.42f});
    });
}

void Sheep(MeshBuilder& m, Random& random) {
    m.Use(0xF6F2E8).Rock({0, 0.68f, 0}, {0.72f, 0.48f, 0.5f}, AnySeed(random), 0.08f);
    // Sets the paint for the legs, and the head below uses it too.
    Legs(m.Use(kIron), {0.3f, 0.45f, 0.17f}, 0.07f);
    m.Beam({-0.55f, 0.85f, 0}, {-0.92f, 0.68f, 0}, {0.26f, 0.28f});
}

// Petals are drawn once, so the three heads of a clump share a colour.
void Flowers(MeshBuilder& m, Random& random) {
    const Paint petals = Paint(AnyOf(random, {0xFFFFFF, 0xF7DE6A, 0xF2A0C0, 0xB6A4F0})).Glowing(0.5f);
    m.Around(Axis::Y, 3, [&] {
        const Vec3 head{random.Range(0.1f, 0.35f), random.Range(0.15f, 0.3f), 0};
        m.Use(petals).Disc(head, kUp, 0.1f, 5);
    });
}

void Balloon(MeshBuilder& m, Random& random) {
    const Color color = AnyOf(random, {0xE2694A, 0x4A90D9, 0xE9B949});
    const MeshBuilder::Outline skin{{0.9f, 0}, {3.2f, 3}, {4.3f, 5.6f}, {3.9f, 8}, {2.2f, 9.7f}, {0, 10.2f}};
    // The lift is part of the model, so the balloon can be strewn like anything that stands on
    // land. At scale 1 its top comes to between 28.2 and 42.2 above the origin.
    m.At({{0, random.Range(16, 30), 0}}, [&] {
        // Each band joins two neighbouring points of the outline, so the count starts at 1; odd
        // bands are coloured and even ones white.
        for (std::size_t band = 1; band < skin.size(); ++band) {
            m.Use(band % 2 ? Paint(color) : kWhitewash).Lathe({0, 2, 0}, kUp, {skin[band - 1], skin[band]}, 10);
        }
        Block(m, kTimber, Vec3(0), {1.2f, 0.9f, 1.2f});
        m.Around(Axis::Y, 3, [&] { Rod(m, {0.5f, 0.9f, 0}, {0.85f, 2.1f, 0}, 0.06f); });
    });
}

void PaddockFence(MeshBuilder& m, Vec3 to, Random&) {
    RailFence(m, to, kWhitewash);
}

void GreenPeak(MeshBuilder& m, Random& random) {
    Peak(m, random, Color::Hex(0x3E7096), Color::Hex(0xDCE9F2));
}

}  // namespace

Theme VillageTheme() {
    constexpr Model kGrass = In<Tuft, 0x5CAE3C, 0x8ACF55>;
    constexpr Model kShrub = In<Bush, 0x459540, 0x5AA843>;
    constexpr Model kFarTree = In<DistantTree, 0x3F9244, 0x58A640, 0x7DB545>;
    // Kept in a variable because the lanes use it four times. The empty braces leave the level set
    // at its default, which has every level; the rotor then gives the sails, their hub and 32
    // degrees a second, a turn in 11.25 s.
    const Site windmill{Windmill, {6, 6}, {}, {WindmillSails, {0, 8, 2.9f}, 32}};
    // The hours are indexed by level, and the third and fifth, with the sun at 35 and 31 degrees,
    // fall under the limit for a low sun. Sites listed twice take two places in a round, as the
    // cottage does beside the track. Level sets give the seasons: pink trees on levels 1 and 2,
    // orange ones on level 4. Grass and flowers have no radius, so they may overlap, which allows
    // 152 flower clumps in 100 m. Balloons, at 0.45, come about once in 220 m.
    return {
        // Sky, horizon, sun, its height and heading, haze.
        .hours = {{{0x58B4F0, 0xE8F7D8, 0xFFEFD0, 48, 142, 640},
                   {0x3FA0EE, 0xD6F0F4, 0xFFF3DC, 54, 226, 700},
                   {0x62AEF0, 0xFBF3DA, 0xFFEDCC, 35, 146, 520},
                   {0x4E9CE0, 0xE2F2E4, 0xFFEBC6, 44, 134, 640},
                   {0x6478C4, 0xFFD49C, 0xFFD29A, 31, 130, 440}}},
        .terrain = {.hills = 12,
                    .roughness = 0.18f,
                    .patch = Color::Hex(0x8BBE55),
                    .plot = Color::Hex(0x7DB54E),
                    .ravineFloor = Color::Hex(0x4AA3C9),
                    .fields = {Color::Hex(0xE0C45E), Color::Hex(0x9CCB4E), Color::Hex(0x4FA548), Color::Hex(0xA87E4E),
                               Color::Hex(0xD2CF62)}},
        // Model, depth, span, cover.
        .runs = {{PaddockFence, 3.8f, 3, 0.6f}, {Railway, 34, 4, 1, 4, Only(0, 2, 3)}},
        .lanes = {{.depth = {5.6f, 9},
                   .gap = {4, 12},
                   .sites = {{DuckPond, {9, 6}, Only(1, 3)},
                             {Barn, {13, 8}},
                             {Sunflowers, {8, 3.6f}},
                             {Cottage, {8.5f, 6}},
                             {Tractor, {7.5f, 2.4f}},
                             {Well, {2, 2}},
                             {Cottage, {8.5f, 6}},
                             {PumpkinPatch, {7, 4}}}},
                  {.depth = {20, 48},
                   .gap = {12, 36},
                   .sites = {windmill,
                             {Cottage, {8.5f, 6}},
                             {VillageChurch, {12, 6}, Only(0, 1, 4)},
                             windmill,
                             {Barn, {13, 8}}}},
                  {.depth = {80, 140},
                   .gap = {40, 90},
                   .sites = {{Castle, {25, 11}, Only(1, 4)}, windmill, {Cottage, {8.5f, 6}}, windmill}}},
        // Model, how many in 100 m, depth, scale, radius.
        .scatters = {{AppleTree, 9, {6.5f, 19}, {0.7f, 1}, 1.7f, kInGroves},
                     {In<LeafyTree, 0xF0B4C8, 0xF5CAD6>, 4, {7, 19}, {0.8f, 1}, 1.7f, kAnywhere, Only(1, 2)},
                     {In<LeafyTree, 0xE0A23C, 0xD9803A>, 5, {7, 19}, {0.8f, 1.1f}, 1.7f, kAnywhere, Only(4)},
                     {In<Poplar, 0x3F8F48>, 4, {10, 20}, {0.8f, 1.1f}, 1},
                     {Cow, 5, {5.6f, 18}, {1, 1.1f}, 1.2f, kInGroves},
                     {Sheep, 7, {5, 18}, {0.9f, 1.1f}, 0.7f, kInGroves},
                     {HayBale, 6, {5, 19}, {0.9f, 1.1f}, 0.8f},
                     {kShrub, 10, {4.8f, 20}, {0.7f, 1.3f}, 0.8f},
                     {kGrass, 45, {3.4f, 13}},
                     {Flowers, 50, {3.4f, 12}, {0.9f, 1.4f}, 0, kInGroves},
                     {kShrub, 17, {-12, -4.2f}, {0.55f, 0.95f}, 0.8f},
                     {In<Boulder, 0xA3A297>, 7, {-12, -4}, {0.35f, 0.65f}, 1},
                     {kGrass, 114, {-12, -3.3f}},
                     {Flowers, 152, {-12, -3.3f}, {0.9f, 1.4f}, 0, kInGroves},
                     {kFarTree, 21, {26, 84}, {0.8f, 1.4f}, 1.5f, kInGroves},
                     {In<Poplar, 0x3F8F48>, 6, {26, 84}, {0.9f, 1.3f}, 1, kInGroves},
                     {kFarTree, 11, {86, 200}, {1.3f, 2.1f}, 1.5f, kInGroves},
                     {Balloon, 0.45f, {90, 190}, {0.9f, 1.2f}, 3},
                     {kFarTree, 10, {-84, -30}, {0.8f, 1.4f}, 1.5f, kInGroves}},
        // Model, distance, radius, height, spacing.
        .skylines = {{In<Hill, 0x6DB84E, 0x8CC456>, 340, {80, 130}, {22, 42}, 120},
                     {In<Hill, 0x3F8F68>, 570, {130, 200}, {50, 85}, 180},
                     {GreenPeak, 850, {180, 260}, {110, 180}, 260}},
        .cloudsPerKilometre = 8,
        .weather =
            Drift(ParticleShape::Confetti, 14, 0.16f, {1.6f, -0.7f, 0}, {Color::Hex(0xFBE3EC), Color::Hex(0xCFE88A)}),
    };
}

}  // namespace Scenery
