/*
 * Holds the looks of the seven bikes and finds one by the bike's name. Each bodywork function adds
 * its shapes to a MeshBuilder, mixing figures taken from BikeGeometry, such as the seat's height,
 * the axles and the exhaust, with fixed coordinates in which x runs forward, y up and z across.
 * DesignOf ties such a function to wheel settings, paints and an optional low mudguard. The shapes
 * are fitted to each other by number and nothing checks that fit, so moving one part usually means
 * moving those that touch it.
 */
#include "content/models/BikeDesign.h"

#include <map>

#include "content/models/BikeKit.h"

using namespace BikeKit;
using namespace Finish;

namespace {

constexpr HullStyle kSlab{.sides = 8, .squareness = 0.6f};
constexpr HullStyle kRound{.squareness = 0.1f};

/// A beak high over the front wheel, clear of the fork's travel.
void HighMudguard(MeshBuilder& m, const BikeGeometry& g, float width = 1) {
    // The origin rises with the wheel's radius, and the lowest section, 0.16 below it, still lies
    // 0.01 above that radius. The scale acts on z alone, so a wider beak keeps its profile.
    m.At({.position{g.steeringHead.x, g.wheelRadius + 0.17f, 0}, .scale{1, 1, width}}, [&] {
        Hull(m,
             {{-0.1f, -0.16f, -0.12f, 0.07f, "p"},
              {0.06f, -0.05f, 0.03f, 0.1f, "sp"},
              {0.3f, 0, 0.09f, 0.125f},
              {0.52f, 0.01f, 0.07f, 0.11f, "s"},
              {0.68f, -0.02f, 0, 0.05f}},
             kSlab);
    });
}

// The angles are template arguments so that each pair yields a plain function with the same
// signature as the bodywork, which the table in DesignOf can name directly.
template <int From, int To>
void Hugger(MeshBuilder& m, const BikeGeometry& g) {
    // Clears the tyre by 0.075 outward and 0.025 on either side, so it adapts to the bike's wheel
    // size.
    Mudguard(m, {g.FrontAxle(), g.wheelRadius + 0.075f, g.tyreWidth / 2 + 0.025f, From, To});
}

/// A motocrosser: flat seat, sharp shrouds, and mudguards up in the air.
void DustDevil(MeshBuilder& m, const BikeGeometry& g) {
    // Here and in the other designs the cushion is measured from the seat's height, while tank and
    // tail stand at fixed heights. A change to the geometry's seat moves the cushion alone and can
    // open a gap beneath it.
    const float seat = g.seat.y;
    Motor(m, {12}, kPrimary);
    Exhaust(m, g, kChrome);
    // The sections of a hull go from rear to front, each with its x, its lower and upper height
    // and its breadth. Keep them in that order when adding one.
    Hull(m, {{-0.1f, 0.42f, 0.58f, 0.11f, "p"},
             {0.15f, 0.42f, 0.7f, 0.16f},
             {0.34f, 0.46f, 0.77f, 0.15f},
             {0.47f, 0.56f, 0.73f, 0.07f}});
    m.Use(kDark).Cylinder({0.33f, 0.75f, 0}, {0.325f, 0.8f, 0}, 0.04f);
    Hull(m,
         {{-0.78f, seat - 0.02f, seat + 0.03f, 0.07f, "k"},
          {-0.66f, seat - 0.08f, seat + 0.04f, 0.12f},
          {-0.25f, seat - 0.12f, seat, 0.135f},
          {0.02f, seat - 0.1f, seat + 0.04f, 0.12f},
          {0.22f, seat + 0.04f, seat + 0.125f, 0.07f}},
         kSlab);
    Hull(m,
         {{-1.24f, 0.73f, 0.75f, 0.05f, "s"},
          {-1.06f, 0.64f, 0.71f, 0.11f, "sp"},
          {-0.75f, 0.52f, 0.63f, 0.135f},
          {-0.2f, 0.42f, 0.54f, 0.13f}},
         kSlab);
    // The decals' outlines are drawn to fall within the plate's, so a new plate outline needs new
    // decals.
    Flanks(m, 0.15f, 0.17f)
        .Plate(kPrimary,
               {{-0.12f, 0.52f}, {0.26f, 0.71f}, {0.56f, 0.64f}, {0.4f, 0.48f}, {0.3f, 0.32f}, {0.14f, 0.44f}})
        .Decal(kSecondary, {{0, 0.53f}, {0.27f, 0.66f}, {0.48f, 0.62f}, {0.42f, 0.57f}, {0.27f, 0.59f}})
        .Decal(kDark, {{0.14f, 0.5f}, {0.28f, 0.555f}, {0.39f, 0.535f}, {0.3f, 0.41f}, {0.26f, 0.49f}});
    // The number is centred on its spot; the two positions have to move together.
    Flanks(m, 0.12f, -0.19f)
        .Plate(kSecondary, {{-0.16f, 0.51f}, {-0.78f, 0.61f}, {-0.66f, 0.4f}, {-0.4f, 0.3f}})
        .Spot(kIvory, {-0.5f, 0.45f}, 0.092f)
        .Label(kDark, "1", {-0.5f, 0.45f}, 0.125f);
    HighMudguard(m, g);
    FrontPlate(m, g, "1");
    HandGuards(m, g, kPrimary);
}

/// A trials bike, all frame and air, with an insect's eyes and feelers.
void Grasshopper(MeshBuilder& m, const BikeGeometry& g) {
    const float seat = g.seat.y;
    Motor(m, {5}, kSecondary);
    Exhaust(m, g, kAlloy, 0.055f);
    // Closely spaced sections with alternating letters, where other tanks make do with four or so;
    // the short steps are what the banding needs.
    Hull(m,
         {{-0.1f, 0.38f, 0.47f, 0.07f, "p"},
          {0.08f, 0.41f, 0.58f, 0.115f, "s"},
          {0.14f, 0.43f, 0.63f, 0.125f, "p"},
          {0.22f, 0.47f, 0.69f, 0.13f, "s"},
          {0.28f, 0.5f, 0.72f, 0.125f, "p"},
          {0.38f, 0.56f, 0.75f, 0.1f},
          {0.46f, 0.64f, 0.72f, 0.04f}},
         kRound);
    Hull(m,
         {{-0.52f, seat - 0.02f, seat + 0.03f, 0.07f, "k"},
          {-0.42f, seat - 0.09f, seat + 0.02f, 0.125f},
          {-0.2f, seat - 0.12f, seat - 0.02f, 0.115f},
          {-0.02f, seat - 0.1f, seat - 0.03f, 0.05f}},
         kSlab);
    Hull(m,
         {{-1.04f, 0.76f, 0.78f, 0.02f, "s"},
          {-0.9f, 0.63f, 0.72f, 0.09f, "sp"},
          {-0.66f, 0.49f, 0.6f, 0.12f},
          {-0.3f, 0.39f, 0.49f, 0.1f}},
         kSlab);
    Flanks(m, 0.165f)
        .Plate(kPrimary, {{-0.14f, 0.43f}, {-0.42f, 0.47f}, {-0.44f, 0.33f}, {-0.2f, 0.22f}})
        .Spot(kIvory, {-0.3f, 0.36f}, 0.078f)
        .Label(kDark, "2", {-0.3f, 0.36f}, 0.1f);
    // A closed outline in x and y, pulled out evenly to both sides of the middle, that turns up at
    // the front below the motor.
    m.Use(kAlloy).Flat().Extrude({{-0.1f, -0.2f}, {0.28f, -0.2f}, {0.42f, -0.04f}, {0.39f, -0.02f}, {0.26f, -0.16f}},
                                 Axis::Z, -0.14f, 0.14f);
    // Everything inside is relative to the steering head, so head, eyes and feelers stay together
    // if the geometry moves it.
    m.At({g.steeringHead}, [&] {
        m.Use(kPrimary).Smooth().Ellipsoid({0.11f, -0.02f, 0}, {0.11f, 0.16f, 0.13f}, 8);
        m.Mirrored(Axis::Z, [&] {
            m.At({{0.19f, 0.05f, 0.1f}, {0, -22, 0}}, [&] { Headlamp(m, Vec3(0), 0.09f, kSecondary); });
            // Shared by the end of the tube and the ball, so the ball stays on the feeler's end.
            const Vec3 tip{0.4f, 0.4f, 0.18f};
            m.Use(kDark).Tube({{0.1f, 0.1f, 0.04f}, {0.14f, 0.28f, 0.08f}, {0.25f, 0.39f, 0.13f}, tip}, 0.012f, 4);
            m.Use(kPrimary).Sphere(tip, 0.036f, 6);
        });
    });
}

/// A cruiser: two big cylinders, a teardrop tank, deep mudguards and plenty of chrome.
void OldThunder(MeshBuilder& m, const BikeGeometry& g) {
    // Both pipes and both silencers run in this one plane, 0.04 off the geometry's exhaust.
    const float seat = g.seat.y, z = g.exhaust.z - 0.04f;
    Motor(m, {-26, 26}, kGold);
    // One pass for each cylinder's pipe. The front port has a drop of 0.12, which puts its
    // silencer's inlet at -0.1 instead of 0.02, and its far end 0.12 further forward and 0.156
    // lower, so the two lie one above the other.
    for (const auto& [port, drop] : {std::pair(0.3f, 0.12f), std::pair(-0.02f, 0.0f)}) {
        const Vec3 inlet{-0.45f, 0.02f - drop, z};
        m.Use(kChrome).Smooth();
        // The pipe ends at `inlet`, where the silencer starts, so the two join whatever the drop.
        m.Tube(Rounded({{port, 0.27f, -0.1f}, {port + 0.1f, 0.2f, z}, {port + 0.04f, -0.02f - drop, z}, inlet}),
               0.036f);
        Silencer(m, inlet, {g.exhaust.x + drop, g.exhaust.y - drop * 1.3f, z}, 0.062f, kChrome);
    }
    Hull(m,
         {{-0.14f, 0.45f, 0.52f, 0.05f, "p"},
          {-0.02f, 0.43f, 0.62f, 0.14f, "sppsp"},
          {0.15f, 0.43f, 0.73f, 0.2f, "spssp"},
          {0.3f, 0.46f, 0.78f, 0.21f},
          {0.41f, 0.51f, 0.76f, 0.16f, "sp"},
          {0.47f, 0.59f, 0.69f, 0.06f}},
         kRound);
    m.Use(kChrome).Cylinder({0.28f, 0.76f, 0}, {0.275f, 0.81f, 0}, 0.045f);
    Hull(m,
         {{-0.66f, seat + 0.07f, seat + 0.14f, 0.1f, "b"},
          {-0.56f, seat - 0.05f, seat + 0.12f, 0.18f},
          {-0.42f, seat - 0.11f, seat + 0.01f, 0.2f},
          {-0.24f, seat - 0.12f, seat - 0.01f, 0.16f},
          {-0.08f, seat - 0.07f, seat + 0.02f, 0.06f}},
         kSlab);
    Mudguard(m, {g.RearAxle(), g.wheelRadius + 0.14f, 0.17f, 35, 156, 0.13f});
    m.Use(kChrome).Smooth().Mirrored(Axis::Z, [&] {
        // The last point lies at z = 0, so the mirrored halves meet there and form one hoop.
        m.Tube({{-0.9f, 0.4f, 0.17f}, {-1.08f, 0.86f, 0.09f}, {-1.12f, 0.98f, 0}}, 0.018f, 5);
    });
    m.At({{-1.03f, 0.82f, 0}, {0, 0, 20}}, [&] { m.Use(kLeather).Box(Vec3(0), {0.08f, 0.2f, 0.2f}, 0.03f); });
    Flanks(m, 0.15f)
        .Plate(kPrimary, {{-0.1f, 0.42f}, {-0.38f, 0.42f}, {-0.36f, 0.22f}, {-0.14f, 0.16f}})
        .Decal(kGold, BoltOutline({-0.24f, 0.3f}, 0.2f));
    TailLamp(m, {-1.32f, 0.39f, 0});
    Headlamp(m, g.steeringHead + Vec3(0.22f, 0.02f, 0), 0.135f, kChrome);
}

/// A racer, wrapped in its fairing, with its tail in the air.
void StreetHawk(MeshBuilder& m, const BikeGeometry& g) {
    const float seat = g.seat.y;
    Motor(m, {20}, kGold);
    Exhaust(m, g, kDark, 0.075f);
    Hull(m, {{-0.14f, 0.42f, 0.6f, 0.1f, "sp"},
             {-0.02f, 0.4f, 0.76f, 0.17f},
             {0.2f, 0.4f, 0.81f, 0.2f},
             {0.44f, 0.45f, 0.72f, 0.15f}});
    Hull(m,
         {{-0.54f, seat - 0.08f, seat + 0.04f, 0.12f, "k"},
          {-0.3f, seat - 0.12f, seat - 0.01f, 0.15f},
          {-0.06f, seat - 0.12f, seat, 0.11f}},
         kSlab);
    Hull(m, {{-1.12f, 0.8f, 0.85f, 0.04f, "sppk"},
             {-0.88f, 0.64f, 0.84f, 0.13f, "spsppk"},
             {-0.62f, 0.52f, 0.79f, 0.17f},
             {-0.5f, 0.47f, 0.63f, 0.17f, "p"},
             {-0.12f, 0.36f, 0.52f, 0.14f}});
    TailLamp(m, {-1.1f, 0.8f, 0});
    // The fairing starts at x = 0.5, just ahead of the tank's last section at 0.44.
    Hull(m, {{0.5f, 0.46f, 0.76f, 0.235f, "sp"},
             {0.72f, 0.5f, 0.82f, 0.23f},
             {0.92f, 0.52f, 0.73f, 0.16f, "spkkp"},
             {1.04f, 0.53f, 0.63f, 0.08f, "s"},
             {1.12f, 0.52f, 0.54f, 0.015f}});
    // The screen's foot at x = 0.92 and height 0.72 rests on the fairing section at 0.92, whose
    // top is 0.73.
    Windscreen(m, {0.92f, 0.72f}, {0.62f, 1}, 0.16f);
    m.Use(Paint(0xFFF3C4).Glowing()).Smooth().Mirrored(Axis::Z, [&] {
        // Placing the lamp with At turns it about its own centre, since the ellipsoid is made at
        // the origin.
        m.At({{0.96f, 0.625f, 0.115f}, {0, 35, -20}}, [&] { m.Ellipsoid(Vec3(0), {0.09f, 0.03f, 0.025f}, 6); });
    });
    Flanks(m, 0.225f, 0.04f)
        .Plate(kPrimary,
               {{0.04f, 0.44f},
                {0.4f, 0.6f},
                {0.78f, 0.56f},
                {0.5f, 0.32f},
                {0.42f, 0.05f},
                {0.47f, -0.2f},
                {-0.22f, -0.2f},
                {-0.12f, -0.08f},
                {0.2f, -0.02f},
                {0.22f, 0.2f}},
               0.09f)
        .Decal(kSecondary, {{-0.16f, -0.18f}, {-0.12f, -0.125f}, {0.42f, -0.05f}, {0.445f, -0.18f}})
        .Decal(kSecondary, {{0.1f, 0.43f}, {0.4f, 0.56f}, {0.7f, 0.54f}, {0.62f, 0.47f}, {0.4f, 0.48f}})
        .Decal(kDark, {{0.26f, 0.04f}, {0.27f, 0.17f}, {0.41f, 0.22f}, {0.38f, 0.08f}})
        .Spot(kIvory, {0.34f, 0.36f}, 0.1f)
        .Label(kDark, "4", {0.34f, 0.36f}, 0.125f);
}

/// A balloon-tyred mule with a rack, a spare can and a bull bar.
void BigPaw(MeshBuilder& m, const BikeGeometry& g) {
    const float seat = g.seat.y;
    Motor(m, {10}, kPrimary);
    Exhaust(m, g, kIron, 0.08f);
    // Ends at z = 0.22 on either side, which sets the distance for the paw below.
    m.Use(kPrimary).Flat().Extrude(
        {{-0.06f, 0.42f}, {-0.06f, 0.66f}, {0.1f, 0.82f}, {0.4f, 0.82f}, {0.47f, 0.7f}, {0.42f, 0.42f}}, Axis::Z,
        -0.22f, 0.22f, 0.045f);
    m.Use(kDark).Cylinder({0.26f, 0.8f, 0}, {0.26f, 0.87f, 0}, 0.055f);
    // The flanks lie 0.002 outside the tank's sides; in the same plane the paw would flicker
    // against the tank.
    Flanks paw(m, 0.222f);
    paw.Spot(kSecondary, {0.22f, 0.57f}, 0.072f);
    // The toes sit on an arc centred 0.01 above the pad's centre. The radius of 0.115 less the
    // toe's 0.034 leaves a narrow gap around the pad's 0.072.
    for (const Vec2 toe : Arc({0.22f, 0.58f}, 0.115f, 27, 153, 3)) paw.Spot(kSecondary, toe, 0.034f);
    // Each cushion is 0.21 long but the step is 0.19, so neighbours overlap by 0.02 and leave no
    // slit.
    m.Use(kDark).Flat().Row(3, {-0.19f, 0, 0}, [&] {
        m.Box({-0.14f, seat - 0.07f, 0}, {0.21f, 0.16f, 0.36f}, 0.045f);
    });
    Hull(m,
         {{-1.36f, 0.5f, 0.54f, 0.15f, "sp"},
          {-1.16f, 0.58f, 0.65f, 0.2f},
          {-0.7f, 0.56f, 0.64f, 0.2f},
          {-0.45f, 0.4f, 0.5f, 0.19f},
          {-0.05f, 0.38f, 0.5f, 0.17f}},
         kSlab);
    m.Use(kSecondary).Flat().Box({-0.95f, 0.79f, 0}, {0.44f, 0.26f, 0.38f}, 0.035f);
    // The straps are 0.015 taller and wider than the can, so they stand 0.0075 proud of it all
    // round.
    m.Use(kDark).Row(2, {-0.22f, 0, 0}, [&] { m.Box({-0.84f, 0.79f, 0}, {0.04f, 0.275f, 0.395f}); });
    // The can's top is at 0.92 and the roll's underside at 0.905, so the roll sinks in slightly
    // instead of floating.
    m.Use(0xC9A96A).Smooth().Cylinder({-0.95f, 1, -0.22f}, {-0.95f, 1, 0.22f}, 0.095f);
    // The roll ends at z = 0.22, so these discs close its ends from 0.002 outside. The second,
    // smaller disc has to lie over the first to be seen.
    Flanks(m, 0.222f).Spot(0x8A6E3C, {-0.95f, 1}, 0.062f).Spot(0xC9A96A, {-0.94f, 1}, 0.04f);
    TailLamp(m, {-1.28f, 0.595f, 0});
    // Widened for the thick tyre; the default width is made for a narrow one.
    HighMudguard(m, g, 1.7f);
    m.Mirrored(Axis::Z, [&] {
        m.At({g.steeringHead}, [&] {
            Headlamp(m, {0.19f, 0.07f, 0.11f}, 0.1f, kDark);
            // As with the lamps, each half is mirrored; the tube ends at z = 0, where the two
            // halves join into one bar.
            m.Use(kSecondary)
                .Tube({{0.06f, -0.1f, 0.23f}, {0.28f, -0.04f, 0.24f}, {0.26f, 0.2f, 0.2f}, {0.25f, 0.22f, 0}}, 0.02f,
                      5);
        });
    });
}

/// A desert racer: a tall tower of instruments, long-range tanks and a flag to be seen over the dunes.
void DuneRunner(MeshBuilder& m, const BikeGeometry& g) {
    const float seat = g.seat.y;
    Motor(m, {14}, kSecondary);
    Exhaust(m, g, kChrome, 0.078f);
    Hull(m, {{-0.08f, 0.42f, 0.64f, 0.12f, "sp"},
             {0.14f, 0.38f, 0.8f, 0.2f},
             {0.36f, 0.4f, 0.85f, 0.21f},
             {0.5f, 0.52f, 0.78f, 0.12f}});
    Hull(m,
         {{-0.84f, seat + 0.02f, seat + 0.08f, 0.08f, "k"},
          {-0.6f, seat - 0.08f, seat + 0.08f, 0.135f},
          {-0.3f, seat - 0.12f, seat, 0.14f},
          {0.08f, seat - 0.06f, seat + 0.09f, 0.1f}},
         kSlab);
    Hull(m, {{-1.2f, 0.68f, 0.73f, 0.07f, "sp"},
             {-0.9f, 0.57f, 0.71f, 0.15f, "ppsp"},
             {-0.5f, 0.42f, 0.62f, 0.19f},
             {-0.1f, 0.38f, 0.56f, 0.15f}});
    TailLamp(m, {-1.2f, 0.69f, 0});
    // Built along y, so the first figure of each section is a height and the next two are its rear
    // and front x. The tower therefore rises from 0.6 to 0.98.
    Hull(m, {{0.6f, 0.6f, 0.8f, 0.16f, "kp"}, {0.76f, 0.54f, 0.88f, 0.19f}, {0.98f, 0.58f, 0.83f, 0.16f}},
         {.axis = Axis::Y, .sides = 8});
    // The foot at x = 0.83 and height 0.97 meets the front of the tower's top section, at 0.83 and
    // 0.98.
    Windscreen(m, {0.83f, 0.97f}, {0.69f, 1.25f}, 0.165f);
    // The formula follows the tower's sloping front: the lamp at 0.76 comes to x = 0.889 where the
    // front is at 0.88, the one at 0.9 to 0.843 where it is about 0.848.
    for (const float y : {0.76f, 0.9f}) Headlamp(m, {1.14f - y * 0.33f, y, 0}, 0.068f, kDark);
    Flanks(m, 0.275f, -0.08f)
        .Plate(
            kPrimary,
            {{0.02f, 0.56f}, {0.4f, 0.76f}, {0.76f, 0.88f}, {0.8f, 0.64f}, {0.5f, 0.44f}, {0.4f, 0.24f}, {0.2f, 0.3f}},
            0.08f)
        .Decal(kSecondary, {{0.08f, 0.54f}, {0.74f, 0.83f}, {0.755f, 0.74f}, {0.13f, 0.46f}})
        .Spot(kIvory, {0.36f, 0.5f}, 0.11f)
        .Label(kDark, "6", {0.36f, 0.5f}, 0.14f);
    m.Use(kSecondary)
        .Flat()
        .Extrude({{-0.12f, -0.2f}, {0.3f, -0.22f}, {0.44f, -0.05f}, {0.42f, 0.08f}, {0.28f, -0.08f}, {-0.1f, -0.12f}},
                 Axis::Z, -0.2f, 0.2f, 0.025f);
    m.Use(kLeather).Box({-0.95f, 0.79f, 0}, {0.26f, 0.16f, 0.28f}, 0.05f);
    m.Use(kDark).Cylinder({-1.1f, 0.68f, 0.08f}, {-1.2f, 1.25f, 0.08f}, 0.012f, 4);
    // The flag is 0.012 thick and centred on the pole's z of 0.08. Its first two corners lie on
    // the pole: the top at (-1.2, 1.25), and x = -1.17 at height 1.06, where the pole passes.
    m.Use(0xFF7A1A).Extrude({{-1.2f, 1.25f}, {-1.17f, 1.06f}, {-1.48f, 1.11f}}, Axis::Z, 0.074f, 0.086f);
    HandGuards(m, g, kSecondary);
}

/// The works prototype: a wedge with a glowing core, and a turbine for an exhaust.
void ZorvOne(MeshBuilder& m, const BikeGeometry& g) {
    constexpr HullStyle kFaceted{.squareness = 0.15f};
    const float seat = g.seat.y;
    Hull(m,
         {{-0.14f, 0.34f, 0.56f, 0.13f, "npppnp"},
          {0.06f, 0.32f, 0.75f, 0.21f},
          {0.36f, 0.36f, 0.78f, 0.24f},
          {0.7f, 0.46f, 0.77f, 0.24f},
          {1.05f, 0.5f, 0.64f, 0.15f, "ppnp"},
          {1.32f, 0.46f, 0.48f, 0.04f}},
         kFaceted);
    Hull(m,
         {{0.54f, 0.72f, 0.92f, 0.12f, "n"},
          {0.57f, 0.72f, 0.915f, 0.125f, "g"},
          {0.76f, 0.68f, 0.85f, 0.14f},
          {1.02f, 0.61f, 0.66f, 0.06f}},
         kRound);
    Hull(m,
         {{-0.56f, seat - 0.08f, seat + 0.05f, 0.13f, "k"},
          {-0.32f, seat - 0.12f, seat - 0.01f, 0.16f},
          {-0.06f, seat - 0.12f, seat, 0.11f}},
         kSlab);
    Hull(m,
         {{-1.2f, 0.74f, 0.77f, 0.06f, "nppnp"},
          {-0.9f, 0.58f, 0.77f, 0.15f},
          {-0.62f, 0.48f, 0.73f, 0.18f},
          {-0.5f, 0.42f, 0.58f, 0.18f, "p"},
          {-0.1f, 0.3f, 0.48f, 0.15f}},
         kFaceted);
    Flanks(m, 0.02f, -0.14f)
        .Plate(kPrimary, {{-0.74f, 0.7f}, {-1.14f, 1}, {-1.32f, 1.02f}, {-1.1f, 0.72f}}, 0.035f)
        .Decal(kNeon, {{-1.1f, 0.94f}, {-1.15f, 0.98f}, {-1.28f, 0.995f}, {-1.24f, 0.945f}});
    m.Mirrored(Axis::Z, [&] {
        // The inlet is derived from the mouth, so both follow the geometry's exhaust, and Mirrored
        // repeats the pair on the other side.
        const Vec3 mouth = g.exhaust + Vec3(0, 0, -0.04f), inlet = mouth + Vec3(0.5f, -0.1f, 0);
        Silencer(m, inlet, mouth, 0.105f, kChrome);
        // A ring from 68 to 78 percent of the way to the mouth. Its radius of 0.112 has to exceed
        // the silencer's 0.105, or it would vanish inside.
        m.Use(kNeon).Cylinder(Lerp(inlet, mouth, 0.68f), Lerp(inlet, mouth, 0.78f), 0.112f);
    });
    m.Use(kDark).Flat().Box({0.12f, 0.14f, 0}, {0.48f, 0.5f, 0.28f}, 0.06f);
    // Five fins from height 0.05 to 0.29; at 0.022 thick and 0.06 apart they leave gaps of 0.038.
    // They are wider than the block behind them, 0.34 against 0.28, so their ends show.
    m.Use(kAlloy).Row(5, {0, 0.06f, 0}, [&] { m.Box({0.33f, 0.05f, 0}, {0.16f, 0.022f, 0.34f}); });
    m.Use(kChrome).Smooth().Cylinder({0.1f, 0.13f, -0.19f}, {0.1f, 0.13f, 0.19f}, 0.18f, 12);
    // Just outside the drum's ends at 0.19. The dark disc over the larger glowing one leaves a
    // ring 0.04 wide, so the order of the two spots matters.
    Flanks(m, 0.192f)
        .Spot(kNeon, {0.1f, 0.13f}, 0.155f)
        .Spot(kDark, {0.1f, 0.13f}, 0.115f)
        .Label(kNeon, "Z", {0.1f, 0.13f}, 0.14f);
    Hull(m,
         {{-0.26f, -0.17f, -0.13f, 0.12f, "ppnp"},
          {0.2f, -0.22f, -0.06f, 0.21f},
          {0.38f, -0.21f, -0.02f, 0.19f},
          {0.5f, -0.2f, -0.17f, 0.08f}},
         kFaceted);
}

}  // namespace

// Looks the design up by the bike's name, which must match a key below exactly; an unknown name
// makes `at` throw std::out_of_range. The reference stays valid for the rest of the program,
// because the map is static and is not changed after it is built.
const BikeDesign& DesignOf(const BikeDef& bike) {
    // Built once, on the first call. Fields left out keep the defaults of their types, and those
    // given must stay in the order of their declaration. Bike_01 and Bike_05 name no low mudguard
    // because their bodywork adds the high one itself.
    static const std::map<std::string, BikeDesign> designs{
        {"Bike_01", {.wheel{.rim = kSecondary}, .bodywork = DustDevil}},
        {"Bike_02",
         {.wheel{.tyreDepth = 0.11f, .knobs = 17, .knobHeight = 0.026f, .rim = kPrimary},
          .frame = kPrimary,
          .fork = kDark,
          .swingArm = kSecondary,
          .spring = kGold,
          .bodywork = Grasshopper,
          .lowMudguard = Hugger<50, 150>}},
        {"Bike_03",
         {.wheel{.tyreDepth = 0.115f, .knobHeight = 0.012f, .spokeCount = 18, .rim = kIvory, .rimDepth = 0.06f},
          .frame = kDark,
          .fork = kChrome,
          .swingArm = kChrome,
          .spring = kChrome,
          .twinShocks = true,
          .bodywork = OldThunder,
          .lowMudguard = Hugger<45, 185>}},
        {"Bike_04",
         {.wheel{.tyreDepth = 0.1f,
                 .knobHeight = 0.008f,
                 .spokes = Spokes::Cast,
                 .spokeCount = 5,
                 .rim = kPrimary,
                 .spoke = kSecondary,
                 .rimDepth = 0.025f},
          .frame = kAlloy,
          .spring = kGold,
          .bodywork = StreetHawk,
          .lowMudguard = Hugger<55, 135>}},
        {"Bike_05",
         {.wheel{.tyreDepth = 0.2f,
                 .knobs = 12,
                 .knobHeight = 0.048f,
                 .spokes = Spokes::Cast,
                 .spokeCount = 6,
                 .rim = kPrimary,
                 .spoke = kPrimary},
          .frame = kSecondary,
          .fork = kDark,
          .swingArm = kIron,
          .twinShocks = true,
          .bodywork = BigPaw}},
        {"Bike_06",
         {.wheel{.rim = kGold}, .frame = kSecondary, .bodywork = DuneRunner, .lowMudguard = Hugger<45, 140>}},
        {"Bike_07",
         {.wheel{.tyreDepth = 0.115f,
                 .knobs = 12,
                 .knobHeight = 0.014f,
                 .spokes = Spokes::Cast,
                 .spokeCount = 3,
                 .rim = kNeon,
                 .spoke = kPrimary,
                 .rimDepth = 0.03f},
          .frame = kDark,
          .fork = kDark,
          .swingArm = kPrimary,
          .spring = kNeon,
          .bodywork = ZorvOne}},
    };
    return designs.at(bike.name);
}
