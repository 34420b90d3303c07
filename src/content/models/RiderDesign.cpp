/*
 * Keeps the looks of six riders in one table, and models the heads and the gear that set them
 * apart. An entry joins finish patterns for the body with two functions, one for the head and one
 * for the gear, and `DesignOf` finds it by the rider's name. Those functions add shapes to the
 * builder they are given. They work in a frame where the rider faces +x, y is up and z = 0 divides
 * left from right. Small helpers place details on a ball or on the body, so that a detail can be
 * drawn flat with z pointing outwards.
 */
#include "content/models/RiderDesign.h"

#include <map>

using namespace Finish;

namespace {

constexpr float kShell = RiderDesign::kHelmetRadius;
constexpr float kFace = 0.25f;  ///< the radius of the head inside it
constexpr Paint kInk = 0x1B1C24;
// The second colour with its shine cut down to that of fabric. Gloves, shoes, straps and the cape
// share it, so that they match.
const Paint kCloth = kSecondary.Glossy(0.2f);

/// Models `part` on a ball of that radius, with z pointing out of it. Degrees count from straight ahead.
void OnBall(MeshBuilder& m, float radius, float aside, float up, const MeshBuilder::Part& part) {
    // The turn is the outer frame and the step outwards the inner one, so the part moves along the
    // z that has already been turned. With `aside` 0 it lands on +x, with 90 on +z, and a positive
    // `up` raises it.
    m.At({.euler{-up, 90 - aside, 0}}, [&] { m.At({kForward * radius}, part); });
}

void PairOnBall(MeshBuilder& m, float radius, float aside, float up, const MeshBuilder::Part& part) {
    // The part is built on the +z side and reflected. Its own +x points to the middle of the face
    // there, and so it does on the other side too.
    m.Mirrored(Axis::Z, [&] { OnBall(m, radius, aside, up, part); });
}

/// A shell that is open at the front, with stripes from the brow to the nape, and the head within.
void Helmet(MeshBuilder& m, std::string_view stripes, std::string_view rim, Paint face) {
    std::vector<Section> sections;
    // Six round cuts of a sphere, from close to the back (168 degrees) to the edge of the opening
    // (56 degrees).
    for (const Vec2 p : Arc({0, 0}, kShell, 168, 56, 5)) sections.push_back({p.x, -p.y, p.y, p.y, stripes});
    // A section paints the band that follows it, so the rim's finish begins at the last cut of the
    // sphere. The two sections added next have no pattern and repeat it.
    sections.back().pattern = rim;
    sections.push_back({0.205f, -0.225f, 0.225f, 0.225f});
    // The last cut lies behind the one before, so the rim folds inwards. At x = 0.17 the face has
    // a radius of about 0.183, so the rim's inner edge, at 0.17, is buried in it and leaves no
    // gap.
    sections.push_back({0.17f, -0.17f, 0.17f, 0.17f});
    m.At({.euler{0, 0, -12}}, [&] {
        Hull(m, sections, {.sides = 16, .squareness = 0});
        // Only the front of the head is made, from x = 0.125 to its tip at 0.25, since the shell
        // hides the rest.
        m.Use(face).Smooth().Lathe(Vec3(0), kRight, Arc({0, 0}, kFace, 30, 90, 4), 12);
    });
}

void Eyes(MeshBuilder& m, float radius, float up, Paint iris, float size = 1) {
    // Each eye is a stack of ever smaller discs, 0.002 apart so that the later ones show. The
    // scale leaves z alone to keep those distances. Iris and pupil sit 0.008 towards the nose.
    PairOnBall(m, radius, 19, up, [&] {
        m.At({.scale{size, size * 1.2f, 1}}, [&] {
            m.Use(Paint(kWhite).Glowing(0.5f)).Disc({0, 0, 0.004f}, kForward, 0.046f, 10);
            m.Use(iris).Disc({0.008f, 0, 0.006f}, kForward, 0.031f, 8);
            m.Use(kInk).Disc({0.008f, 0, 0.008f}, kForward, 0.019f, 8);
            m.Use(Paint(kWhite).Glowing()).Disc({0.018f, 0.012f, 0.01f}, kForward, 0.009f, 5);
        });
    });
}

void Grin(MeshBuilder& m, float up, Paint lips) {
    OnBall(m, kFace, 0, up, [&] {
        MeshBuilder::Outline smile = Arc({0, 0.04f}, 0.085f, 190, 350, 6);
        // The arc runs from one corner of the mouth round the bottom to the other. These two
        // points lead back along the top, lower than the corners, which bends the upper edge into
        // a smile.
        smile.insert(smile.end(), {{0.035f, 0.005f}, {-0.035f, 0.005f}});
        m.Use(lips).Flat().Extrude(smile, Axis::Z, -0.03f, 0.001f);
        // The same outline, shrunk and lowered a little, becomes the teeth. This must come after
        // the lips are drawn, because it overwrites the points. The teeth stand 0.002 in front of
        // the lips, which show as a border.
        for (Vec2& point : smile) point = point * Vec2(0.78f, 0.6f) - Vec2(0, 0.006f);
        m.Use(Paint(kWhite).Glowing(0.6f)).Extrude(smile, Axis::Z, 0, 0.003f);
    });
}

void Nose(MeshBuilder& m, Paint flesh, float size) {
    // The ball's centre lies on the face, so half of it shows.
    OnBall(m, kFace, 0, -16, [&] { m.Use(flesh.Shade(0.93f)).Smooth().Sphere(Vec3(0), size, 6); });
}

/// A band round the front of the head, between two heights.
void Wrap(MeshBuilder& m, Paint paint, float radius, float low, float high, float degreesAside) {
    // There is about one segment for each ten degrees: 56 gives five. The angle must be at least
    // 10, or no segment is left.
    MeshBuilder::Outline plan = Arc({0, 0}, radius, -degreesAside, degreesAside, static_cast<int>(degreesAside / 10));
    m.Use(paint).Smooth().Extrude(plan, Axis::Y, low, high, 0.012f);
}

/// Models `part` on the chest or the back, with z pointing out of it.
void OnChest(MeshBuilder& m, Vec2 at, const MeshBuilder::Part& part) {
    // The sign of x picks the side: 0.175 turns the part to face forwards, and -0.165 to face
    // backwards. Zero counts as the back.
    m.At({{at, 0}, {0, at.x > 0 ? 90 : -90, 0}}, part);
}

void MaxHead(MeshBuilder& m) {
    Helmet(m, "ssppppk", "k", kFlesh);
    m.Use(kDark).Smooth().Lathe(Vec3(0), kUp, {{kShell + 0.006f, -0.03f}, {kShell + 0.002f, 0.05f}}, 16);
    Wrap(m, Paint(0xFFC933).Glossy(), 0.305f, -0.085f, 0.105f, 56);
    // The lens lies 0.007 further out than the frame and is smaller in height and in angle, so the
    // frame shows all round it.
    Wrap(m, Paint(0xBFE9FF).Glossy(0.6f), 0.312f, -0.058f, 0.078f, 46);
    // Set at the lens's radius and not at the face's, or the lens would cover them.
    Eyes(m, 0.312f, 1, 0x2F7BFF, 0.95f);
    Hull(m, {{0, -0.27f, -0.06f, 0.235f, "p"},
             {0.2f, -0.29f, -0.1f, 0.2f, "spppk"},
             {0.33f, -0.28f, -0.11f, 0.1f, "k"},
             {0.37f, -0.25f, -0.16f, 0.05f}});
    // The peak thins out as it goes forward, from 0.11 at x = 0 to 0.015 at its tip. Few sides and
    // a high squareness keep it flat like a board.
    Hull(m,
         {{0, 0.16f, 0.27f, 0.2f, "sp"},
          {0.24f, 0.15f, 0.23f, 0.22f},
          {0.42f, 0.2f, 0.235f, 0.17f, "s"},
          {0.48f, 0.22f, 0.235f, 0.1f}},
         {.sides = 8, .squareness = 0.6f});
}

void MaxGear(MeshBuilder& m) {
    // One plate for the chest and one for the back. The figure is 0.002 in front of a plate that
    // is 0.04 thick.
    for (const float x : {0.175f, -0.165f}) {
        OnChest(m, {x, 0.05f}, [&] {
            m.Use(kIvory).Flat().Box(Vec3(0), {0.22f, 0.2f, 0.04f}, 0.018f);
            m.Use(kDark).Text("8", {0, 0, 0.022f}, 0.135f);
        });
    }
}

void RoxyHead(MeshBuilder& m) {
    constexpr Paint kSkin = Paint(0xE5A377).Glowing(0.25f), kHair = Paint(0xFFD54A).Glossy(0.3f);
    Helmet(m, "wp", "w", kSkin);
    Eyes(m, kFace, -4, 0x2FA860, 1.12f);
    PairOnBall(m, kFace, 21, 7, [&] {
        // The brow is thickest near its middle and thins to both ends.
        m.Use(kInk).Tube(
            {{0.045f, -0.02f, 0}, {0.01f, 0.005f, 0.004f}, {-0.035f, -0.008f, 0}, {-0.07f, 0.002f, -0.008f}},
            {0.004f, 0.011f, 0.013f, 0.003f}, 4);
    });
    Nose(m, kSkin, 0.022f);
    Grin(m, -29, 0xC2264F);
    for (const float aside : {-26.0f, 0.0f, 26.0f}) {
        OnBall(m, kFace, aside, 25, [&] { m.Use(kHair).Smooth().Ellipsoid(Vec3(0), {0.085f, 0.045f, 0.035f}, 6); });
    }
    m.Mirrored(Axis::Z, [&] {
        // The ear is modelled upright on the +z side and leans outwards by 26 degrees. The mirror
        // makes the other one.
        m.At({{0.02f, 0.2f, 0.15f}, {26, 0, 0}}, [&] {
            m.Use(kPrimary).Flat().Taper(Vec3(0), {0.17f, 0.21f}, {0.02f, 0.02f}, 0.22f, {0.03f, 0});
            // The ear's front slopes, so the inner triangle slopes with it: the lower corners are
            // at x = 0.079 and the tip at 0.053, each slightly in front of the surface.
            m.Use(kIvory).Face({{0.079f, 0.04f, -0.055f}, {0.079f, 0.04f, 0.055f}, {0.053f, 0.17f, 0}}, kRight);
        });
    });
    PairOnBall(m, kShell, 95, -5, [&] { m.Use(kIvory).Extrude(StarOutline({0, 0}, 0.1f), Axis::Z, -0.03f, 0.004f); });
    // The plait swells to 0.11 and ends in a point, because its last radius is 0. It drifts
    // steadily towards -z, so it hangs over one side and is not mirrored.
    m.Use(kHair).Smooth().Tube({{-0.24f, 0.08f, 0},
                                {-0.37f, 0.14f, -0.02f},
                                {-0.5f, 0.07f, -0.08f},
                                {-0.55f, -0.1f, -0.16f},
                                {-0.55f, -0.26f, -0.22f},
                                {-0.64f, -0.38f, -0.3f}},
                               {0.04f, 0.07f, 0.11f, 0.11f, 0.07f, 0}, 7);
}

void RoxyGear(MeshBuilder& m) {
    m.Use(kIvory).Smooth().Torus({0, 0.27f, 0}, kUp, 0.12f, 0.05f, 10, 5);
    // The star starts 0.03 below the spot and ends 0.012 above it, so its points stay rooted where
    // the back curves away.
    OnChest(m, {-0.14f, 0.04f}, [&] { m.Use(kIvory).Extrude(StarOutline({0, 0}, 0.12f), Axis::Z, -0.03f, 0.012f); });
}

void DukeHead(MeshBuilder& m) {
    constexpr Paint kBeard = 0xC8622A;
    m.Use(kFlesh).Smooth().Sphere({0, -0.02f, 0}, kFace, 12);
    // This hull runs upwards, so `low` and `high` are x and a pattern counts from the front to the
    // back. The first section paints a gold band. In "cpppppc" the outer letters are the single
    // strips at the very front and back, and the later sections repeat it, so both chrome stripes
    // climb to the crown.
    Hull(m,
         {{0.04f, -0.3f, 0.29f, 0.285f, "y"},
          {0.09f, -0.3f, 0.29f, 0.285f, "cpppppc"},
          {0.19f, -0.25f, 0.24f, 0.24f},
          {0.27f, -0.16f, 0.15f, 0.15f},
          {0.305f, -0.04f, 0.03f, 0.035f}},
         {.axis = Axis::Y, .squareness = 0});
    // 0.008 outside the face and 100 degrees to each side, so the band passes the ears. The dark
    // lenses are placed on it next.
    Wrap(m, kInk.Glossy(0.6f), 0.258f, 0.005f, 0.04f, 100);
    PairOnBall(m, kFace, 21, -5, [&] {
        m.Use(kInk.Glossy(1)).Smooth().Ellipsoid(Vec3(0), {0.085f, 0.06f, 0.035f}, 8);
    });
    Nose(m, kFlesh, 0.045f);
    // Two rough lumps and a cone make the beard. The paint is set once and serves all three.
    m.Use(kBeard).Flat().Rock({0.09f, -0.2f, 0}, {0.19f, 0.15f, 0.22f}, 3, 0.08f, true);
    m.Rock({-0.08f, -0.07f, 0}, {0.23f, 0.2f, 0.26f}, 5, 0.08f, true);
    m.Cone({0.17f, -0.24f, 0}, {0.3f, -0.48f, 0}, 0.13f, 0.02f, 6);
    m.Smooth().Mirrored(Axis::Z, [&] {
        m.Use(kBeard.Shade(1.15f))
            .Tube({{0.27f, -0.12f, 0}, {0.275f, -0.14f, 0.08f}, {0.23f, -0.22f, 0.15f}}, {0.025f, 0.042f, 0.015f}, 5);
        // The horn starts inside the cap, where its radius is 0.07, and curves outwards and up to
        // a point.
        m.Use(kIvory).Tube({{0, 0.17f, 0.22f}, {0.02f, 0.2f, 0.35f}, {0.07f, 0.3f, 0.41f}, {0.15f, 0.43f, 0.38f}},
                           {0.07f, 0.06f, 0.042f, 0}, 6);
    });
}

void DukeGear(MeshBuilder& m) {
    m.Use(kGold).Flat().Box({0.24f, -0.25f, 0}, {0.05f, 0.1f, 0.14f}, 0.02f);
    OnChest(m, {-0.2f, 0.03f}, [&] { m.Use(kGold).Extrude(BoltOutline({0, 0}, 0.32f), Axis::Z, -0.03f, 0.012f); });
}

/// A flame on gold.
void Medal(MeshBuilder& m) {
    // The disc reaches back to -0.04, so that it is rooted in whatever curved surface it is put
    // on: the helmet's sides and the chest both use it. The flame starts 0.005 inside the gold and
    // rises as far above it.
    m.Use(kGold).Smooth().Cone({0, 0, -0.04f}, {0, 0, 0.015f}, 0.125f, 0.11f, 12);
    m.Use(0xD8281E).Flat().Extrude({{0, -0.08f},
                                    {0.048f, -0.06f},
                                    {0.064f, -0.015f},
                                    {0.05f, 0.04f},
                                    {0.028f, 0.005f},
                                    {-0.005f, 0.09f},
                                    {-0.028f, 0.01f},
                                    {-0.052f, 0.035f},
                                    {-0.064f, -0.02f},
                                    {-0.046f, -0.062f}},
                                   Axis::Z, 0.01f, 0.02f);
}

void CaptainHead(MeshBuilder& m) {
    constexpr Paint kWhiskers = 0x3A2418;
    Helmet(m, "sspppsp", "y", kFlesh);
    Eyes(m, kFace, 2, 0x3D7BD9, 0.9f);
    PairOnBall(m, kFace, 20, 17, [&] {
        m.Use(kWhiskers).Flat().Beam({0.05f, -0.008f, 0}, {-0.05f, 0.008f, 0}, Vec2(0.025f));
    });
    Nose(m, kFlesh, 0.036f);
    Grin(m, -36, 0x7A2430);
    m.Smooth().Mirrored(Axis::Z, [&] {
        m.Use(kWhiskers).Tube(
            {{0.25f, -0.095f, 0}, {0.25f, -0.115f, 0.07f}, {0.23f, -0.1f, 0.14f}, {0.22f, -0.04f, 0.18f}},
            {0.018f, 0.032f, 0.02f, 0.004f}, 5);
    });
    // The crest is a plate in the plane z = 0, drawn in side view, so it needs no mirror. It
    // starts above the brow and sweeps back in two points.
    m.Use(kSecondary)
        .Flat()
        .Extrude({{0.2f, 0.18f},
                  {0.1f, 0.38f},
                  {-0.14f, 0.46f},
                  {-0.44f, 0.42f},
                  {-0.3f, 0.3f},
                  {-0.42f, 0.2f},
                  {-0.26f, 0.06f}},
                 Axis::Z, -0.03f, 0.03f, 0.02f);
    PairOnBall(m, kShell, 92, 0, [&] { Medal(m); });
}

void CaptainGear(MeshBuilder& m) {
    OnChest(m, {0.185f, 0.05f}, [&] { Medal(m); });
    m.Use(kGold).Flat().Box({0.16f, -0.25f, 0}, {0.05f, 0.1f, 0.14f}, 0.02f);
    m.Use(kCloth).Smooth().Torus({0, 0.26f, 0}, kUp, 0.14f, 0.045f, 10, 5);

    // The cape stands off the back in folds, so that it seems to fly when he crouches.
    std::vector<std::vector<Vec3>> rings;
    // A row holds x, y and half the width. Down the cape the rows go further back and grow wider.
    for (const Vec3 row : {Vec3(-0.13f, 0.28f, 0.16f), Vec3(-0.26f, 0.14f, 0.28f), Vec3(-0.35f, -0.12f, 0.33f),
                           Vec3(-0.48f, -0.34f, 0.38f), Vec3(-0.7f, -0.5f, 0.44f)}) {
        auto& ring = rings.emplace_back();
        for (int i = -3; i <= 3; ++i) {
            // Odd columns move back by 16 per cent of the row's x, so the folds deepen on the way
            // down: about 0.02 at the shoulders and 0.11 at the hem. A negative odd `i` leaves -1,
            // which still counts as true.
            const float fold = (i % 2 ? 0.16f : 0) * row.x;
            // The square brings both edges forward, by 0.144 at the outermost columns, so the cape
            // curls round the body.
            ring.emplace_back(row.x + fold + 0.016f * i * i, row.y, row.z * i / 3);
        }
        // The seven points are repeated in reverse, slightly nearer the body. That closes the row
        // into a loop of fourteen and gives the cloth a thickness. The order must be reversed, or
        // the loop would cross itself.
        for (int i = 6; i >= 0; --i) ring.push_back(ring[i] + Vec3(0.02f, -0.01f, 0));
    }
    m.Flat().Loft(rings);
}

void BonesHead(MeshBuilder& m) {
    const Paint bone = kIvory;
    m.Use(bone).Smooth().Ellipsoid({0, 0.02f, 0}, {kShell, 0.27f, 0.275f}, 14);
    m.Flat().Box({0.12f, -0.2f, 0}, {0.28f, 0.19f, 0.29f}, 0.05f);
    // A thin dark slab through the jaw that sticks out by 0.003 in front and at the sides, so that
    // it shows as the line of the mouth. The upright strokes that follow use the same ink and
    // divide the teeth.
    m.Use(kInk).Extrude(
        {{0.08f, 0.148f}, {0.212f, 0.148f}, {0.263f, 0.097f}, {0.263f, -0.097f}, {0.212f, -0.148f}, {0.08f, -0.148f}},
        Axis::Y, -0.217f, -0.203f);
    m.Row(4, {0, 0, 0.05f}, [&] { m.Box({0.255f, -0.21f, -0.075f}, {0.014f, 0.085f, 0.01f}); });
    PairOnBall(m, 0.268f, 25, 0, [&] {
        m.At({.euler{0, 0, -18}}, [&] { m.Use(kInk).Smooth().Ellipsoid(Vec3(0), {0.095f, 0.078f, 0.03f}, 8); });
        // At 0.032 the glowing pupil clears the socket, which is 0.03 deep.
        m.Use(Paint(0xFF5A2A).Glowing()).Disc({0.012f, -0.005f, 0.032f}, kForward, 0.03f, 8);
    });
    OnBall(m, 0.275f, 0, -20, [&] {
        m.Use(kInk).Flat().Extrude({{-0.035f, -0.025f}, {0.035f, -0.025f}, {0, 0.05f}}, Axis::Z, -0.02f, 0.01f);
    });
    // Six flames fan out from above the forehead to the back of the skull. A tip is nearly twice
    // as far out as its root and 0.05 further back: the last one goes from about x = -0.24 to
    // -0.52.
    for (const Vec2 root : Arc({0, 0.02f}, 0.24f, 55, 185, 5)) {
        m.Use(0xFF4A2A).Flat().Cone({root, 0}, {root * 1.95f - Vec2(0.05f, 0), 0}, 0.075f, 0, 5);
    }
}

void BonesGear(MeshBuilder& m) {
    m.Use(kCloth).Flat().Box({0.165f, 0.05f, 0}, {0.04f, 0.3f, 0.05f});
    m.Row(5, {0, -0.09f, 0}, [&] { m.Box({-0.15f, 0.17f, 0}, {0.05f, 0.06f, 0.07f}); });
    // One rib is a low hull that goes right round the body, repeated twice at steps of 0.1
    // downwards. Its gloss is capped at 0.2 so that it matches the cloth of the breastbone.
    m.Row(3, {0, -0.1f, 0}, [&] {
        Hull(m, {{0.11f, -0.162f, 0.178f, 0.232f, "s"}, {0.155f, -0.162f, 0.178f, 0.232f}},
             {.axis = Axis::Y, .gloss = 0.2f});
    });
}

void NovaHead(MeshBuilder& m) {
    const Paint light = Paint(0x5CF2FF).Glowing();
    Helmet(m, "sp", "s", kInk);
    m.Use(Paint(0x141C3C).Glossy(1)).Smooth().Ellipsoid({0.11f, -0.025f, 0}, {0.2f, 0.205f, 0.215f}, 12);
    // The frame moves close to the visor's centre, so that the ball helpers can lay the eyes and
    // the mouth on the visor: straight ahead, 0.1 + 0.208 nearly equals its front at 0.31.
    m.At({{0.1f, -0.025f, 0}}, [&] {
        PairOnBall(m, 0.205f, 22, 8, [&] { m.Use(light).Smooth().Ellipsoid(Vec3(0), {0.034f, 0.055f, 0.014f}, 6); });
        OnBall(m, 0.208f, 0, -22, [&] {
            // The outline holds only the arc, and the straight line that closes it becomes the top
            // of the smile.
            m.Use(light).Extrude(Arc({0, 0.03f}, 0.05f, 205, 335, 4), Axis::Z, -0.01f, 0.004f);
        });
    });
    PairOnBall(m, kShell, 92, 0, [&] {
        m.Use(kSecondary).Smooth().Cone({0, 0, -0.04f}, {0, 0, 0.05f}, 0.12f, 0.09f, 10);
        m.Use(light).Disc({0, 0, 0.052f}, kForward, 0.045f, 8);
    });
    // The aerial stands on the -z side alone, so it stays outside the mirrored pairs. The ball
    // takes the rod's upper end as its centre, and the two must move together.
    m.Use(kChrome).Cylinder({-0.02f, 0.05f, -0.32f}, {-0.12f, 0.4f, -0.33f}, 0.012f, 4);
    m.Use(kNeon).Smooth().Sphere({-0.12f, 0.4f, -0.33f}, 0.04f, 6);
}

void NovaGear(MeshBuilder& m) {
    m.Use(kAlloy).Smooth().Torus({0, 0.27f, 0}, kUp, 0.17f, 0.045f, 10, 5);
    m.Use(kDark).Flat().Box({0.19f, 0.04f, 0}, {0.06f, 0.15f, 0.24f}, 0.02f);
    m.Use(kNeon).Row(3, {0, 0, 0.065f}, [&] { m.Disc({0.222f, 0.04f, -0.065f}, kRight, 0.022f, 6); });
    m.Smooth().Mirrored(Axis::Z, [&] {
        const Vec3 foot{-0.27f, -0.14f, 0.11f};
        m.Use(kChrome).Cylinder(foot, foot + kUp * 0.28f, 0.105f);
        // The dome starts 0.01 below the tank's top and is 0.005 wider, so it fits over the edge
        // like a lid.
        m.Use(kSecondary).Lathe(foot, kUp, {{0.11f, 0.27f}, {0.085f, 0.36f}, {0, 0.43f}}, 8);
        m.Use(kDark).Cone(foot, foot - kUp * 0.09f, 0.05f, 0.09f);
    });
}

}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Fields that an entry leaves out take the defaults of `RiderDesign`, and those it
// names must follow the order in which the struct declares them.
const RiderDesign& DesignOf(const RiderDef& rider) {
    static const std::map<std::string, RiderDesign> designs{
        {"Rider_01",
         {.torso{"s", "p", "pppdppp"},
          .upperArm{"p", "s", "p"},
          .thigh{"ssps", "ssps", "k"},
          .cuffs = "s",
          .boots = "p",
          .head = MaxHead,
          .gear = MaxGear}},
        {"Rider_02",
         {.girth = 0.86f,
          .torso{"wp", "wp", "s"},
          .upperArm{"ppwp", "ppwp", "ppwp"},
          .thigh{"ssps", "ssps", "ssps"},
          .forearm = "ppwp",
          .belt = "yk",
          .cuffs = "w",
          .boots = "p",
          .gloves = kIvory,
          .shoes = kIvory,
          .head = RoxyHead,
          .gear = RoxyGear}},
        {"Rider_03",
         {.girth = 1.22f,
          .belly = 0.08f,
          .torso{"wp", "wp", "wp"},
          .upperArm{"p", "f", "f"},
          .thigh{"s", "s", "s"},
          .forearm = "f",
          .boots = "b",
          .shoes = kLeather,
          .head = DukeHead,
          .gear = DukeGear}},
        {"Rider_04",
         {.girth = 1.06f,
          .torso{"s", "p", "p"},
          .upperArm{"s", "ppsp", "ppsp"},
          .thigh{"ppsp", "ppsp", "ppsp"},
          .forearm = "ppsp",
          .hips = "p",
          .belt = "s",
          .cuffs = "y",
          .boots = "s",
          .gloves = kCloth,
          .shoes = kCloth,
          .head = CaptainHead,
          .gear = CaptainGear}},
        {"Rider_05",
         {.girth = 0.9f,
          .torso{"p", "p", "p"},
          .upperArm{"s", "spsps", "p"},
          .thigh{"spsps", "spsps", "s"},
          .forearm = "spsps",
          .hips = "p",
          .belt = "s",
          .cuffs = "p",
          .boots = "spsps",
          .gloves = kCloth,
          .shoes = kCloth,
          .head = BonesHead,
          .gear = BonesGear}},
        {"Rider_06",
         {.girth = 1.12f,
          .torso{"p", "p", "sp"},
          .upperArm{"s", "p", "k"},
          .thigh{"p", "ppsp", "k"},
          .hips = "p",
          .belt = "nk",
          .cuffs = "s",
          .boots = "p",
          .gloves = kSecondary,
          .shoes = kSecondary,
          .head = NovaHead,
          .gear = NovaGear}},
    };
    // A name that has no entry throws `std::out_of_range`, so a new rider needs a design here
    // before it can be shown.
    return designs.at(rider.name);
}
