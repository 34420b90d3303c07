/*
 * Writes the meshes of a motorcycle's parts into a `MeshBuilder`, from the measurements of a
 * `BikeGeometry` and the looks in a `BikeDesign`. The helpers for points on the fork, the space
 * beside the tyre and the line of the chain are shared, so parts that are built separately still
 * meet. `Body` ends by handing over to the design's own recipe, which can call the engine,
 * exhaust, lamp and panel functions here. Paint and shading stay set in the builder from one call
 * to the next, so parts choose their own before they draw. `Flanks` also keeps a running offset
 * that stacks its layers.
 */
#include "content/models/BikeKit.h"

using namespace Finish;

namespace BikeKit {
namespace {

// Shared by the teeth and the path of the chain, so that the chain wraps the sprocket at the tips
// of its teeth.
constexpr float kSprocketRadius = 0.135f;
// Both the thickness of a decal and the step outwards after each layer of `Flanks`, so the back of
// a decal rests on the face below it.
constexpr float kDecalLift = 0.002f;

/// How far from the middle the fork's legs and the swing arm pass the tyres.
Vec3 BesideTyre(const BikeGeometry& g) {
    // Points to +z only; callers mirror it or subtract it for the other side. A tyre 0.12 wide
    // gives 0.06 + 0.045 = 0.105.
    return kForward * (g.tyreWidth / 2 + 0.045f);
}

// Negative, as the chain runs on the −z side. The hub, sprocket, brake disc and chain all take
// their z from here, just clear of the rear tyre.
float ChainLine(const BikeGeometry& g) {
    return -g.tyreWidth / 2 - 0.005f;
}

/// 0 is the front axle and 1 the steering head.
Vec3 OnFork(const BikeGeometry& g, float share) {
    // The share is not clamped: callers go below 0 to reach under the axle and above 1 to reach
    // over the steering head.
    return g.FrontAxle() + (g.steeringHead - g.FrontAxle()) * share;
}

// Models one side; `Body` calls it inside `Mirrored` to get the other. The tube's path returns to
// its first point, which closes the loop.
void Cradle(MeshBuilder& m, const BikeGeometry& g) {
    const Vec3 head = OnFork(g, 0.92f), underSeat{-0.14f, g.seat.y - 0.17f, 0.11f};
    m.Tube({head,
            {0.4f, 0.2f, 0.07f},
            {0.35f, -0.08f, 0.1f},
            {0.24f, -0.16f, 0.11f},
            {-0.08f, -0.16f, 0.12f},
            {-0.17f, 0.02f, 0.13f},
            underSeat,
            head},
           0.03f, 5);
    m.Cylinder({-0.16f, 0.14f, 0.13f}, {-0.62f, g.seat.y - 0.1f, 0.09f}, 0.022f, 5);
}

// Also one side of a mirrored pair. The grip's point is the middle of the rubber, which reaches
// 0.09 to either side of it, and the bar stops at its inner end.
void Handlebar(MeshBuilder& m, const BikeGeometry& g) {
    const Vec3 clamp = OnFork(g, 1.06f), wrist = g.grip - kForward * 0.09f, end = g.grip + kForward * 0.09f;
    const Vec3 bend{g.grip.x + 0.02f, g.grip.y - 0.02f, 0.16f};
    m.Use(kChrome).Tube({clamp + kForward * 0.04f, Lerp(clamp + kForward * 0.13f, bend, 0.5f), bend, wrist}, 0.021f, 5);
    m.Cylinder(wrist + Vec3(0.03f, 0, 0), end + Vec3(0.11f, -0.02f, 0), 0.011f, 3);
    m.Use(kRubber).Cylinder(wrist, end, 0.033f, 6);
}

// The carcass stops a knob's height short of `radius`, so that the tops of the knobs come to about
// the full radius and the wheel keeps its size.
void Tyre(MeshBuilder& m, float radius, float width, const WheelDesign& design) {
    const float rim = radius - design.tyreDepth, crown = radius - design.knobHeight, half = width / 2;
    const float wall = Lerp(rim, crown, 0.45f), shoulder = crown - 0.02f;
    m.Use(kRubber).Smooth().Lathe(Vec3(0), kForward,
                                  {{rim, -half * 0.7f},
                                   {wall, -half},
                                   {shoulder, -half * 0.75f},
                                   {crown, 0},
                                   {shoulder, half * 0.75f},
                                   {wall, half},
                                   {rim, half * 0.7f}},
                                  20);
    // With 15 knobs the pitch is 24°, and a knob is a little over half as long as its share of the
    // tread.
    const float pitch = 360.0f / design.knobs, length = Radians(pitch) * radius * 0.55f;
    m.Use(kRubber.Shade(1.12f)).Flat().Around(Axis::Z, design.knobs, [&] {
        for (const float side : {-1.0f, 1.0f}) {
            // A quarter pitch either way puts the two rows half a pitch apart: −6° and +6° for a
            // pitch of 24°, so their knobs alternate.
            m.At({.euler{0, 0, side * pitch / 4}}, [&] {
                // Starts 0.045 below the crown, so that a knob tilted 16° outwards still has its
                // whole foot buried in the rubber.
                m.At({{0, crown - 0.045f, side * half * 0.42f}, {side * 16, 0, 0}}, [&] {
                    m.Taper(Vec3(0), {length * 1.1f, half * 1.05f}, {length * 0.85f, half * 0.85f},
                            design.knobHeight + 0.04f);
                });
            });
        }
    });
}

// Here `radius` is the inner edge of the tyre. The lip goes 0.012 past it into the rubber, which
// hides the seam.
void Rim(MeshBuilder& m, float radius, float width, const WheelDesign& design) {
    const float lip = width * 0.4f, inner = radius - design.rimDepth;
    m.Use(design.rim).Smooth();
    m.Lathe(Vec3(0), kForward,
            {{radius + 0.012f, lip},
             {inner, lip * 0.8f},
             {inner, -lip * 0.8f},
             {radius + 0.012f, -lip},
             {radius + 0.012f, lip}},
            20);
    m.Use(design.spoke);
    // Cast spokes run 0.015 past the inner face of the rim, so no gap shows at the joint. Wire
    // spokes are skipped by the return.
    if (design.spokes == Spokes::Cast) {
        m.Flat().Around(Axis::Z, design.spokeCount, [&] {
            m.Taper(Vec3(0), {0.1f, lip * 1.4f}, {0.045f, lip}, inner + 0.015f, {0.035f, 0});
        });
        return;
    }
    // Each turn lays two wires, one from either side of the hub, so a count of 14 takes 7 turns.
    // An odd count is rounded down to an even one.
    m.Around(Axis::Z, design.spokeCount / 2, [&] {
        m.Cylinder({0.05f, 0, lip * 0.7f}, {0, inner + 0.01f, 0}, 0.01f, 3);
        m.Cylinder({0, -0.05f, -lip * 0.7f}, {-inner - 0.01f, 0, 0}, 0.01f, 3);
    });
}

void Wheel(MeshBuilder& m, const BikeGeometry& g, const WheelDesign& design, float width) {
    Tyre(m, g.wheelRadius, width, design);
    Rim(m, g.wheelRadius - design.tyreDepth, width, design);
    // The hub's length comes from the geometry and not from `width`, so the narrower front wheel
    // has the same hub, and the brake disc sits at its end.
    m.Use(kIron).Smooth().Cylinder({0, 0, ChainLine(g)}, {0, 0, -ChainLine(g)}, 0.06f);
}

void Sprocket(MeshBuilder& m, float z) {
    // 23 steps give 24 points, 15° apart. Stopping at 345° avoids a second point at 0°, and the
    // even number lets high and low points alternate all the way round: 12 teeth.
    MeshBuilder::Outline teeth = Arc({0, 0}, kSprocketRadius, 0, 345, 23);
    for (std::size_t i = 0; i < teeth.size(); i += 2) teeth[i] *= 0.8f;
    m.Use(kAlloy).Flat().Extrude(teeth, Axis::Z, z - 0.008f, z + 0.008f);
}

void BrakeDisc(MeshBuilder& m, float z) {
    m.Use(kAlloy).Cylinder({0, 0, z - 0.006f}, {0, 0, z + 0.006f}, 0.125f, 12);
    // The holes are dark discs 0.002 in front of the −z face; the other face has none.
    m.Use(kDark).Around(Axis::Z, 6, [&] { m.Disc({0.088f, 0, z - 0.008f}, -kForward, 0.017f, 5); });
}

// Runs from above the pivot, round the back of the sprocket from its top (90°) to its bottom
// (270°), and forward again below the pivot. The path is left open at the front.
void Chain(MeshBuilder& m, const BikeGeometry& g) {
    const Vec2 rear(g.RearAxle()), front = Vec2(g.swingPivot) + Vec2(0.06f, 0);
    std::vector<Vec3> path{{front + Vec2(0, 0.06f), ChainLine(g)}};
    for (const Vec2 point : Arc(rear, kSprocketRadius, 90, 270, 5)) path.emplace_back(point, ChainLine(g));
    path.emplace_back(front - Vec2(0, 0.1f), ChainLine(g));
    m.Use(kGold.Shade(0.8f)).Flat().Tube(path, 0.018f, 4);
}

// Stands on the origin along y, so that `Motor` can lean it about the crank with a single
// rotation.
void FinnedCylinder(MeshBuilder& m) {
    m.Use(kDark).Box({0, 0.2f, 0}, {0.14f, 0.22f, 0.18f});
    m.Use(kAlloy).Row(4, {0, 0.044f, 0}, [&] { m.Box({0, 0.14f, 0}, {0.2f, 0.02f, 0.25f}); });
    m.Use(kChrome).Box({0, 0.325f, 0}, {0.18f, 0.07f, 0.21f}, 0.022f);
}

}  // namespace

// Measured from straight up to the line of the fork and positive when the top lies behind the
// axle, so it serves directly as a rotation about z.
float Rake(const BikeGeometry& g) {
    return SignedAngle({0, 1}, Vec2(g.steeringHead - g.FrontAxle()));
}

void Body(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design) {
    const Vec3 out = BesideTyre(g);
    m.Smooth().Mirrored(Axis::Z, [&] {
        Cradle(m.Use(design.frame), g);
        Handlebar(m, g);
        // These wide tubes begin at 0.48 of the fork, while the thinner legs of `ForkLegs` reach
        // up to 0.75. The overlap lets the legs slide inside without a gap; shortening either part
        // reduces it.
        m.Use(design.fork).Cylinder(OnFork(g, 0.48f) + out, OnFork(g, 1.07f) + out, 0.046f);
        m.Use(kAlloy).Flat().Beam({g.peg.x, g.peg.y - 0.02f, 0.1f}, g.peg + Vec3(0, -0.02f, 0.08f), {0.07f, 0.035f});
    });
    m.Use(kDark).Flat();
    for (const float share : {0.8f, 1.02f}) {
        m.Beam(OnFork(g, share - 0.03f), OnFork(g, share + 0.03f), {2 * out.z + 0.11f, 0.115f});
    }
    // Called without a check, unlike `lowMudguard`, so each design has to set it.
    design.bodywork(m, g);
}

void SwingArm(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design) {
    const Vec2 pivot(g.swingPivot), axle(g.RearAxle()), knee = Lerp(pivot, axle, 0.35f);
    const float out = BesideTyre(g).z;
    // A plate is 0.05 thick and grows inwards from its face, so the extra 0.025 centres the arm on
    // the line beside the tyre.
    Flanks(m, out + 0.025f)
        .Plate(design.swingArm, {pivot + Vec2(0.03f, 0.04f), knee + Vec2(0, 0.06f), axle + Vec2(-0.07f, 0.03f),
                                 axle + Vec2(-0.07f, -0.035f), knee - Vec2(0, 0.04f), pivot + Vec2(0.03f, -0.06f)});
    m.Use(kDark).Cylinder({axle, -out - 0.04f}, {axle, out + 0.04f}, 0.028f, 6);
    m.Use(design.swingArm).Box({knee + Vec2(0.03f, 0), 0}, {0.08f, 0.06f, 2 * out});
    Chain(m, g);
}

void ForkLegs(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design) {
    const Vec3 out = BesideTyre(g);
    m.Smooth().Mirrored(Axis::Z, [&] {
        m.Use(kChrome).Cylinder(OnFork(g, 0) + out, OnFork(g, 0.75f) + out, 0.03f, 6);
        m.Use(design.swingArm).Cone(OnFork(g, -0.06f) + out, OnFork(g, 0.24f) + out, 0.05f, 0.04f, 6);
    });
    m.Use(kDark).Cylinder(g.FrontAxle() - out * 1.4f, g.FrontAxle() + out * 1.4f, 0.026f, 6);
    // Overlaps the edge of the brake disc, whose z it shares. It belongs to the fork and not to
    // the wheel, so it does not spin.
    m.Use(kPrimary).Flat().Box(g.FrontAxle() + Vec3(-0.11f, 0.03f, ChainLine(g)), {0.07f, 0.11f, 0.05f});
    // Drawn with the legs, so it moves with them.
    if (design.lowMudguard) design.lowMudguard(m, g);
}

void RearWheel(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design) {
    m.At({g.RearAxle()}, [&] {
        Wheel(m, g, design.wheel, g.tyreWidth);
        Sprocket(m, ChainLine(g));
    });
}

void FrontWheel(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design) {
    // Wheels are modelled round the origin and then moved to their axle.
    m.At({g.FrontAxle()}, [&] {
        Wheel(m, g, design.wheel, g.tyreWidth * 0.9f);
        BrakeDisc(m, ChainLine(g));
    });
}

// The coil has 5 points a turn, 26 in all. The number of points already stored gives the height of
// the next, from 18% to 88% of the length: 0.054 to 0.264 for a shock 0.3 long. Twin shocks are
// thinner and stand either side of the tyre; a single one stays in the middle.
void Shock(MeshBuilder& m, const BikeGeometry& g, const BikeDesign& design, float length) {
    const auto unit = [&](float radius) {
        constexpr int kTurns = 5, kSteps = kTurns * 5;
        std::vector<Vec3> coil;
        for (const Vec2 point : Arc({0, 0}, radius, 0, 360 * kTurns, kSteps)) {
            coil.emplace_back(point.x, length * Lerp(0.18f, 0.88f, float(coil.size()) / kSteps), point.y);
        }
        m.Use(design.spring).Smooth().Tube(coil, 0.017f, 3);
        m.Use(kIron).Cylinder(Vec3(0), kUp * length, radius * 0.6f, 5);
    };
    if (!design.twinShocks) return unit(0.055f);
    m.Mirrored(Axis::Z, [&] { m.At({BesideTyre(g) + kForward * 0.02f}, [&] { unit(0.042f); }); });
}

void Motor(MeshBuilder& m, std::initializer_list<float> cylinders, Paint cover) {
    const Vec3 crank{0.14f, 0.02f, 0};
    m.Use(kIron).Flat().Box({0.09f, -0.01f, 0}, {0.46f, 0.26f, 0.27f}, 0.06f);
    // A positive turn about z leans +y towards −x, so the angle is negated to lean a cylinder
    // forward. All of them start at the crank, so two angles make a V.
    for (const float angle : cylinders) m.At({crank, {0, 0, -angle}}, [&] { FinnedCylinder(m); });
    m.Use(kDark).Box({-0.1f, 0.34f, 0}, {0.2f, 0.2f, 0.16f});
    m.Smooth().Mirrored(Axis::Z, [&] {
        m.Use(kAlloy).Cone({0.17f, -0.01f, 0.13f}, {0.17f, -0.01f, 0.18f}, 0.115f, 0.095f, 10);
        m.Use(cover).Disc({0.17f, -0.01f, 0.182f}, kForward, 0.065f, 10);
        m.Use(kAlloy).Cone({0, 0.02f, 0.13f}, {0, 0.02f, 0.16f}, 0.07f, 0.055f, 8);
    });
}

void Exhaust(MeshBuilder& m, const BikeGeometry& g, Paint silencer, float radius) {
    const float z = g.exhaust.z;
    // The pipe ends and the silencer begins at this point, so they join wherever the geometry puts
    // the mouth. The silencer is always about 0.45 long.
    const Vec3 inlet = g.exhaust + Vec3(0.42f, -0.16f, 0);
    m.Use(Paint(0x9A8672).Glossy(1)).Smooth();
    m.Tube(
        Rounded({{0.26f, 0.3f, -0.04f}, {0.44f, 0.26f, z * 0.7f}, {0.36f, 0.12f, z * 1.15f}, {-0.2f, 0.22f, z}, inlet}),
        0.036f, 6);
    Silencer(m, inlet, g.exhaust, radius, silencer);
}

void Silencer(MeshBuilder& m, Vec3 from, Vec3 mouth, float radius, Paint paint) {
    const Vec3 axis = mouth - from;
    // The body runs from 0.08 to `cap`, so the two points have to be more than 0.15 apart for the
    // profile to keep its order.
    const float length = glm::length(axis), cap = length - 0.07f;
    m.Use(paint).Smooth().Lathe(from, axis, {{0.03f, -0.02f}, {radius, 0.08f}, {radius, cap}}, 8);
    m.Use(kIron).Lathe(from, axis, {{radius, cap}, {radius * 0.72f, length}}, 8);
    m.Use(0x0C0D10).Disc(mouth, axis, radius * 0.72f, 8);
}

void Headlamp(MeshBuilder& m, Vec3 centre, float radius, Paint shell) {
    // Scaled by the radius, so the profiles are in shares of it. The lens starts at 0.84, wider
    // than the shell's 0.8 opening and just behind its edge, which leaves no gap.
    m.Smooth().At({.position = centre, .scale = Vec3(radius)}, [&] {
        m.Use(shell).Lathe(Vec3(0), kRight, {{0, -1.2f}, {0.7f, -0.85f}, {1, -0.1f}, {1, 0.25f}, {0.8f, 0.25f}}, 10);
        m.Use(Paint(0xFFF3C4).Glowing()).Lathe(Vec3(0), kRight, {{0.84f, 0.24f}, {0.5f, 0.5f}, {0, 0.6f}}, 10);
    });
}

void TailLamp(MeshBuilder& m, Vec3 centre) {
    m.Use(Paint(0xFF3030).Glowing(0.8f)).Flat().Box(centre, {0.07f, 0.05f, 0.12f});
}

void FrontPlate(MeshBuilder& m, const BikeGeometry& g, std::string_view number) {
    // The plate is modelled facing +z; 90° about y turns it to +x, and the negated rake leans its
    // top back.
    m.At({OnFork(g, 1) + Vec3(0.09f, 0.05f, 0), {-Rake(g), 90, 0}}, [&] {
        // The front stays flat at z = 0.04: half of 0.08 at the foot, and 0.02 plus half of 0.04
        // at the top. The disc and the number lie just in front of that.
        m.Use(kPrimary).Flat().Taper({0, -0.15f, 0}, {0.26f, 0.08f}, {0.34f, 0.04f}, 0.3f, {0, 0.02f});
        m.Use(kIvory).Disc({0, 0.01f, 0.042f}, kForward, 0.115f);
        m.Use(kDark).Text(number, {0, 0.01f, 0.045f}, 0.14f);
    });
}

void Windscreen(MeshBuilder& m, Vec2 foot, Vec2 top, float halfWidth) {
    const auto bow = [](Vec2 at, float half) {
        std::vector<Vec3> ring;
        // `p.x - half` is 0 in the middle and negative towards the sides, so the sides sweep back
        // and, by 0.4 of that, down.
        for (const Vec2 p : Arc({0, 0}, half, -75, 75, 6))
            ring.emplace_back(at.x + p.x - half, at.y + (p.x - half) * 0.4f, p.y);
        // Goes back over the 7 points in reverse, 0.015 further behind, to close the ring and give
        // the screen its thickness.
        for (int i = 6; i >= 0; --i) ring.push_back(ring[i] - kRight * 0.015f);
        return ring;
    };
    m.Use(Paint(0x4C8CC4).Glossy(1)).Smooth();
    m.Loft({bow(foot, halfWidth), bow(Lerp(foot, top, 0.55f) + Vec2(0.02f), halfWidth), bow(top, halfWidth * 0.85f)});
}

void HandGuards(MeshBuilder& m, const BikeGeometry& g, Paint paint) {
    m.Use(paint).Smooth().Mirrored(Axis::Z, [&] { m.Ellipsoid(g.grip + kRight * 0.12f, {0.025f, 0.052f, 0.13f}, 6); });
}

void Mudguard(MeshBuilder& m, const Arch& arch) {
    // About one step for each 18°, and at least 4: an arch of 150° gets 8.
    const int steps = std::max(4, static_cast<int>(arch.to - arch.from) / 18);
    const std::vector<Vec2> section{
        {-0.25f, 0}, {0.25f, 0}, {0.8f, -0.02f}, {1, -0.02f - arch.depth}, {-1, -0.02f - arch.depth}, {-0.8f, -0.02f}};
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2 outwards : Arc({0, 0}, 1, arch.from, arch.to, steps)) {
        // Has to be worked out before the ring is added: no rings yet means the first, and `steps`
        // rings mean the last of `steps + 1`. Both ends are drawn narrower and thinner.
        const bool isTip = rings.empty() || std::ssize(rings) == steps;
        auto& ring = rings.emplace_back();
        for (const Vec2 point : section) {
            const Vec2 place = point * (isTip ? Vec2(0.7f, 0.5f) : Vec2(1));
            ring.push_back(arch.axle + Vec3(outwards * (arch.radius + place.y), place.x * arch.halfWidth));
        }
    }
    // Side 0 joins the first two points of the section, the raised middle, which carries the
    // stripe.
    m.Smooth().Loft(rings, [&](int, int side) { return side == 0 ? arch.stripe : arch.paint; });
}

Flanks& Flanks::Plate(Paint paint, const MeshBuilder::Outline& outline, float thickness) {
    // The thickness goes inwards, so the outer face stays where the next layer expects it.
    return Layer(paint, [&](float) { m_.Extrude(outline, Axis::Z, -thickness, 0, 0.014f); });
}

Flanks& Flanks::Decal(Paint paint, const MeshBuilder::Outline& outline) {
    return Layer(paint, [&](float) { m_.Extrude(outline, Axis::Z, -kDecalLift, 0); });
}

Flanks& Flanks::Spot(Paint paint, Vec2 centre, float radius) {
    return Layer(paint, [&](float) { m_.Disc({centre, 0}, kForward, radius); });
}

Flanks& Flanks::Label(Paint paint, std::string_view text, Vec2 centre, float height) {
    return Layer(paint, [&](float side) {
        // The matrix of the −z flank mirrors z. Mirroring x as well makes a half turn instead, so
        // the text reads correctly on both sides, and its centre stays in place.
        m_.At({.position{centre, 0}, .scale{side, 1, 1}}, [&] { m_.Text(text, Vec3(0), height); });
    });
}

Flanks& Flanks::Layer(Paint paint, const std::function<void(float side)>& part) {
    for (const float side : {-1.0f, 1.0f}) {
        // The first column adds `flare_` to the distance from the middle for each unit of x. The
        // third makes +z point outwards on either side.
        const Mat4 onFlank{Vec4(1, 0, flare_ * side, 0), Vec4(kUp, 0), Vec4(0, 0, side, 0), Vec4(0, 0, out_ * side, 1)};
        m_.Transformed(onFlank, [&] {
            m_.Use(paint).Flat();
            part(side);
        });
    }
    // Raised once, after both sides are drawn. Starting at 0.1, the next layers lie at 0.102 and
    // 0.104, so the order of calls is the order of stacking.
    out_ += kDecalLift;
    return *this;
}

}  // namespace BikeKit
