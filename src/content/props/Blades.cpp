/*
 * Builds three kinds of deadly prop: spike beds, saws and windmills. The Props functions read
 * their measures from the PropDef, place objects through the LevelSite and give them meshes,
 * colliders and OnKill. The Model functions only draw, so a change of a drawn shape has to be
 * matched in the colliders by hand. A saw with somewhere to go is set moving by the action that
 * Shuttle returns, while MillWind steers the speed of a windmill's rotor late in each frame.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/MoveRigibody.h"
#include "gameplay/OnHit.h"
#include "platform/time/Time.h"

namespace {

constexpr float kSpikeBed = 1.5f, kSpikeHeight = 0.7f;
constexpr float kSawRadius = 1.35f;
constexpr float kHubHeight = 8, kHubDepth = 4.6f, kSailLength = 7.9f, kSailWidth = 1.5f;

void ModelSpikes(MeshBuilder& m) {
    m.Use(kDarkSteel).Box({0, 0.04f, 0}, {kSpikeBed, 0.12f, 4.6f});
    m.Mirrored(Axis::Z, [&] {
        ModelHazardBar(m, {-kSpikeBed / 2, 0.08f, 2.4f}, {kSpikeBed / 2, 0.08f, 2.4f}, {0.24f, 0.24f});
    });
    // Steps of 0.9 take the first column from z -1.95 to 1.65 and the second from -1.65 to 1.95,
    // so the staggered pair is even about the middle.
    m.Use(kDanger).Row(5, {0, 0, 0.9f}, [&] {
        m.Cone({-0.36f, 0.1f, -1.95f}, {-0.36f, kSpikeHeight + 0.15f, -1.95f}, 0.22f, 0, 5);
        m.Cone({0.36f, 0.1f, -1.65f}, {0.36f, kSpikeHeight + 0.15f, -1.65f}, 0.22f, 0, 5);
    });
}

/// It turns about y.
void ModelSawBlade(MeshBuilder& m) {
    constexpr int kTeeth = 14;
    MeshBuilder::Outline teeth;
    for (int i = 0; i < 2 * kTeeth; ++i) {
        // The whole division i / 2 gives the tooth, and an odd point comes only 0.08 of a tooth
        // later. With 14 teeth, a tip at 0 degrees is followed by a notch at 2.06 and the next tip
        // at 25.7, so one flank is steep and the other long.
        const float angle = 2 * kPi * (i / 2 + (i % 2) * 0.08f) / kTeeth;
        teeth.push_back(Vec2(std::cos(angle), std::sin(angle)) * kSawRadius * (i % 2 ? 0.8f : 1.08f));
    }
    m.Use(kDanger.Glowing(0.25f)).Extrude(teeth, Axis::Y, -0.04f, 0.04f);
    m.Use(kSteel.Shade(1.35f).Glowing(0.25f)).Cylinder({0, -0.06f, 0}, {0, 0.06f, 0}, kSawRadius * 0.76f, kTeeth);
    m.Use(kDarkSteel).Cylinder({0, -0.16f, 0}, {0, 0.16f, 0}, 0.26f);
    m.Around(Axis::Y, 3, [&] { m.Cylinder({0.62f, -0.07f, 0}, {0.62f, 0.07f, 0}, 0.14f, 6); });
}

void ModelSawDrive(MeshBuilder& m) {
    m.Use(kSteel).Cylinder(Vec3(0), {0, 0, 3.2f}, 0.11f, 6);
    m.Use(kCaution).Box({0, 0, 3.3f}, {1, 0.9f, 0.9f}, 0.1f).Use(kRubber).Box({0, 0, 3.3f}, {0.3f, 0.94f, 0.94f});
}

/// The rail on which a saw's drive runs from the origin to `way`, and the posts under it.
void ModelSawFrame(MeshBuilder& m, Vec3 way, float height) {
    const Vec3 back{0, 0, 3.9f};
    for (const Vec3 end : {Vec3(0), way}) {
        // The frame's origin is at the saw's height, so -height is track level and the post goes 2
        // deeper. Only its top follows way.y.
        m.Use(kDarkSteel).Beam(back + Vec3(end.x, -height - 2, 0), back + end + kUp * 0.6f, {0.34f, 0.34f});
    }
    if (way.x != 0) ModelHazardBar(m, back, back + way, {0.3f, 0.4f});
    // The slot is drawn only if the blade's centre comes within a radius of the track. Height 3
    // with up -2 gets down to 1, below 1.35, and has one; with up 0 it stays at 3 and has none.
    if (std::min(height, height + way.y) > kSawRadius) return;
    const float from = std::min(0.0f, way.x) - 1.7f, to = std::max(0.0f, way.x) + 1.7f;
    m.Use(kRubber).Box({(from + to) / 2, 0.02f - height, 0}, {to - from, 0.06f, 0.5f});
    m.Mirrored(Axis::Z, [&] {
        ModelHazardBar(m, {from, 0.02f - height, 0.45f}, {to, 0.02f - height, 0.45f}, {0.4f, 0.08f});
    });
}

void ModelMill(MeshBuilder& m) {
    m.Use(0x9A9488u).Cone({0, -2, 0}, {0, 1.2f, 0}, 2.1f, 1.9f, 8);
    m.Use(0xF1E6CCu).Cone({0, 1.2f, 0}, {0, 7.2f, 0}, 1.8f, 1.25f, 8);
    // The axle ends at x -2.4, z -0.6. Windmill shifts the tower by the opposite amounts, which
    // brings that end to the hub of the sails.
    m.Use(kDarkWood)
        .Cylinder({0, 7, 0}, {0, 7.35f, 0}, 1.55f, 8)
        .Cylinder({0, kHubHeight, -0.6f}, {-2.4f, kHubHeight, -0.6f}, 0.24f, 6);
    m.Box({0, 1.1f, -1.85f}, {0.9f, 1.9f, 0.3f}, 0.08f).Box({0, 4.6f, -1.42f}, {0.65f, 0.9f, 0.25f}, 0.06f);
    m.Use(0x4C6F93u).Lathe({0, 7.35f, 0}, kUp, {{1.5f, 0}, {1.4f, 1}, {0.8f, 1.9f}, {0, 2.4f}}, 8);
}

/// They turn about y.
void ModelSails(MeshBuilder& m) {
    m.Use(kDarkWood).Sphere(Vec3(0), 0.5f, 8);
    m.Around(Axis::Y, 4, [&] {
        m.Use(kDarkWood).Box({kSailLength / 2, 0, 0}, {kSailLength, 0.26f, 0.2f});
        m.At({Vec3(0), {28, 0, 0}}, [&] {
            for (int i = 0; i < 6; ++i) {
                m.Use(i % 2 ? kDanger : kPaintWhite).Box({kSailLength - 5.5f + i, 0, 0}, {0.94f, 0.08f, kSailWidth});
            }
        });
    });
}

/// Marks the track where the sails come down.
void ModelSweep(MeshBuilder& m) {
    m.Mirrored(Axis::X, [&] { ModelHazardBar(m, {0.7f, 0.02f, -2.6f}, {0.7f, 0.02f, 2.6f}, {0.4f, 0.06f}); });
}

/// Gusts and lulls that bring the sails to `phase` as the bike arrives, whatever its pace. Once the bike is within
/// `lead`, the wind blows steadily, and the rest is up to the rider.
class MillWind : public Component {
public:
    Ref<Rotor> rotor;
    float distance = 0, lead = 0;
    float speed = 0, phase = 0;  ///< degrees a second, and degrees

private:
    void OnLateUpdate() override {
        constexpr float kSailsApart = 90, kCrawl = 5, kFelt = 110, kGustPerDegree = 0.08f, kStrongestGust = 0.7f;
        // A frame without time would divide by zero in the pace below.
        if (Time::Delta() <= 0) return;
        const float left = distance - BikeDistance();
        const float pace = (std::exchange(left_, left) - left) / Time::Delta();
        pace_ = Lerp(pace_, pace, std::min(1.0f, 6 * Time::Delta()));
        // Counted before the rotor gets its new speed, as the past frame ran at the old one.
        turned_ += rotor->rotorSpeed * Time::Delta();

        // The degrees by which the sails will miss the phase on arrival, within 45 either way,
        // since four sails look alike every quarter turn. With phase 7, 100 turned, speed 30 and
        // 40 m left at 10 m/s, it is 7 - 100 - 120 = -213, which becomes -33: the sails are early,
        // and the gust is held at -0.7, a speed of 9. The floor of kCrawl keeps a standing or
        // reversing bike from upsetting the division.
        const float late = std::remainder(phase - turned_ - speed * left / std::max(pace_, kCrawl), kSailsApart);
        const float gust = std::clamp(late * kGustPerDegree, -kStrongestGust, kStrongestGust);
        rotor->rotorSpeed = speed * (left > lead && left < kFelt ? 1 + gust : 1);
    }

    float turned_ = 0;
    float left_ = 0, pace_ = 0;  ///< the bike's metres to go, and its eased speed
};

/// Sends a body to and fro for good.
Action Shuttle(SceneObject& object, Vec3 way, float seconds) {
    auto& motor = object.Add<MoveRigibody>();
    motor.moveType = MOVETYPE::CustomDirection;
    motor.customDirection = way;
    // This speed times the seconds of a leg is 1, so a leg covers the way once, provided that the
    // direction keeps its length.
    motor.moveSpeed = 1 / seconds;
    motor.onDoneMove = [motor = Ref(motor), seconds] {
        motor->customDirection *= -1;
        motor->Move(seconds);
    };
    // Nothing moves until this action runs; from then on onDoneMove turns the direction round and
    // starts each next leg.
    return Bind(motor, &MoveRigibody::Move, seconds);
}

}  // namespace

void Props::Spikes(LevelSite& site, const PropDef& def) {
    const float length = def.Number("length", {1, 60}, 6);
    // Beds are whole, and one is laid wherever its middle falls short of length + 0.1. Length 6
    // gives middles at 0.75, 2.25, 3.75 and 5.25; even length 1 gets a bed.
    for (float along = kSpikeBed / 2; along < length + 0.1f; along += kSpikeBed) {
        SceneObject& bed = site.Lay("Spikes", def.at + along);
        bed.Add<MeshRenderer>(MeshOf<ModelSpikes>());
        // Lower than the drawn tips at 0.85 and narrower than the bed, so a mere brush does not
        // count.
        bed.Add<BoxCollider>(Vec3(kSpikeBed - 0.3f, kSpikeHeight, 4.4f), Vec3(0, kSpikeHeight / 2, 0));
        bed.Add<OnKill>();
    }
}

void Props::Saw(LevelSite& site, const PropDef& def) {
    const float height = def.Number("height", {-3, 30}, 0.2f);
    const Vec3 way{def.Number("along", {-40, 40}, 0), def.Number("up", {-30, 30}, 0), 0};
    SceneObject& frame = site.Stand("SawFrame", def.at, height);
    frame.Add<MeshRenderer>(Mesh::Deferred([=](MeshBuilder& m) { ModelSawFrame(m, way, height); }));

    // The drive and the collider sit on the moving object, and only its child, the blade, spins.
    SceneObject& saw = AddModel(frame, "Saw", MeshOf<ModelSawDrive>()).Object();
    saw.Add<SphereCollider>(kSawRadius - 0.1f);
    saw.Add<OnKill>();
    MakeMachine(saw);
    AddLoop(saw, "Saw", 6).volume = 0.6f;
    SceneObject& blade = AddModel(saw, "Blade", MeshOf<ModelSawBlade>()).Object();
    blade.SetLocalEuler({90, 0, 0});
    blade.Add<Rotor>().rotorSpeed = 520;
    if (way == Vec3(0)) return;
    const float seconds = def.Number("seconds", {0.3f, 20}, 1.5f);
    // The motor gets the way in world space, whereas ModelSawFrame draws it in the frame's own.
    site.Cue(def.at, def.Number("lead", {5, 150}, 50), Shuttle(saw, frame.Rotation() * way, seconds));
}

void Props::Windmill(LevelSite& site, const PropDef& def) {
    SceneObject& mill = site.Stand("Windmill", def.at);
    AddModel(mill, "Tower", MeshOf<ModelMill>(), {2.4f, 0, kHubDepth + 0.6f});
    AddModel(mill, "Sweep", MeshOf<ModelSweep>()).castShadows = false;
    site.verges.push_back({{def.at - 4, def.at + 7}, Verge::Clear});
    site.ShowEarly(def.at);

    SceneObject& sails = AddModel(mill, "Sails", MeshOf<ModelSails>(), {0, kHubHeight, kHubDepth}).Object();
    // Lays the sails' y axis along the track, so they sweep across it. From a hub 8 up and 4.6
    // aside, a 7.9 sail reaches down to about 1.6 over the middle of the track.
    sails.SetLocalRotation(AngleAxis(90, kForward));
    sails.Add<BoxCollider>(Vec3(2 * kSailLength, 0.3f, kSailWidth - 0.3f));
    sails.Add<BoxCollider>(Vec3(kSailWidth - 0.3f, 0.3f, 2 * kSailLength));
    sails.Add<OnKill>();
    MakeMachine(sails);

    auto& wind = sails.Add<MillWind>();
    // No speed is set here, as MillWind writes it every frame.
    wind.rotor = sails.Add<Rotor>();
    wind.distance = def.at;
    wind.lead = def.Number("lead", {0, 100}, 8);
    wind.speed = def.Number("speed", {10, 120}, 30);
    wind.phase = def.Number("phase", {0, 90}, 7);
}
