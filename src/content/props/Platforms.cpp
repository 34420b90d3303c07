/*
 * Bridges gaps in the track with decks that move. AddDeck makes the deck, and Dress hangs further
 * meshes on it. A lift, a swinging deck and a drawbridge get their motion from Slide and Turn,
 * which set up a motor and return the action that starts it, to be handed to a cue along the
 * track. A crane and a helicopter go through AddFerry instead, whose Ferry component follows the
 * bike by itself.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/Ferry.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/MoveRigibody.h"

namespace {

constexpr float kDeckWidth = 4.6f, kDeckThickness = 0.4f;
constexpr float kSlingHeight = 5.2f;  // of the hook over a hanging deck
constexpr float kJibHeight = 10, kTowerDepth = 7;
constexpr Paint kCraneBlue = 0x2F7FD6u, kRescueGreen = 0x2A9D8Fu;

/// Its top is at y = 0, and it reaches from `from` to `to` along x.
void ModelDeck(MeshBuilder& m, float from, float to) {
    const int plates = std::max(1, static_cast<int>((to - from) / 1.5f));
    const float plate = (to - from) / plates;
    for (int i = 0; i < plates; ++i) {
        m.Use(kSteel.Shade(i % 2 ? 1 : 1.12f))
            .Box({from + (i + 0.5f) * plate, -0.1f, 0}, {plate, 0.2f, kDeckWidth - 0.3f});
        m.Use(kDarkSteel).Box({from + (i + 0.5f) * plate, -0.35f, 0}, {0.25f, 0.3f, kDeckWidth - 0.3f});
    }
    m.Mirrored(Axis::Z, [&] {
        ModelHazardBar(m, {from, -0.2f, kDeckWidth / 2}, {to, -0.2f, kDeckWidth / 2}, {0.32f, 0.5f});
    });
}

void ModelSling(MeshBuilder& m, float length) {
    // The ropes are mirrored about x = 0, so the sling fits a deck whose origin is at its middle,
    // that is, one made with a pivot of half its length.
    const float reach = length / 2 - 0.4f;
    m.Mirrored(Axis::X, [&] {
        m.Use(kDarkSteel).Mirrored(Axis::Z, [&] {
            m.Cylinder({reach, 0, kDeckWidth / 2}, {reach * 0.45f, kSlingHeight, 0}, 0.045f, 4);
        });
    });
    m.Use(kCaution).Box({0, kSlingHeight, 0}, {reach * 0.9f + 0.5f, 0.3f, 0.3f}, 0.05f);
}

void ModelHoist(MeshBuilder& m, float ropeLength) {
    m.Use(kDarkSteel).Mirrored(Axis::X, [&] {
        m.Cylinder({0.2f, kSlingHeight, 0}, {0.2f, kSlingHeight + ropeLength, 0}, 0.05f, 4);
    });
    m.Use(kCaution).Box({0, kSlingHeight + 0.5f, 0}, {0.7f, 0.8f, 0.4f}, 0.12f);
}

/// Two towers behind the ends of a gap, and the rail that they hold over the track.
void ModelGantry(MeshBuilder& m, float length, float foot, float top) {
    m.Use(kCraneBlue);
    for (const float x : {-1.5f, length + 1.5f}) {
        ModelTruss(m, {x, foot, kTowerDepth}, {x, top + 1, kTowerDepth}, 1.3f);
        ModelTruss(m, {x, top + 1, kTowerDepth + 3}, {x, top + 1, -0.6f}, 1);
    }
    ModelTruss(m, {-2, top, 0}, {length + 2, top, 0}, 1);
    m.Use(kPaintWhite).Box({-1.5f, top - 1.4f, kTowerDepth - 1.4f}, {1.8f, 1.8f, 1.6f}, 0.15f);
    m.Use(kGlass).Box({-1.5f, top - 1.2f, kTowerDepth - 1.5f}, {1.85f, 0.8f, 1.5f});
}

void ModelRams(MeshBuilder& m, float length) {
    m.Mirrored(Axis::X, [&] {
        m.Smooth().Use(kSteel.Shade(1.25f)).Cylinder({length / 4, -0.4f, 0}, {length / 4, -45, 0}, 0.42f, 10);
        m.Flat().Use(kCraneBlue).Taper({length / 4, -1.3f, 0}, {1.1f, 1.1f}, {2.4f, 3.4f}, 0.9f);
    });
}

/// The frame that guides a lift, and stripes on the wall that a hasty rider would meet. The near lip is at the origin.
void ModelShaft(MeshBuilder& m, float length, float rise) {
    constexpr float kBehind = 3.3f;
    const float top = std::max(0.0f, rise) + 4.5f;
    m.Use(kCraneBlue);
    for (const float x : {1.5f, length - 1.5f}) ModelTruss(m, {x, -20, kBehind}, {x, top, kBehind}, 1.1f);
    ModelTruss(m, {1, top, kBehind}, {length - 1, top, kBehind}, 1.1f);
    m.Box({length / 2, top, kBehind - 0.6f}, {4.6f, 1.8f, 0.2f}, 0.08f);
    Label(m.Use(kPaintWhite.Glowing(0.5f)), "LIFT", {length / 2, top, kBehind - 0.72f}, 1.1f);
    // Stripes from just under the far lip down to the near one: a rise of 4 m gives bars at 3.5, 2
    // and 0.5 m, and a rise of 0.5 m or less gives none.
    for (float height = rise - 0.5f; height > 0; height -= 1.5f) {
        ModelHazardBar(m, {length, height, -kDeckWidth / 2}, {length, height, kDeckWidth / 2}, {0.12f, 0.6f});
    }
}

void ModelHelicopter(MeshBuilder& m) {
    m.Smooth()
        .Use(kRescueGreen)
        .Ellipsoid(Vec3(0), {2.5f, 1.2f, 1.15f}, 12)
        .Cone({-1.6f, 0.3f, 0}, {-6, 0.8f, 0}, 0.6f, 0.18f);
    m.Use(0xA9DDF5u).Ellipsoid({1.2f, 0.22f, 0}, {1.4f, 0.85f, 0.98f}, 10);
    m.Use(kPaintWhite).Capsule({-1.3f, 1.1f, 0}, {0.3f, 1.15f, 0}, 0.48f).Flat();
    m.Extrude({{-5.3f, 0.6f}, {-6.2f, 2.1f}, {-6.7f, 2.1f}, {-6.2f, 0.1f}}, Axis::Z, -0.07f, 0.07f);
    m.Box({-0.5f, -0.1f, 0}, {1.2f, 0.9f, 2.26f}, 0.1f)
        .Use(kDarkSteel)
        .Cylinder({-0.2f, 1.4f, 0}, {-0.2f, 2, 0}, 0.12f, 6);
    m.Mirrored(Axis::Z, [&] {
        m.Tube({{-1.6f, -1.55f, 1}, {1.5f, -1.55f, 1}, {2, -1.3f, 1}}, 0.07f, 5);
        m.Mirrored(Axis::X, [&] { m.Cylinder({0.8f, -0.9f, 0.6f}, {0.9f, -1.55f, 1}, 0.06f, 4); });
    });
}

void ModelRotorBlades(MeshBuilder& m) {
    m.Around(Axis::Y, 4, [&] {
        m.Use(kDarkSteel)
            .Box({2.2f, 0, 0}, {4.4f, 0.06f, 0.34f})
            .Use(kCaution)
            .Box({4.65f, 0, 0}, {0.5f, 0.06f, 0.34f});
    });
}

void ModelHinge(MeshBuilder& m) {
    m.Use(kDarkSteel).Cylinder({0, -0.45f, -3.2f}, {0, -0.45f, 3.2f}, 0.3f).Use(kCraneBlue);
    m.Mirrored(Axis::Z, [&] { m.Cylinder({0, -0.45f, 2.6f}, {0, -0.45f, 3.1f}, 0.9f, 10); });
    m.Use(kConcrete).Box({-1.5f, -4, 4.8f}, {2.2f, 14, 2.2f}, 0.1f);  // the keeper's tower
    m.Use(kPaintWhite)
        .Box({-1.5f, 4, 4.8f}, {3, 2, 3}, 0.12f)
        .Use(kGlass)
        .Box({-1.5f, 4.2f, 4.8f}, {3.05f, 0.8f, 2.6f});
    m.Box({-1.5f, 4.2f, 4.8f}, {2.6f, 0.8f, 3.05f})
        .Use(kCraneBlue)
        .Taper({-1.5f, 5, 4.8f}, {3.6f, 3.6f}, {0.4f, 0.4f}, 1.1f);
}

// The mesh comes from a deferred recipe, which may run after the caller has returned, so recipes
// must capture what they use by value. An object may be dressed more than once; each call adds
// another model.
void Dress(SceneObject& object, Mesh::Recipe recipe) {
    AddModel(object, "Model", Mesh::Deferred(std::move(recipe)));
}

/// Widens the view from the approach to the far lip.
void ShowWhole(const LevelSite& site, const Piece& gap) {
    site.ShowEarly(gap.start);
    site.framing->wides.push_back({gap.start, gap.End()});
}

/// A movable deck whose origin is on its top, `pivot` metres from its near end.
SceneObject& AddDeck(const LevelSite& site, const Piece& gap, float length, float pivot) {
    SceneObject& deck = site.Stand("Platform", gap.start);
    deck.SetPosition(site.track->Point(gap.start + pivot, gap.base));
    // The box is shifted so that its near end lies `pivot` behind the origin: for a 10 m deck a
    // pivot of 5 gives -5 to 5, and a pivot of 0 gives 0 to 10, which lets the deck turn about its
    // near end.
    deck.Add<BoxCollider>(Vec3(length, kDeckThickness, kDeckWidth), Vec3(length / 2 - pivot, -kDeckThickness / 2, 0));
    MakeMachine(deck);
    Dress(deck, [=](MeshBuilder& m) { ModelDeck(m, -pivot, length - pivot); });
    return deck;
}

MoveRigibody& AddMotor(SceneObject& object, MOVETYPE type, bool audible = true) {
    auto& motor = object.Add<MoveRigibody>();
    motor.moveType = type;
    if (audible) motor.sound = AudioClip::Find("PlatformMove");
    return motor;
}

/// In whole physics steps, so that a move ends exactly where it should.
float ReadSeconds(const PropDef& def, float usual) {
    // Fifty steps make a second: 1.234 s is 61.7 steps, rounded to 62, which gives 1.24 s.
    return std::round(def.Number("seconds", {0.2f, 20}, usual) * 50) / 50;
}

Action Slide(SceneObject& object, Vec3 way, float seconds, bool audible = true) {
    const bool upright = std::hypot(way.x, way.z) < 0.01f;
    MoveRigibody& motor = AddMotor(object, upright ? MOVETYPE::PosY : MOVETYPE::CustomDirection, audible);
    motor.customDirection = way;
    // For an upright move the speed is in metres a second and takes its sign from way.y. Otherwise
    // customDirection holds the whole way and the speed is the share of it covered in a second, so
    // a move of 2 s gets 0.5 however long the way is.
    motor.moveSpeed = (upright ? way.y : 1) / seconds;
    return Bind(motor, &MoveRigibody::Move, seconds);
}

Action Turn(SceneObject& object, MOVETYPE type, float degreesLeft, float seconds, bool audible = true) {
    MoveRigibody& motor = AddMotor(object, type, audible);
    motor.rotateDirection = degreesLeft > 0 ? ROTATEDIRECTION::Left : ROTATEDIRECTION::Right;
    motor.rotateSpeed = std::abs(degreesLeft) / seconds;
    return Bind(motor, &MoveRigibody::Move, seconds);
}

/// A hanging deck that waits at the near lip, and goes with the bike to the far one.
Ferry& AddFerry(const LevelSite& site, const PropDef& def) {
    const Piece& gap = def.piece;
    // At 5 m the range for the deck's length below closes to exactly 4 to 4; a shorter gap would
    // leave it empty.
    if (gap.length < 5) def.Fail("prop", "needs a gap of 5 m or more");
    const float length = def.Number("length", {4, gap.length - 1}, std::min(16.0f, gap.length - 1));
    SceneObject& deck = AddDeck(site, gap, length, length / 2);
    Dress(deck, [=](MeshBuilder& m) { ModelSling(m, length); });
    ShowWhole(site, gap);

    auto& ferry = deck.Add<Ferry>();
    ferry.from = deck.Position();
    // Both ends are places of the deck's middle, half a length inside the lips. In a 21 m gap the
    // usual 16 m deck goes from 8 to 13 m, and its berth is 2 m behind its middle.
    ferry.to = site.track->Point(gap.End() - length / 2, gap.base + gap.rise);
    ferry.topSpeed = def.Number("speed", {3, 25}, 13);
    ferry.berth = -length / 8;
    return ferry;
}

void AddGantry(LevelSite& site, const Piece& gap) {
    SceneObject& gantry = site.Stand("Gantry", gap.start);
    // Heights count from the near lip, where the gantry stands. The rail is 10 m above the higher
    // lip, and the towers go 14 m below the gap's floor.
    const float foot = gap.floor - gap.base - 14, top = std::max(0.0f, gap.rise) + kJibHeight;
    Dress(gantry, [=, length = gap.length](MeshBuilder& m) { ModelGantry(m, length, foot, top); });
    site.verges.push_back({{gap.start - 4, gap.End() + 4}, Verge::Clear});
}

}  // namespace

void Props::Lift(LevelSite& site, const PropDef& def) {
    constexpr float kAboard = 2.5f;
    const Piece& gap = def.piece;
    SceneObject& deck = AddDeck(site, gap, gap.length, gap.length / 2);
    Dress(deck, [length = gap.length](MeshBuilder& m) { ModelRams(m, length); });
    Dress(site.Stand("Shaft", gap.start),
          [length = gap.length, rise = gap.rise](MeshBuilder& m) { ModelShaft(m, length, rise); });
    ShowWhole(site, gap);
    const float seconds = ReadSeconds(def, std::max(0.6f, std::abs(gap.rise) / 4));
    // With no lead, the deck starts when the bike is 2.5 m onto it, or halfway across a gap
    // shorter than 5 m, so the bike is aboard before the deck leaves the lip.
    site.Cue(gap.start + std::min(kAboard, gap.length / 2), 0, Slide(deck, kUp * gap.rise, seconds));
}

void Props::Crane(LevelSite& site, const PropDef& def) {
    // The rope just reaches the rail when the deck is at the lower lip. With a rise of 3 m its top
    // is level with the rail, 13 m up, at the start, and ends 3 m above it.
    const float rope = kJibHeight - kSlingHeight + std::abs(def.piece.rise);
    Ferry& ferry = AddFerry(site, def);
    Dress(ferry.Object(), [=](MeshBuilder& m) { ModelHoist(m, rope); });
    ferry.motor = AddLoop(ferry.Object(), "PlatformMove", 30);
    // Off from the start, because Ferry doesn't touch the motor until there is a bike; after that
    // the sound follows the deck's speed.
    ferry.motor->SetEnabled(false);
    AddGantry(site, def.piece);
}

void Props::Helicopter(LevelSite& site, const PropDef& def) {
    Ferry& ferry = AddFerry(site, def);
    ferry.arc = def.Number("height", {0, 12}, 0);
    SceneObject& deck = ferry.Object();
    SceneObject& helicopter =
        AddModel(deck, "Helicopter", MeshOf<ModelHelicopter>(), {0, kSlingHeight + 1.3f, 0}).Object();
    helicopter.SetLocalEuler({0, 0, -5});
    AddModel(helicopter, "Rotor", MeshOf<ModelRotorBlades>(), {-0.2f, 2, 0}).Object().Add<Rotor>().rotorSpeed = 1100;
    SceneObject& tail = AddModel(helicopter, "TailRotor", MeshOf<ModelRotorBlades>(), {-6.2f, 1.2f, -0.2f}).Object();
    tail.SetLocalEuler({90, 0, 0});
    tail.SetLocalScale({0.2f, 1, 0.2f});
    tail.Add<Rotor>().rotorSpeed = 1700;
    AddLoop(helicopter, "Helicopter", 12);
}

void Props::SwingDeck(LevelSite& site, const PropDef& def) {
    constexpr float kBack = 5, kTilt = 50;
    const Piece& gap = def.piece;
    if (gap.rise != 0) def.Fail("prop", "needs a gap without a rise");
    const float seconds = ReadSeconds(def, 2);
    SceneObject& deck = AddDeck(site, gap, gap.length, gap.length / 2);
    Dress(deck, [length = gap.length](MeshBuilder& m) {
        ModelSling(m, length);
        ModelHoist(m, kJibHeight - kSlingHeight);
    });
    // Worked out before the tilt, while Forward() is still that of the resting deck. The deck then
    // starts one `way` back from its resting place, 5 m to the side and 1.5 m higher, so that
    // sliding by `way` brings it into the gap.
    const Vec3 way = -deck.Forward() * kBack - kUp * 1.5f;
    deck.SetPosition(deck.Position() - way);
    deck.SetRotation(deck.Rotation() * AngleAxis(-kTilt, kRight));

    // Both motors get the same `seconds`, so that they finish together; the second is silent, or
    // the sound would be doubled.
    Binding swing = Slide(deck, way, seconds);
    swing.Add(Turn(deck, MOVETYPE::RotX, -kTilt, seconds, false));
    site.Cue(gap.start, def.Number("lead", {1, 120}, 42), swing);
    AddGantry(site, gap);
    site.ShowEarly(gap.start);
}

void Props::Drawbridge(LevelSite& site, const PropDef& def) {
    const Piece& gap = def.piece;
    // By default the deck just spans from the hinge to the far lip: a gap of 12 m with a rise of 5
    // m gives a length of 13 m and a final angle of 22.6 degrees, which is a turn of -42.4 from
    // the usual 65.
    const float length = def.Number("length", {3, 60}, std::hypot(gap.length, gap.rise));
    const float from = def.Number("from", {-85, 85}, 65);
    const float to = def.Number("to", {-85, 85}, Degrees(std::atan2(gap.rise, gap.length)));
    SceneObject& deck = AddDeck(site, gap, length, 0);
    AddModel(site.Stand("Hinge", gap.start), "Model", MeshOf<ModelHinge>());
    deck.SetRotation(deck.Rotation() * AngleAxis(from, kForward));
    site.ShowEarly(gap.start);
    site.Cue(gap.start, def.Number("lead", {0, 120}, 32),
             Turn(deck, MOVETYPE::RotZ, to - from, ReadSeconds(def, 1.5f)));
}
