/*
 * Builds a garage in which bikes and riders are shown. `Build` adds the room, its furniture, the
 * sign, the view outside, the sky and a light; the other two public functions add a swinging
 * turntable and a podium, and return the empty objects that hold what stands on them. Most of the
 * lighting is painted into the colours as the meshes are made, by drawing through `Lit`. The
 * meshes are static and deferred, so later calls share them. The floor markings, the podium's foot
 * and the turntable all take their place from `kBikeSpot`.
 */
#include "content/models/Garage.h"

#include "content/models/GarageProps.h"
#include "platform/core/Random.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Animator.h"

using namespace GarageProps;

namespace Garage {
namespace {

// The room is wider and taller than any camera sees of it, and has only the wall that they face.
constexpr float kWall = -4.2f;  ///< its z
constexpr float kHalfWidth = 16, kHeight = 6, kFront = 7;
constexpr float kDado = 1.1f;  ///< the height of the wall's painted foot
// `kDoorLeft` has the larger x, so the width is left less right: −2.9 + 6.5 = 3.6.
constexpr float kDoorLeft = -2.9f, kDoorRight = -6.5f, kDoorHeight = 3;
constexpr float kDeckRadius = 1.5f, kPodiumRadius = 0.62f;
const Vec3 kSign{0.1f, 2.72f, kWall + 0.14f};
constexpr Vec2 kBackdrop{3.6f, 3.42f};
// `Room` hangs a lamp at each, `Halos` puts a glow round it, and `Lit` paints a pool of light on
// the wall, which follows only its x.
const Vec3 kLamps[] = {{3.7f, 3.15f, -3.2f}, {-2.2f, 3.15f, -3.2f}, {7.6f, 3.15f, -3.2f}, {-8.2f, 3.15f, -3.2f}};

constexpr Color kNeonOrange = Color::Hex(0xFF8A1E), kNeonCyan = Color::Hex(0x47D6FF), kLampLight = Color::Hex(0xFFD9A0);
constexpr Paint kNavy = 0x3A58A8, kGirder = 0x39425C, kYellow = 0xFFC933, kBlack = 0x262932, kChalk = 0xE8E6E0;

/// The renderer has only a sun, so the lamps' pools of light are painted into the room.
Color Lit(Vec3 place, Color paint) {
    // Falls off smoothly without an edge: 1 at the centre, about 0.37 at one `reach` along an axis
    // and 0.02 at two.
    const auto pool = [place](Vec3 centre, Vec3 reach) {
        const Vec3 away = (place - centre) / reach;
        return std::exp(-glm::dot(away, away));
    };
    // Pools are added to a dim base colour, so they brighten each other where they overlap.
    Color light = Color::Hex(0x77708A) + kLampLight * 0.58f * pool({0.8f, 0, 0}, {3.6f, 2, 2.8f});
    for (const Vec3 lamp : kLamps) light = light + kLampLight * 0.62f * pool({lamp.x, 1.7f, -3.7f}, {1.7f, 1.7f, 1.8f});
    light = light + kNeonCyan * 0.75f * pool({kSign.x, 0.9f, kWall}, {1.5f, 1.1f, 0.8f});
    light = light + kNeonOrange * 0.5f * pool({(kDoorLeft + kDoorRight) / 2, 0, kWall}, {2.2f, 1, 2.6f});
    return (paint * light).WithAlpha(paint.a);
}

/// A flat ring on the floor, from one angle to another.
void FloorArc(MeshBuilder& m, Vec3 centre, float inner, float outer, float from, float to, int steps) {
    // One more ray than there are steps, as each face lies between two neighbours. A full circle
    // therefore repeats its first ray at the end.
    const std::vector<Vec2> rays = Arc({0, 0}, 1, from, to, steps);
    const auto at = [&](int ray, float radius) { return centre + Vec3(rays[ray].x, 0, rays[ray].y) * radius; };
    for (int i = 0; i < steps; ++i) m.Face({at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner)}, kUp);
}

void Floor(MeshBuilder& m) {
    constexpr float kTile = 0.8f;
    for (int row = 0; kWall + row * kTile < kFront; ++row) {
        for (int column = 0; column * kTile < 2 * kHalfWidth; ++column) {
            m.Use((row + column) % 2 ? 0x8C8C9C : 0x747890);
            // One panel for each tile, which also gives the painted light enough points to vary
            // across the floor.
            m.Panel({(column + 0.5f) * kTile - kHalfWidth, 0, kWall + (row + 0.5f) * kTile}, Vec2(kTile), kUp);
        }
    }
    m.Use(kYellow).Row(static_cast<int>(2 * kHalfWidth), kRight, [&] {
        // Lifted by 0.004, so that the line does not flicker against the tiles. It is laid in
        // pieces 1 long for the sake of the light.
        m.Panel({0.5f - kHalfWidth, 0.004f, -2.6f}, {1, 0.1f}, kUp);
    });
    // 40 pieces of 9° make the full circle, yellow and black in turn, just outside the turntable.
    for (int i = 0; i < 40; ++i) {
        FloorArc(m.Use(i % 2 ? kYellow : kBlack), {kBikeSpot.x, 0.004f, kBikeSpot.z}, kDeckRadius, kDeckRadius + 0.26f,
                 9 * i, 9 * i + 9, 1);
    }
}

/// A strip of wall between two heights, in short lengths so that the light can vary along it.
void WallBand(MeshBuilder& m, Paint paint, float low, float high, float proud) {
    // Two stretches, which leave the doorway open between them.
    for (const auto& [from, to] : {std::pair{-kHalfWidth, kDoorRight}, std::pair{kDoorLeft, kHalfWidth}}) {
        // Rounds the count down and then widens the step to fill the stretch exactly: 9.5 / 0.6
        // gives 15 panels of about 0.63.
        const int count = static_cast<int>((to - from) / 0.6f);
        const float step = (to - from) / count;
        m.Use(paint).Row(count, kRight * step, [&] {
            m.Panel({from + step / 2, (low + high) / 2, kWall + proud}, {step, high - low});
        });
    }
}

void Bricks(MeshBuilder& m) {
    const Vec2 brick{0.6f, 0.25f};
    // A fixed seed, so the wall has the same bricks each time it is made.
    Random random(7);
    for (int course = 0; kDado + course * brick.y < kHeight; ++course) {
        const float y = kDado + (course + 0.5f) * brick.y;
        // Odd courses start half a brick, 0.3, further along.
        for (float x = course % 2 * brick.x / 2 - kHalfWidth; x < kHalfWidth; x += brick.x) {
            if (y < kDoorHeight && x > kDoorRight - 0.1f && x < kDoorLeft + 0.1f) continue;
            // The colour is drawn before the test for hidden bricks, so resizing the backdrop does
            // not change the colours of the rest.
            m.Use(Lerp(Color::Hex(0xB85C3E), Color::Hex(0xD98058), random.Range(0.0f, 1.0f)));
            // Leaves out only bricks that the backdrop covers whole: their middle is less than 1.5
            // from the sign's, and half a brick more reaches 1.8, the backdrop's edge.
            const bool isHidden = std::abs(x - kSign.x) < (kBackdrop.x - brick.x) / 2 && y < kBackdrop.y - brick.y;
            // Smaller by 0.03 each way, so the mortar behind shows as joints.
            if (!isHidden) m.Panel({x, y, kWall + 0.005f}, brick - 0.03f);
        }
    }
}

void Wall(MeshBuilder& m) {
    constexpr Paint kMortar = 0x7A4A40;
    WallBand(m, kBlack, 0, 0.14f, 0);
    WallBand(m, 0x2C7F92, 0.14f, kDado - 0.2f, 0);
    WallBand(m, kChalk, kDado - 0.2f, kDado - 0.14f, 0);
    WallBand(m, kNeonOrange, kDado - 0.14f, kDado, 0);
    // Split at a height of 2, to give the light another row of points between the dado and the top
    // of the door.
    WallBand(m, kMortar, kDado, 2, 0);
    WallBand(m, kMortar, 2, kDoorHeight, 0);
    // Above the door the wall has no opening, so one panel spans the full width.
    m.Use(kMortar).Panel({0, (kDoorHeight + kHeight) / 2, kWall}, {2 * kHalfWidth, kHeight - kDoorHeight});
    Bricks(m);
}

/// Rolled half way up.
void Door(MeshBuilder& m) {
    const float middle = (kDoorLeft + kDoorRight) / 2, width = kDoorLeft - kDoorRight;
    // Four slats fill the top of the opening, from about 2.33 up to the lintel.
    m.Use(0xB9C2D2).Row(4, kUp * 0.17f, [&] { m.Box({middle, 2.42f, kWall}, {width, 0.17f, 0.1f}, 0.035f); });
    m.Use(kYellow).Box({middle, 2.3f, kWall}, {width, 0.08f, 0.13f});
    m.Use(kGirder).Box({middle, kDoorHeight + 0.15f, kWall + 0.1f}, {width + 0.7f, 0.4f, 0.45f}, 0.08f);
    for (const float x : {kDoorLeft, kDoorRight}) {
        for (int i = 0; i < 10; ++i) {
            // Ten blocks of 0.3 reach the door's height of 3. The lowest four are striped, yellow
            // first, and the rest are plain.
            m.Use(i > 3 ? kGirder : i % 2 ? kBlack : kYellow).Box({x, 0.15f + 0.3f * i, kWall}, {0.44f, 0.3f, 0.24f});
        }
    }
}

/// The dark panel that sets off the bike and carries the sign.
void Backdrop(MeshBuilder& m) {
    constexpr int kSquares = 20;
    constexpr float kWidth = kBackdrop.x, kSquare = kWidth / kSquares, kFrame = 0.08f;
    // The second post stands a backdrop's width and a frame's width from the first, so both lie
    // just outside the panel.
    m.Use(kGirder).Row(2, kRight * (kWidth + kFrame), [&] {
        m.Box({kSign.x - (kWidth + kFrame) / 2, 1.75f, kWall}, {kFrame, 3.5f, 2 * kFrame});
    });
    m.Row(2, kUp * kBackdrop.y, [&] { m.Box({kSign.x, kFrame / 2, kWall}, {kWidth, kFrame, 2 * kFrame}); });
    // The frame's front is at 0.08, this panel at 0.083 and the slats and squares at 0.086. The
    // small steps keep them from flickering through each other.
    m.Use(kNavy.Shade(0.5f)).Panel({kSign.x, 1.75f, kWall + 0.083f}, {kWidth, 3.34f});
    for (int slat = 0; slat < kSquares; ++slat) {
        // Two tiers 0.8 high, from 0.44 to 2.04. The slats are 0.015 narrower than their spacing,
        // so the dark panel shows between them.
        m.Use(kNavy.Shade(slat % 2 ? 1 : 0.9f)).Row(2, kUp * 0.8f, [&] {
            m.Panel({kSign.x + (slat + 0.5f) * kSquare - kWidth / 2, 0.84f, kWall + 0.086f}, {kSquare - 0.015f, 0.8f});
        });
    }
    m.Use(kNeonOrange).Box({kSign.x, 2.05f, kWall + 0.1f}, {kWidth, 0.05f, 0.04f});
    // Covers two rows of 20 squares in one loop: 7 is column 3, row 1. Squares of 0.18 fill the
    // height from 0.08 to 0.44, where the slats begin.
    for (int i = 0; i < 2 * kSquares; ++i) {
        const int column = i / 2, row = i % 2;
        m.Use((column + row) % 2 ? kChalk.Shade(0.8f) : kBlack);
        m.Panel({kSign.x + (column + 0.5f) * kSquare - kWidth / 2, 0.17f + row * kSquare, kWall + 0.086f},
                Vec2(kSquare));
    }
}

void Room(MeshBuilder& m) {
    // `Lit` colours only what is drawn inside this call, so anything added to the room belongs in
    // here.
    m.Tinted(Lit, [&] {
        Floor(m);
        Wall(m);
        Door(m);
        Backdrop(m);
        m.Use(kGirder).Box({0, 4.3f, kWall + 0.15f}, {2 * kHalfWidth, 0.3f, 0.3f});
        m.Use(0xC24A3A)
            .Smooth()
            .Cylinder({-kHalfWidth, 3.9f, kWall + 0.1f}, {kHalfWidth, 3.9f, kWall + 0.1f}, 0.05f, 6)
            .Flat();
        for (const float x : {-11.5f, -6.5f, -1.5f, 3.5f, 8.5f})
            m.At({{x, 4.1f, kWall + 0.4f}}, [&] { Bunting(m, 5); });
        for (const Vec3 lamp : kLamps) m.At({lamp}, [&] { PendantLamp(m); });
    });
}

void Podium(MeshBuilder& m, Vec3 top, float radius, Color glow) {
    const Vec3 foot{top.x, 0, top.z};
    const auto step = [&](Paint paint, float proud, float height) {
        // The tops stop at this radius and leave the middle open, since the deck above reaches
        // further out.
        const float covered = radius - 0.1f;  // by the deck
        m.Use(paint).Smooth().Lathe(foot, kUp, {{radius + proud, 0}, {radius + proud, height}, {covered, height}}, 40);
    };
    // The black step stands 0.05 further out than the glowing one and hides the lower part of it,
    // so light shows only from 0.3 to 0.7 of the height.
    step(kBlack, 0.07f, top.y * 0.3f);
    step(Paint(glow).Glowing(), 0.02f, top.y * 0.7f);
}

// Modelled with its top at the origin, so it can turn about its own axis or be set on a podium. It
// is not drawn through `Lit`, as painted pools of light would turn with it.
void Deck(MeshBuilder& m, float radius) {
    m.Use(0x8D97AD).Smooth().Lathe(Vec3(0), kUp, {{radius + 0.04f, -0.045f}, {radius, 0}, {radius - 0.08f, 0}}, 40);
    // Overlaps the ring round it by 0.01, so no crack shows between them.
    m.Use(0xAEB6C8).Disc(Vec3(0), kUp, radius - 0.07f, 40);
    // Four arcs of 70° leave gaps of 20°.
    m.Use(kNeonOrange).Around(Axis::Y, 4, [&] { FloorArc(m, kUp * 0.003f, radius * 0.76f, radius * 0.84f, 0, 70, 7); });
    FloorArc(m.Use(0x98A1B6), kUp * 0.003f, radius * 0.4f, radius * 0.7f, 0, 360, 30);
}

void Furniture(MeshBuilder& m) {
    // Takes the distance from the wall instead of z, and passes whatever follows the yaw on to the
    // piece.
    const auto put = [&](float x, float y, float fromWall, float yaw, auto piece, auto... details) {
        m.At({{x, y, kWall + fromWall}, {0, yaw, 0}}, [&] { piece(m, details...); });
    };
    m.Tinted(Lit, [&] {
        put(3.45f, 0, 0.42f, 0, Workbench);
        put(5.3f, 1.95f, 0, 0, TrophyShelf);
        put(5.3f, 0, 0.4f, 0, ToolChest, 0x2F7BD9);
        put(12.2f, 2.3f, 0.03f, 0, Poster, PosterDesign{"BIG AIR", 0xF0673A, 0xFFD98A, 0x3A2350});
        put(6.95f, 0, 0.3f, 0, Lockers);
        put(7.1f, 2.6f, 0.1f, 0, HungWheel, 0xD8352F);
        put(8.9f, 0, 0.32f, 0, Stores, 3);
        put(10.7f, 0, 0.4f, 0, ToolChest, 0x3CA85A);
        put(10.7f, 2.3f, 0.03f, 0, Poster, PosterDesign{"SEND IT", 0x3CA85A, 0xFFF2C4, 0x1B2440});
        put(5.6f, 0, 2.3f, 0, TyreStack, 3);
        put(6.4f, 0, 2.9f, 0, TyreStack, 2);
        put(5.05f, 0, 1.9f, -20, FuelCan);
        put(-2.2f, 0, 0.55f, 0, ToolChest, 0xE03A32);
        put(-2.25f, 2.56f, 0.1f, 0, HungWheel, 0xFFC933);
        put(-3.5f, 0, 1.1f, 20, TrafficCone);
        put(-4.1f, 0, 2.4f, 50, TrafficCone);
        put(-5.3f, 0, 2.4f, 0, TyreStack, 3);
        put(-6.1f, 0, 1.3f, 25, OilDrum, 0x2F7BD9);
        put(-6.75f, 0, 1.7f, 35, OilDrum, 0xD8352F);
        put(-8.1f, 0, 0.32f, 0, Stores, 8);
        put(-9.7f, 2.1f, 0.03f, 0, Poster, PosterDesign{"RALLY", 0x7A3CE0, 0xFF9AC4, 0x1B2440});
        put(-9.7f, 0, 0.6f, 0, TyreStack, 4);
    });
    // Outside the tint, so its glow keeps its full colour. This is the fixed foot of the
    // turntable, and only the deck from `AddTurntable` moves.
    Podium(m, kBikeSpot, kDeckRadius, kNeonCyan);
}

void Sign(MeshBuilder& m) {
    // The second column moves x by −0.18 for each unit of height, which slants the letters and
    // their frame together. The last column puts the origin at `kSign`.
    const Mat4 italic{Vec4(kRight, 0), Vec4(-0.18f, 1, 0, 0), Vec4(kForward, 0), Vec4(kSign, 1)};
    m.Transformed(italic, [&] {
        m.Use(Paint(0xFF5A13).Glowing()).Text("ZORV", {0, 0, 0}, 0.7f, 0.05f);
        // A lighter copy, slightly shifted and nearer the room, leaves the first showing as a rim.
        m.Use(Paint(0xFFC65A).Glowing()).Text("ZORV", {0.015f, 0.018f, 0.04f}, 0.7f);
        m.Use(Paint(0x6FE4FF).Glowing())
            .Tube({{-1.45f, 0.5f, 0},
                   {1.45f, 0.5f, 0},
                   {1.55f, 0.4f, 0},
                   {1.55f, -0.4f, 0},
                   {1.45f, -0.5f, 0},
                   {-1.45f, -0.5f, 0},
                   {-1.55f, -0.4f, 0},
                   {-1.55f, 0.4f, 0},
                   {-1.45f, 0.5f, 0}},
                  0.022f, 4);
    });
}

/// The desert at sundown, through the door.
void Outdoors(MeshBuilder& m) {
    // Everything out here glows, so its colours depend little on the garage's light.
    const auto flat = [&](std::uint32_t rgb) -> MeshBuilder& { return m.Use(Paint(rgb).Glowing(0.8f)); };
    // Starts at the wall and lies 0.01 below the yard in front of it, so the two do not flicker.
    flat(0xE39A5C).Panel({0, -0.01f, kWall - 60}, {300, 120}, kUp);
    flat(0x8A6A70).Panel({-6, 0, kWall - 1.5f}, {16, 3}, kUp);
    Random random(5);
    for (int i = 0; i < 16; ++i) {
        // Odd hills stand 25 further away and are 1 taller, so they show above and between the
        // near ones. The seed is fixed, and so is the skyline.
        const float far = i % 2, width = random.Range(5.0f, 9.0f), height = random.Range(2.0f, 5.0f) + far;
        const Vec3 foot{10 - 7.0f * i, 0, -60 - 25 * far};
        // A wide skirt up to 0.4 of the height, then the steeper rock through the middle of it.
        flat(far ? 0xE08A78 : 0xB8564E).Taper(foot, {width * 1.9f, 8}, {width, 4}, height * 0.4f);
        m.Taper(foot, {width, 4}, {width * 0.75f, 3}, height);
    }
    for (const Vec3 foot : {Vec3(-9.2f, 0, -13), Vec3(-12.5f, 0, -27), Vec3(-21, 0, -24)}) {
        flat(0x4F6E48).At({foot}, [&] {
            m.Capsule(Vec3(0), kUp * 1.9f, 0.17f, 6).Tube({{0, 0.7f, 0}, {0.45f, 0.8f, 0}, {0.5f, 1.45f, 0}}, 0.11f, 5);
            m.Tube({{0, 1, 0}, {-0.42f, 1.1f, 0}, {-0.46f, 1.65f, 0}}, 0.1f, 5);
        });
    }
}

/// A glow that fades to nothing at its edge.
void Halo(MeshBuilder& m, Vec3 centre, Vec2 radii, Color color) {
    // Replaces the colour by the distance from the centre in x and y: half way out the alpha is a
    // quarter of its full value, and at the edge it is 0.
    const auto fade = [&](Vec3 place, Color) {
        const float inside = 1 - Clamp01(glm::length(Vec2(place - centre) / radii));
        return color.WithAlpha(color.a * inside * inside);
    };
    m.Tinted(fade, [&] {
        m.At({.position = centre, .scale{radii, 0.01f}}, [&] {
            // A nearly flat disc. The rings at 0.6 and 0.3 give the fade points between the centre
            // and the edge.
            m.Lathe(Vec3(0), kForward, {{1, 0}, {0.6f, 0.1f}, {0.3f, 0.2f}, {0, 0.3f}}, 16);
        });
    });
}

void Halos(MeshBuilder& m) {
    // Just behind the letters, so that it surrounds them without covering them.
    Halo(m, kSign - kForward * 0.02f, {2.9f, 1.3f}, Color::Hex(0xFF5A28, 0.95f));
    for (const Vec3 lamp : kLamps) Halo(m, lamp + Vec3(0, -0.08f, 0.36f), Vec2(0.8f), kLampLight.WithAlpha(0.7f));
}

}  // namespace

Light& Build(SceneObject& root) {
    static const MeshRef room = Mesh::Deferred(Room), furniture = Mesh::Deferred(Furniture),
                         sign = Mesh::Deferred(Sign), outdoors = Mesh::Deferred(Outdoors),
                         halos = Mesh::Deferred(Halos);
    AddModel(root, "Furniture", furniture);
    // The room casts no shadow, unlike the furniture, so its wall and beams do not darken the
    // scene.
    AddModel(root, "Room", room).castShadows = false;
    // These three neither cast nor take shadows. Only the halos have a material of their own,
    // which adds their light to what lies behind.
    for (MeshRenderer* unshaded :
         {&AddModel(root, "Sign", sign), &AddModel(root, "Outdoors", outdoors),
          &AddModel(root, "Halos", halos, Vec3(0), MakeMaterial({.glow = 1, .blend = Blend::Additive}))}) {
        unshaded->castShadows = unshaded->receiveShadows = false;
    }
    root.Add<Environment>(Atmosphere{.skyTop = Color::Hex(0xE8688A),
                                     .horizon = Color::Hex(0xFFD08A),
                                     .skyHeight = 8,
                                     .skyLight = Color::Hex(0xA4A8C4),
                                     .groundLight = Color::Hex(0x94827A),
                                     .fogStart = 20,
                                     .fogHalf = 140});

    SceneObject& lamp = root.AddChild("Lamp");
    lamp.SetEuler({35, 172, 0});
    Light& light = lamp.Add<Light>();
    light.shadowDistance = 14;
    // Returned so that the caller can adjust the light.
    return light;
}

SceneObject& AddTurntable(SceneObject& root) {
    constexpr float kYaw = 200, kSwing = 20, kSeconds = 16;
    static const MeshRef mesh = Mesh::Deferred([](MeshBuilder& m) { Deck(m, kDeckRadius); });
    SceneObject& deck = AddModel(root, "Turntable", mesh, kBikeSpot).Object();
    // Holds the object itself and not a local, so the clip can go on using it after this function
    // returns. The yaw starts at 200°, reaches 220° at a quarter of the clip and 180° at three
    // quarters, and ends where it began, so the loop has no jump.
    const auto swing = [&deck](float t) { deck.SetLocalEuler({0, kYaw + kSwing * std::sin(2 * kPi * t), 0}); };
    // Sets the pose now, so the deck faces the right way before the animation first runs.
    swing(0);
    Animator& animator = deck.Add<Animator>();
    animator.initialClip = "Swing";
    animator.clips["Swing"] = {.seconds = kSeconds, .pose = swing, .loop = true};
    // A child of the deck, so whatever is put in it turns along.
    return deck.AddChild("Bikes");
}

SceneObject& AddRiderPodium(SceneObject& root) {
    constexpr float kYaw = 258;  // from facing +x
    // Only the height of the spot. The podium stands on the floor below, and the riders' object
    // goes up by the same amount, which brings it back to `kRiderSpot`.
    const Vec3 top = kUp * kRiderSpot.y;
    // Captures `top` by value, since the recipe may run after this function has returned.
    static const MeshRef mesh = Mesh::Deferred([top](MeshBuilder& m) {
        Podium(m, top, kPodiumRadius, kNeonOrange);
        m.At({top}, [&] { Deck(m, kPodiumRadius); });
    });
    SceneObject& riders = AddModel(root, "Podium", mesh, kRiderSpot - top).Object().AddChild("Riders", top);
    riders.SetEuler({0, kYaw, 0});
    return riders;
}

}  // namespace Garage
