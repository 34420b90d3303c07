/*
 * Models workshop furniture by adding painted primitives to the caller's MeshBuilder. The public
 * functions share small helpers for drawers, tins, cups and tools, which they place by passing a
 * position or by opening a local frame with `At`. The builder carries the state between calls: a
 * paint or a shading mode stays in force for the shapes after it, so the order of `Use`, `Smooth`
 * and `Flat` matters. Labels and trim stand a few thousandths proud of what they decorate, because
 * surfaces in the same plane would flicker.
 */
#include "content/models/GarageProps.h"

#include "platform/core/Random.h"

namespace GarageProps {
namespace {

// Nothing here is glossy: that would double the cost of drawing the whole room.
constexpr Paint kSteel = 0xC3CAD6, kGraphite = 0x343945, kTyre = 0x30323A, kWood = 0xC98B4B, kCream = 0xF4EBD8;
constexpr Paint kRed = 0xD8352F, kOrange = 0xFF8A1E, kYellow = 0xFFC933, kBlue = 0x2F7BD9, kGreen = 0x3CA85A;
constexpr Paint kBright[] = {kRed, kYellow, kBlue, kCream, kOrange, kGreen};

// Wraps round the six colours, so `Bright(6)` is red again. The index must not be negative: it is
// converted to unsigned before the remainder is taken.
Paint Bright(int index) {
    return kBright[index % std::size(kBright)];
}

// `lowest` is the centre of the bottom front and `size.y` the pitch from one drawer to the next. A
// front is 0.025 shorter than the pitch, which leaves the gap that tells the drawers apart.
void Drawers(MeshBuilder& m, Vec3 lowest, Vec2 size, int count, Paint paint) {
    m.Row(count, kUp * size.y, [&] {
        m.Use(paint).Box(lowest, {size.x, size.y - 0.025f, 0.04f});
        m.Use(kSteel).Box(lowest + Vec3(0, size.y * 0.18f, 0.03f), {size.x * 0.7f, 0.024f, 0.03f});
    });
}

void Tin(MeshBuilder& m, Vec3 foot, float radius, float height, Paint paint) {
    m.Use(paint).Smooth().Cylinder(foot, foot + kUp * height, radius).Flat();
    m.Use(kCream).Cylinder(foot + kUp * height * 0.35f, foot + kUp * height * 0.7f, radius + 0.004f);
}

// The spanner hangs down from its jaws at `head`. The shaft stops 0.03 short of the far end, and
// the disc there, 0.036 in radius, reaches back over it.
void Spanner(MeshBuilder& m, Vec3 head, float length) {
    m.Use(kSteel).At({head}, [&] {
        m.Box({0, -length / 2, 0}, {0.032f, length - 0.06f, 0.02f}).Disc({0, -length, 0.012f}, kForward, 0.036f, 8);
        m.Extrude({{-0.05f, 0.04f},
                   {-0.05f, -0.02f},
                   {0, -0.06f},
                   {0.05f, -0.02f},
                   {0.05f, 0.04f},
                   {0.02f, 0.05f},
                   {0.02f, -0.005f},
                   {-0.02f, -0.005f},
                   {-0.02f, 0.05f}},
                  Axis::Z, -0.01f, 0.012f);
    });
}

void ToolBoard(MeshBuilder& m) {
    m.Use(kWood.Shade(0.8f)).Box(Vec3(0), {2.1f, 0.9f, 0.05f});
    m.Use(0x3A4660).Panel({0, 0, 0.027f}, {2, 0.8f});
    // The spanners shrink from 0.5 to 0.26 as they go towards -x.
    for (int i = 0; i < 5; ++i) Spanner(m, {0.85f - 0.15f * i, 0.27f, 0.05f}, 0.5f - 0.06f * i);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.02f - 0.12f * i;
        m.Use(Bright(i)).Box({x, 0.2f, 0.05f}, {0.055f, 0.18f, 0.04f});
        m.Use(kSteel).Box({x, 0, 0.05f}, {0.018f, 0.24f, 0.018f});
    }
    m.Use(kWood).Box({-0.47f, 0, 0.05f}, {0.045f, 0.5f, 0.03f});
    m.Use(kSteel).Box({-0.47f, 0.25f, 0.06f}, {0.22f, 0.09f, 0.06f});
    m.Use(kOrange).Torus({-0.8f, 0, 0.06f}, kForward, 0.14f, 0.03f, 12, 4);
}

void Cup(MeshBuilder& m, Vec3 foot, float height, Paint metal) {
    // The cup is modelled one unit tall and scaled as a whole, so its handles and base keep their
    // proportions at each size.
    m.At({.position = foot, .scale = Vec3(height)}, [&] {
        m.Use(kGraphite).Box({0, 0.08f, 0}, {0.36f, 0.16f, 0.36f});
        m.Use(metal.Glowing(0.3f)).Smooth();
        m.Lathe(Vec3(0), kUp, {{0.15f, 0.16f}, {0.05f, 0.26f}, {0.05f, 0.44f}, {0.22f, 0.6f}, {0.29f, 1}, {0, 0.96f}},
                8);
        m.Mirrored(Axis::X, [&] {
            m.Tube({{0.26f, 0.9f, 0}, {0.44f, 0.9f, 0}, {0.4f, 0.7f, 0}, {0.2f, 0.6f, 0}}, 0.03f, 4);
        });
    });
}

/// In side view, a metre long, facing the viewer's right.
void BikeSilhouette(MeshBuilder& m) {
    // One wheel is mirrored into two. Their outer edges lie at 0.33 + 0.14 + 0.035 = 0.505 on
    // either side. No paint is chosen in this function, so the caller's is used.
    m.Mirrored(Axis::X, [&] { m.Torus({0.33f, 0, 0}, kForward, 0.14f, 0.035f, 10, 4); });
    m.Extrude({{0.33f, 0},
               {0.08f, 0.1f},
               {0.5f, 0.3f},
               {0.05f, 0.26f},
               {-0.16f, 0.32f},
               {-0.46f, 0.26f},
               {-0.24f, 0.22f},
               {-0.35f, 0},
               {-0.31f, 0},
               {-0.19f, 0.18f},
               {-0.1f, -0.04f}},
              Axis::Z, -0.01f, 0.01f);
    // A single tube makes the rider from foot to hand, by way of knee, hip and shoulder. There is
    // one radius for each point, and the hip is the thickest.
    m.Tube({{0.02f, 0.05f, 0}, {-0.04f, 0.26f, 0}, {0.15f, 0.38f, 0}, {0, 0.56f, 0}, {-0.18f, 0.38f, 0}},
           {0.04f, 0.05f, 0.075f, 0.07f, 0.03f}, 4);
    m.Disc({-0.06f, 0.67f, 0}, kForward, 0.1f, 10);
}

}  // namespace

void ToolChest(MeshBuilder& m, Paint paint) {
    m.Use(paint.Shade(0.7f))
        .Box({0, 0.53f, 0}, {1.1f, 0.82f, 0.55f}, 0.03f)
        .Box({0, 1.16f, -0.04f}, {0.9f, 0.38f, 0.44f}, 0.03f);
    // This slab spans 0.935 to 0.975 and so closes the gap between the lower box, which ends at
    // 0.94, and the upper one, which starts at 0.97.
    m.Use(kGraphite).Box({0, 0.955f, 0}, {1.14f, 0.04f, 0.58f});
    Drawers(m, {0, 0.25f, 0.27f}, {1, 0.185f}, 4, paint);
    Drawers(m, {0, 1.07f, 0.175f}, {0.8f, 0.15f}, 2, paint);
    // With centre and radius both 0.07 the wheels touch the floor, and their tops reach 0.02 into
    // the chest, whose underside is at 0.12.
    m.Use(kTyre).Mirrored(Axis::X, [&] { m.Cylinder({0.44f, 0.07f, 0.16f}, {0.44f, 0.07f, 0.24f}, 0.07f); });
    Tin(m, {0.25f, 1.35f, 0}, 0.06f, 0.22f, kYellow);
}

void Workbench(MeshBuilder& m) {
    // The top surface is at 0.9 + 0.045 = 0.945. What stands on the bench starts there or slightly
    // lower, so a change of this height must be carried through to those pieces.
    m.Use(kWood).Box({0, 0.9f, 0}, {2.3f, 0.09f, 0.75f}, 0.02f).Box({0.35f, 0.22f, 0}, {1.45f, 0.04f, 0.6f});
    m.Use(kGraphite).Box({1.05f, 0.43f, 0.28f}, {0.08f, 0.86f, 0.08f}).Box({-0.72f, 0.43f, 0}, {0.74f, 0.86f, 0.64f});
    Drawers(m, {-0.72f, 0.2f, 0.32f}, {0.66f, 0.25f}, 3, kOrange);
    m.Use(0xB98A55).Box({0.6f, 0.41f, 0.05f}, {0.5f, 0.34f, 0.4f});
    Tin(m, {0.05f, 0.24f, 0.1f}, 0.13f, 0.3f, kBlue);
    m.Use(kRed).Box({0.55f, 1.05f, 0}, {0.55f, 0.22f, 0.26f}, 0.035f);
    m.Use(kSteel).Tube({{0.43f, 1.15f, 0}, {0.45f, 1.22f, 0}, {0.65f, 1.22f, 0}, {0.67f, 1.15f, 0}}, 0.014f, 4);
    // The two upper blocks stand at x = -0.915 and -0.785, evenly about the base at -0.85, with a
    // slot of 0.04 between them.
    m.Use(kBlue).Box({-0.85f, 1, 0.22f}, {0.16f, 0.12f, 0.16f}).Row(2, {0.13f, 0, 0}, [&] {
        m.Box({-0.915f, 1.1f, 0.22f}, {0.09f, 0.13f, 0.2f}, 0.02f);
    });
    // The offset of 4 gives orange, green and then, wrapped round, red.
    for (int i = 0; i < 3; ++i) Tin(m, {-0.05f - 0.18f * i, 0.945f, -0.1f}, 0.06f, 0.26f - 0.05f * i, Bright(i + 4));
    m.At({{0, 1.58f, -0.36f}}, [&] { ToolBoard(m); });
}

void TrophyShelf(MeshBuilder& m) {
    // The shelf's upper face is y = 0, so the cups stand at height zero.
    m.Use(kWood).Box({0, -0.03f, 0.16f}, {2.2f, 0.06f, 0.34f});
    Cup(m, {0, 0, 0.17f}, 0.62f, kYellow);
    Cup(m, {0.5f, 0, 0.17f}, 0.44f, kSteel);
    Cup(m, {-0.48f, 0, 0.17f}, 0.38f, 0xD9823B);
    Cup(m, {0.9f, 0, 0.17f}, 0.32f, kYellow);
    // The ball sinks 0.03 into the shelf, which is 0.06 thick, so that it looks settled and does
    // not show underneath.
    m.Use(kRed).Smooth().Sphere({-0.88f, 0.14f, 0.17f}, 0.17f);
    m.Use(kGraphite).Ellipsoid({-0.9f, 0.15f, 0.26f}, {0.13f, 0.065f, 0.1f}, 8).Flat();
}

void Stores(MeshBuilder& m, int seed) {
    Random random(seed);
    m.Use(kBlue).Mirrored(Axis::X, [&] {
        m.Row(2, {0, 0, -0.5f}, [&] { m.Box({0.9f, 1.15f, 0.25f}, {0.06f, 2.3f, 0.06f}); });
    });
    // Each `y` is the upper face of a shelf, and the board hangs below it. Shelves are 0.65 apart
    // and 0.07 thick, which leaves 0.58 for goods of at most 0.46.
    for (const float y : {0.2f, 0.85f, 1.5f, 2.15f}) {
        m.Use(kOrange).Box({0, y - 0.035f, 0}, {1.8f, 0.07f, 0.54f});
        for (const float x : {-0.62f, -0.2f, 0.2f, 0.62f}) {
            // Both numbers are drawn for each place, whichever branch follows, so the choice of
            // tin or box does not shift the numbers that later places get. Swapping the two draws
            // would rearrange the rack for a given seed.
            const float height = random.Range(0.22f, 0.46f), pick = random.Range(0.0f, 12.0f);
            if (pick < 6) {
                // Below 6 the whole part of `pick` is also the colour: 3.7 gives `Bright(3)`,
                // cream.
                Tin(m, {x, y, 0.08f}, 0.13f, height, Bright(static_cast<int>(pick)));
            } else {
                // From 6 to 12 `pick` sets the shade instead, from 0.85 to 1.05 of the cardboard
                // colour.
                m.Use(Paint(0xC79A62).Shade(pick / 30 + 0.65f)).Box({x, y + height / 2, 0}, {0.36f, height, 0.42f});
                m.Use(kCream).Panel({x, y + height / 2, 0.213f}, {0.16f, 0.09f});
            }
        }
    }
}

void Lockers(MeshBuilder& m) {
    m.Use(kGraphite).Box({0, 1, 0}, {1.56f, 2, 0.5f});
    // Doors 0.46 wide at a pitch of 0.5 leave dark seams of 0.04.
    for (int i = 0; i < 3; ++i) {
        m.At({{0.5f - 0.5f * i, 0, 0.25f}}, [&] {
            m.Use(i == 1 ? kYellow : kBlue).Box({0, 1.03f, 0}, {0.46f, 1.84f, 0.05f});
            m.Use(kGraphite).Row(3, {0, 0.07f, 0}, [&] { m.Panel({0, 1.62f, 0.028f}, {0.28f, 0.025f}); });
            m.Use(kSteel).Box({-0.16f, 1, 0.04f}, {0.03f, 0.16f, 0.03f});
        });
    }
}

void TyreStack(MeshBuilder& m, int count) {
    for (int i = 0; i < count; ++i) {
        // A tyre is 0.23 thick, so this pitch makes each rest on the one below. The sine and
        // cosine push them off centre by up to 0.035, unevenly but the same on each build.
        m.At({{0.035f * std::sin(2.4f * i), 0.115f + 0.23f * i, 0.03f * std::cos(3.1f * i)}, {0, 11.0f * i, 0}}, [&] {
            // Odd tyres are dark, and even ones take turns: red, dark, cream, dark, then red
            // again.
            m.Use(i % 2 ? kTyre : i % 4 ? kCream : kRed).Smooth();
            m.Lathe(Vec3(0), kUp,
                    {{0.34f, -0.115f}, {0.41f, -0.06f}, {0.41f, 0.06f}, {0.34f, 0.115f}, {0.23f, 0.1f}, {0.23f, -0.1f}},
                    14);
        });
    }
}

void HungWheel(MeshBuilder& m, Paint rim) {
    m.Use(kTyre).Smooth().Torus(Vec3(0), kForward, 0.33f, 0.075f, 16, 5);
    m.Use(rim).Torus(Vec3(0), kForward, 0.25f, 0.035f, 16, 4).Cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, 0.06f, 6);
    // Each rod crosses the whole wheel, so five of them look like ten spokes.
    m.Use(kSteel).Around(Axis::Z, 5, [&] { m.Cylinder({0, -0.25f, 0}, {0, 0.25f, 0}, 0.01f, 3); }).Flat();
}

void OilDrum(MeshBuilder& m, Paint paint) {
    m.Use(paint).Smooth().Cylinder(Vec3(0), kUp * 0.92f, 0.31f, 14);
    m.Use(kCream).Cylinder(kUp * 0.32f, kUp * 0.62f, 0.314f, 14);
    // Hoops start at 0, 0.3, 0.6 and 0.9. The middle two cover the edges of the cream band, and
    // the last rises 0.015 above the drum's lid.
    m.Use(paint.Shade(0.75f)).Row(4, kUp * 0.3f, [&] { m.Cylinder(Vec3(0), kUp * 0.035f, 0.328f, 14); }).Flat();
    m.Use(kGraphite).Text("OIL", {0, 0.47f, 0.316f}, 0.12f);
}

void TrafficCone(MeshBuilder& m) {
    m.Use(kOrange).Box({0, 0.02f, 0}, {0.38f, 0.04f, 0.38f}).Smooth().Cone(Vec3(0), kUp * 0.56f, 0.15f, 0.03f, 10);
    // The band follows the cone's slope: at 0.24 the cone's radius is about 0.099 and the band's
    // 0.103, and at 0.38 they are 0.069 and 0.073.
    m.Use(kCream).Cone(kUp * 0.24f, kUp * 0.38f, 0.103f, 0.073f, 10).Flat();
}

void FuelCan(MeshBuilder& m) {
    m.Use(kRed).Box({0, 0.22f, 0}, {0.36f, 0.44f, 0.18f}, 0.04f);
    m.Tube({{0.13f, 0.42f, 0}, {0.11f, 0.51f, 0}, {-0.03f, 0.51f, 0}, {-0.05f, 0.42f, 0}}, 0.02f, 4);
    m.Use(kYellow).Cylinder({-0.11f, 0.42f, 0}, {-0.2f, 0.55f, 0}, 0.028f, 6).Panel({0, 0.22f, 0.092f}, {0.17f, 0.17f});
}

void PendantLamp(MeshBuilder& m) {
    m.Use(kGraphite).Cylinder(kUp * 0.3f, kUp * 4.0f, 0.012f, 4);
    m.Use(kOrange).Smooth().Lathe(Vec3(0), kUp,
                                  {{0.34f, 0}, {0.27f, 0.14f}, {0.08f, 0.24f}, {0.06f, 0.36f}, {0, 0.36f}}, 12);
    // The shade is open below, so a glowing disc that faces down fills it, and the bulb shows
    // through as a half ball.
    m.Use(Paint(0xFFE2A8).Glowing()).Disc(Vec3(0), -kUp, 0.335f);
    m.Use(Paint(0xFFFBEA).Glowing()).Sphere(Vec3(0), 0.09f, 8).Flat();
}

void Bunting(MeshBuilder& m, float length) {
    // The length is cut into whole flags: 2 gives six, each a third wide. It must be at least 0.3,
    // because `share` divides by the count.
    const int count = static_cast<int>(length / 0.3f);
    std::vector<Vec3> line;
    for (int i = 0; i <= count; ++i) {
        const float share = static_cast<float>(i) / count;
        // A parabola that is zero at both ends and deepest in the middle, at 0.075 of the length:
        // 0.15 for a string of 2.
        line.emplace_back(length * share, -0.3f * length * share * (1 - share), 0);
    }
    m.Use(kCream).Tube(line, 0.008f, 3);
    for (int i = 0; i < count; ++i) {
        // A tenth of the step is left free at either end of a flag, so that neighbours do not
        // touch.
        const Vec3 a = Lerp(line[i], line[i + 1], 0.1f), b = Lerp(line[i], line[i + 1], 0.9f);
        m.Use(Bright(i)).Face({a, b, (a + b) / 2.0f - kUp * 0.28f}, kForward);
    }
}

void Poster(MeshBuilder& m, const PosterDesign& design) {
    m.Use(kCream).Box(Vec3(0), {0.9f, 1.2f, 0.03f});
    m.Use(design.sky).Panel({0, 0, 0.017f}, {0.82f, 1.12f});
    m.Use(design.sun).Disc({0, 0.16f, 0.019f}, kForward, 0.33f, 18);
    m.Use(design.land)
        .Extrude({{0.41f, -0.56f},
                  {0.41f, -0.26f},
                  {0.16f, -0.12f},
                  {0.16f, -0.28f},
                  {-0.2f, -0.28f},
                  {-0.2f, -0.18f},
                  {-0.41f, -0.26f},
                  {-0.41f, -0.56f}},
                 Axis::Z, 0.02f, 0.022f);
    // Squashed to a twentieth of its depth, the bike is almost flat. Its thickest part reaches
    // back 0.075 * 0.05, to about 0.0222, just in front of the land at 0.022. It is drawn in the
    // land's paint.
    m.At({{0.02f, 0.06f, 0.026f}, {0, 0, -24}, {0.52f, 0.52f, 0.05f}}, [&] { BikeSilhouette(m); });
    // The width at height 1 tells which height makes the title 0.72 wide. A title 6 wide gets
    // 0.12, while one 4 wide would get 0.18 and is held to 0.16.
    m.Use(kCream).Text(design.title, {0, -0.43f, 0.025f},
                       std::min(0.16f, 0.72f / MeshBuilder::TextWidth(design.title, 1)));
}

}  // namespace GarageProps
