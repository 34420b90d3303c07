/*
 * Sets out what the rider collects or passes through: coins, checkpoints and boost pads. Both coin
 * layouts work out world points first and give them to AddCoinGroup, which places a group on the
 * track, hangs the coins in it and files its record with the level. A checkpoint is a tall trigger
 * with a gate to one side, whose lamp and arrow are handed to its CheckPoint component. A boost
 * pad is a trigger with a tag and two models.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/CheckPoint.h"
#include "gameplay/Coin.h"
#include "platform/tween/Animator.h"

namespace {

constexpr Paint kGold = 0xFFC933u, kGreen = 0x3CC45Au, kCyan = 0x47D6FFu;
// The reach is the radius of the trigger, wider than the coin that is drawn, 0.5 * 1.1 = 0.55 m,
// so a near miss still counts.
constexpr float kCoinHeight = 1.25f, kCoinReach = 0.95f;

// How the first bike flies with the gas held.
constexpr float kFlightGravity = 11.3f, kLipSpeed = 15.5f;

void ModelCoin(MeshBuilder& m) {
    m.Use(kGold.Glossy(0.7f).Glowing(0.7f));
    m.Lathe(Vec3(0), kForward,
            {{0.36f, -0.05f}, {0.4f, -0.09f}, {0.5f, -0.07f}, {0.5f, 0.07f}, {0.4f, 0.09f}, {0.36f, 0.05f}}, 12);
    MeshBuilder::Outline star;
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * (i % 2 ? 0.13f : 0.29f));
    m.Mirrored(Axis::Z, [&] { m.Use(Paint(0xF7A416u).Glowing(0.7f)).Disc({0, 0, 0.05f}, kForward, 0.37f); });
    m.Use(Paint(0xFFF3B0u).Glowing(0.85f)).Extrude(star, Axis::Z, -0.08f, 0.08f);
}

void ModelGate(MeshBuilder& m) {
    m.Use(kConcrete).Box({0, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, 0.06f);
    m.Use(kPaintWhite).Cylinder({0, 0, 0}, {0, 4.5f, 0}, 0.12f);
    m.Use(kGreen.Shade(0.8f)).Box({0, 3.5f, -0.14f}, {3.5f, 0.8f, 0.14f}, 0.06f);
    Label(m.Use(kPaintWhite.Glowing(0.6f)), "CHECKPOINT", {0, 3.5f, -0.22f}, 0.36f);
    m.Use(kDarkSteel).Cylinder({0, 4.3f, 0}, {0, 4.5f, 0}, 0.34f);
}

void ModelGateLight(MeshBuilder& m) {
    m.Use(kWhite).Smooth().Sphere({0, 4.75f, 0}, 0.38f).Flat();
    // With the gate standing 3.4 m to the side, the seven stripes lie from z = 2.2 to z = -2.24,
    // which centres them across the track.
    m.Row(7, {0, 0, -0.74f}, [&] { m.Panel({0, 0.04f, -1.2f}, {0.9f, 0.52f}, kUp); });
}

void ModelGateArrow(MeshBuilder& m) {
    m.Use(kGreen.Glowing(0.5f));
    m.Extrude({{-0.7f, -0.2f}, {0, -0.2f}, {0, -0.5f}, {0.75f, 0}, {0, 0.5f}, {0, 0.2f}, {-0.7f, 0.2f}}, Axis::Z,
              -0.08f, 0.08f, 0.03f);
}

void ModelPad(MeshBuilder& m) {
    m.Use(0x16264Au).Taper({0, 0, 0}, {4.4f, 4}, {4.2f, 3.8f}, 0.05f);
    m.Use(kCyan.Glowing()).Mirrored(Axis::Z, [&] {
        m.Box({0, 0.06f, 1.92f}, {4.2f, 0.12f, 0.12f});
        m.Row(3, {1.2f, 0, 0}, [&] {
            m.Face({{-0.5f, 0.07f, 0}, {-1.1f, 0.07f, 0}, {-1.9f, 0.07f, 1.6f}, {-1.3f, 0.07f, 1.6f}}, kUp);
        });
    });
}

void ModelPadBeam(MeshBuilder& m) {
    // The 1.3 here is the panel's height: alpha falls from 0.55 at the ground to 0 at the top
    // edge, so the two must change together.
    const auto fadeUpwards = [](Vec3 at, Color color) { return color.WithAlpha(0.55f * (1 - at.y / 1.3f)); };
    m.Tinted(fadeUpwards, [&] { m.Use(kCyan).Mirrored(Axis::Z, [&] { m.Panel({0, 0.65f, 1.92f}, {4.2f, 1.3f}); }); });
}

/// A coin at each point, in a group of its own whose record stands at `distance`.
PrefabPlacer& AddCoinGroup(const LevelSite& site, float distance, const std::vector<Vec3>& points) {
    static const MaterialRef material = MakeMaterial({.name = "Coin"});
    // `points` must not be empty, as the largest of nothing is undefined; both callers ask for a
    // count of 1 or more.
    const float top = std::ranges::max(points, {}, [](Vec3 point) { return point.y; }).y;
    PrefabPlacer placer{.numberOfPrefab = static_cast<int>(points.size()),
                        .go = site.level.prefabSpawn->AddChild("CoinGroup"),
                        .spline = site.level.spline,
                        .percent = site.PercentAt(distance),
                        .postionOffset = kUp * top};
    // The group must be in its place before ToLocal turns world points into places within it;
    // moved later, it would carry the coins along.
    placer.SetPercent();
    for (const Vec3 point : points) {
        SceneObject& coin = placer.go->AddChild("Coin", placer.go->ToLocal(point));
        coin.Add<SphereCollider>(kCoinReach).SetTrigger();
        coin.Add<Coin>();
        SceneObject& model = AddModel(coin, "Model", MeshOf<ModelCoin>(), Vec3(0), material).Object();
        // Each coin starts 22 degrees behind the one before it, so that the turning runs along the
        // row as a wave.
        model.SetLocalEuler({0, -22.0f * placer.Coins.size(), 0});
        model.SetLocalScale(Vec3(1.1f));
        model.Add<Rotor>().rotorSpeed = 170;
        placer.Coins.push_back(coin);
    }
    return site.level.prefabePlacers.emplace_back(std::move(placer));
}

Animator& AddGateArrow(SceneObject& gate) {
    SceneObject& arrow = AddModel(gate, "Arrow", MeshOf<ModelGateArrow>(), {0, 2.3f, -0.25f}).Object();
    arrow.SetLocalScale(Vec3(0.55f));
    auto& animator = arrow.Add<Animator>();
    animator.SetEnabled(false);
    animator.initialClip = "Point";
    // The pose sets the scale outright, not as a multiple of the resting 0.55: it is 1 at both
    // ends and 1.25 in the middle, so the loop joins up without a jump.
    animator.clips["Point"] = {
        .seconds = 0.6f,
        .pose = [arrow = Ref(arrow)](float t) { arrow->SetLocalScale(Vec3(1 + 0.25f * std::sin(t * kPi))); },
        .loop = true};
    return animator;
}

}  // namespace

void Props::Checkpoint(LevelSite& site, const PropDef& def) {
    // On a piece from 40 to 60 m this allows 42 to 58.
    const bool roomy = def.at >= def.piece.start + 2 && def.at <= def.piece.End() - 2;
    if (def.piece.shape != Shape::Flat || !roomy) def.Fail("at", "must be on a flat piece, 2 m or more from its ends");

    SceneObject& object = site.Stand("CheckPoint", def.at);
    // Reaches from 2 m below the ground to 48 m above it, so a bike in mid-jump passes through it
    // too.
    object.Add<BoxCollider>(Vec3(0.5f, 50, 8), Vec3(0, 23, 0)).SetTrigger();
    SceneObject& gate = AddModel(object, "Gate", MeshOf<ModelGate>(), {0, 0, 3.4f}).Object();

    auto& checkpoint = object.Add<CheckPoint>();
    checkpoint.spawnPoint = object.AddChild("SpawnPoint", kUp * kSpawnHeight);
    checkpoint.arrowAnim = AddGateArrow(gate);
    checkpoint.lightPass =
        AddModel(gate, "Light", MeshOf<ModelGateLight>(), Vec3(0), MakeMaterial({.color = Color::Hex(0x3E9A57)}));
    checkpoint.lightMateial = MakeMaterial({.name = "Passed", .color = Color::Hex(0x66FF7A), .glow = 1});
    site.level.checkPoints.push_back(checkpoint);
    site.checkpoints.push_back(def.at);
}

void Props::Coins(LevelSite& site, const PropDef& def) {
    const int count = def.Count("count", {1, 30}, 5);
    const float spacing = def.Number("spacing", {1, 20}, 2.5f);
    const float height = def.Number("height", {0.5f, 30}, kCoinHeight);
    std::vector<Vec3> points;
    // Coins count as seated when no height is given and every one of them is over a solid piece.
    // The record is then set again, now with its coins and spacing in place; otherwise the coins
    // stay at the points worked out here.
    bool seated = !def.Has("height");
    for (int i = 0; i < count; ++i) {
        points.push_back(site.track->Above(def.at + i * spacing, height));
        seated &= site.track->PieceAt(def.at + i * spacing).IsSolid();
    }
    PrefabPlacer& placer = AddCoinGroup(site, def.at, points);
    placer.spacing = spacing;
    if (seated) placer.SetPercent();
}

void Props::CoinArc(LevelSite& site, const PropDef& def) {
    const int count = def.Count("count", {1, 30}, 7);
    const float speed = def.Number("speed", {5, 35}, kLipSpeed);
    const float interval = def.Number("spacing", {1, 20}, 3) / speed;
    const float lip = def.piece.End(), slope = Radians(def.piece.SlopeAt(lip));

    std::vector<Vec3> points;
    // Follows a bike that leaves the lip at `speed`. With the defaults and a level lip, the first
    // coin is 3 / 15.5 = 0.19 s out, 3 m on and 0.21 m lower. Counting from 1 keeps it off the lip
    // itself.
    for (int i = 1; i <= count; ++i) {
        const float time = i * interval;
        const float flown = speed * time;
        const float distance = lip + flown * std::cos(slope);
        const float height = def.piece.HeightAt(lip) + flown * std::sin(slope) - kFlightGravity * time * time / 2;
        // The flight is held at the track's surface before the coin height is added, so coins past
        // the landing point follow the ground and aren't buried.
        points.push_back(site.track->Point(distance, std::max(height, site.track->HeightAt(distance)) + kCoinHeight));
    }
    AddCoinGroup(site, lip, points);
}

void Props::Boost(LevelSite& site, const PropDef& def) {
    static const MaterialRef beam =
        MakeMaterial({.name = "Beam", .glow = 1, .blend = Blend::Additive, .twoSided = true});
    SceneObject& pad = site.Lay("BoostPad", def.at);
    pad.tag = Tags::kBoost;
    pad.Add<BoxCollider>(Vec3(3.6f, 1.6f, 4), Vec3(0, 0.8f, 0)).SetTrigger();
    AddModel(pad, "Pad", MeshOf<ModelPad>()).castShadows = false;
    AddModel(pad, "Beam", MeshOf<ModelPadBeam>(), Vec3(0), beam);
}
