/*
 * Places three hazards: a single charge, a chain of charges, and a plane that crashes and breaks
 * apart. AddCharge builds a charge and returns the action that sets it off; a single one gives
 * that action to its collision and perhaps to a cue, while a chain wraps it in a Link with a fuse
 * and a brief dead zone. The plane is built inactive, at a distance worked out from its steady
 * speed, and a cue wakes it together with the trigger box that breaks it.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/Effects.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/CameraManager.h"
#include "gameplay/Explosive.h"
#include "gameplay/OnCollision.h"
#include "gameplay/OnHit.h"
#include "gameplay/PlaneFly.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kCharge = 1.15f;  // the side of its crate
constexpr float kBlastRadius = 7, kBlastForce = 120;
constexpr float kBlastDepth = 2;  // under the crate, so that things fly up rather than at the rider
constexpr float kFireSeconds = 0.2f;
constexpr float kHeels = 6;  // past a charge, where the whole bike is clear of its fire
const Vec3 kFireball{4.5f, 6, 8};

// The plane flies at the speed at which its drag matches its thrust and its weight.
constexpr float kPlaneKilograms = 80, kPlaneDrag = 0.7f, kPlaneSeconds = 2.1f;
constexpr float kCrashDepth = 6.5f, kPlaneScale = 1.4f;
constexpr Paint kPlaneBody = 0xE9E4D6u;

void ModelCharge(MeshBuilder& m) {
    m.Use(kDanger).Box(Vec3(0), Vec3(kCharge), 0.05f);
    m.Around(Axis::Y, 4, [&] {
        m.Use(kPaintWhite.Glowing(0.3f)).Panel({0, 0, -kCharge / 2 - 0.01f}, {kCharge - 0.1f, 0.5f}, -kForward);
        Label(m.Use(kRubber), "TNT", {0, 0, -kCharge / 2 - 0.025f}, 0.33f);
    });
    m.Use(kDanger.Shade(0.85f)).Row(3, {0, 0, 0.24f}, [&] {
        m.Cylinder({-0.4f, 0.69f, -0.24f}, {0.4f, 0.69f, -0.24f}, 0.12f, 6);
    });
    m.Use(kRubber)
        .Box({0, 0.7f, 0}, {0.14f, 0.26f, 0.76f})
        .Tube({{0.4f, 0.7f, 0}, {0.6f, 0.85f, 0}, {0.55f, 1.1f, 0}}, 0.025f, 3);
    m.Use(kCaution.Glowing()).Rock({0.55f, 1.14f, 0}, Vec3(0.09f), 1);
}

void ShakeCamera(float seconds) {
    CameraManager::Instance().ShakeCamera(seconds);
}

/// A placed TNT item, which goes off when the returned action is called.
Action AddCharge(const LevelSite& site, float distance, float depth, bool solid) {
    // The offset lifts the item by half a crate, 0.575 m, so that the crate rests on the track;
    // `depth` shifts it sideways. Heading turns the offset the way the track runs.
    LevelTrigger& item =
        site.AddTrigger(distance, {.triggerType = TRIGGERTYPE::Item,
                                   .triggerBy = TRIGGERBY::Other,
                                   .explosionRadius = kBlastRadius,
                                   .explosionForce = kBlastForce,
                                   .postionOffset = site.track->Heading(distance) * Vec3(0, kCharge / 2, depth)});
    SceneObject& crate = item.go->AddChild("TNT");
    crate.SetRotation(site.track->Tilted(distance));
    // The crate's origin is sunk 2 m along its own up axis, and the model and the collider are
    // raised by the same 2 m, so the crate looks and collides in its place while the explosive
    // sits below it. Change one and the others must follow.
    crate.SetPosition(crate.Position() - crate.Up() * kBlastDepth);
    AddModel(crate, "Model", MeshOf<ModelCharge>(), kUp * kBlastDepth);
    auto& explosive = crate.Add<Explosive>();
    explosive.tntEffect = Effects::Explosion();
    item.TNTChange();

    // The action may be called more than once, by a cue and then by a collision; when the
    // explosive is gone it returns before the shake as well.
    const Action explode = [explosive = Ref(explosive)] {
        if (!explosive) return;
        explosive->Explode();
        ShakeCamera(0.3f);
    };
    if (!solid) return explode;
    crate.Add<BoxCollider>(Vec3(kCharge), kUp * kBlastDepth);
    // In this order: once the rider has crashed, collisions no longer raise events.
    crate.Add<OnCollision>().collisionObjects = {
        {.onCollision = explode,
         .checkType = CHECKCOLLIDE::Layer,
         .collideLayer = LayerMask::Of({Layers::kMotorcycle, Layers::kRagdoll})}};
    crate.Add<OnKill>();
    return explode;
}

/// One charge of a chain. It goes off once: when the fuse reaches it, or sooner, at the heels of a faster bike.
class Link : public Component {
public:
    Action explode;
    Ref<SceneObject> fire;  ///< a dead zone, on only during the blast

    void Light(float seconds) { Start(Burn(seconds)); }

private:
    Routine Burn(float seconds) {
        co_await Seconds(seconds);
        // Tested after the wait, not before: the fuse and the trigger past the charge start a
        // routine each, the one that wakes first sets spent_ and carries on, and the other finds
        // it set and ends without a second blast.
        if (std::exchange(spent_, true)) co_return;
        explode();
        fire->SetActive(true);
        co_await Seconds(kFireSeconds);
        fire->SetActive(false);
    }

    bool spent_ = false;
};

// The plane's nose points along its x axis.

/// Where the fuselage breaks: a sooty hole in a ring of torn skin, which points along x times `side`.
void ModelTear(MeshBuilder& m, float x, float side) {
    m.Use(kRubber).Disc({x + 0.02f * side, 0, 0}, kRight * side, 0.76f, 10);
    // Two rings of five shards. Neighbours in a ring are 72 degrees apart, and the rings are
    // turned by 0.55 * 144 = 79.2 and 0.3 * 144 = 43.2 degrees. That is 36 apart, so the short
    // shards stand midway between the long ones.
    for (const float length : {0.55f, 0.3f}) {
        m.Use(length > 0.5f ? kPlaneBody.Shade(0.7f) : kDarkSteel).At({.euler = {length * 144, 0, 0}}, [&] {
            m.Around(Axis::X, 5, [&] { m.Cone({x, 0.6f, 0}, {x + length * side, 0.62f, 0}, 0.19f, 0, 3); });
        });
    }
}

/// About its middle, with the root towards −z.
void ModelWing(MeshBuilder& m) {
    const auto rib = [](float z, float chord) { return Ring({0, 0, z}, kRight * chord, kUp * chord * 0.17f, 6); };
    // Six ribs make five bands, from the root outwards, so this array holds one paint fewer than
    // there are ribs below; a rib added without a paint would read past its end.
    const Paint bands[] = {kDarkSteel, kPlaneBody, kDanger, kPlaneBody, kDanger};
    m.Loft({rib(-2.6f, 0.9f), rib(-2.3f, 1), rib(0.8f, 0.78f), rib(1.2f, 0.74f), rib(1.7f, 0.7f), rib(2.6f, 0.4f)},
           [&](int band, int) { return bands[band]; });
    m.Use(kDarkSteel).Beam({0.2f, 0, -1.4f}, {0.5f, -0.95f, -1.4f}, {0.12f, 0.16f});
    m.Use(kRubber).Cylinder({0.5f, -1, -1.55f}, {0.5f, -1, -1.25f}, 0.36f, 8);
}

void ModelTail(MeshBuilder& m) {
    const auto frame = [](float x, float radius) {
        return Ring({x, 0.1f * (1.4f - x), 0}, kForward * radius, kUp * radius, 10);
    };
    m.Smooth().Loft({frame(1.4f, 0.78f), frame(0.7f, 0.66f), frame(0.3f, 0.58f), frame(-1.8f, 0.18f)},
                    [](int band, int) { return band == 1 ? kDanger : kPlaneBody; });
    m.Flat().Use(kDanger).Extrude({{-0.2f, 0.3f}, {-1.1f, 1.9f}, {-1.5f, 2.1f}, {-1.9f, 1.9f}, {-1.8f, 0.3f}}, Axis::Z,
                                  -0.07f, 0.07f);
    m.Extrude({{-0.6f, 0}, {-1.2f, 1.8f}, {-1.7f, 1.8f}, {-1.7f, -1.8f}, {-1.2f, -1.8f}}, Axis::Y, 0.3f, 0.42f);
    m.Mirrored(Axis::Z, [&] { m.Use(kPlaneBody).Disc({-1.3f, 1.3f, 0.11f}, kForward, 0.33f, 8); });
    ModelTear(m, 1.4f, 1);
}

void ModelNose(MeshBuilder& m) {
    m.Smooth().Use(kPlaneBody).Lathe(Vec3(0), kRight, {{0.78f, -1.5f}, {0.95f, 0}, {0.85f, 1.4f}}, 10);
    m.Use(kDanger).Lathe(Vec3(0), kRight, {{0.85f, 1.4f}, {0.85f, 2.1f}, {0.62f, 2.4f}}, 10);
    m.Use(kDarkSteel).Disc({2.4f, 0, 0}, kRight, 0.62f, 10);
    m.Use(kGlass).Ellipsoid({0.1f, 0.8f, 0}, {1.1f, 0.55f, 0.52f}, 8).Flat();
    m.Mirrored(Axis::Z, [&] {
        m.Use(kDanger).Beam({-1.2f, 0.1f, 0.78f}, {1.4f, 0.1f, 0.86f}, {0.2f, 0.22f});
        m.Use(kDarkSteel).Row(3, kRight * 0.3f, [&] {
            m.Cylinder({1.2f, -0.3f, 0.7f}, {0.9f, -0.4f, 1.05f}, 0.08f, 4);
        });
    });
    ModelTear(m, -1.5f, -1);
}

void ModelPlane(MeshBuilder& m) {
    m.At({}, [&] { ModelNose(m); });
    // Shifted by -2.9, the tail's break at 1.4 falls on -1.5, where the nose ends. Both halves
    // have a radius of 0.78 there, so the whole plane shows no step.
    m.At({{-2.9f, 0, 0}}, [&] { ModelTail(m); });
    m.Mirrored(Axis::Z, [&] { m.At({{0.3f, -0.1f, 3}, {-6, 0, 0}}, [&] { ModelWing(m); }); });
}

void ModelPropeller(MeshBuilder& m) {
    m.Use(kDarkSteel).Cone(Vec3(0), {0, 0.5f, 0}, 0.25f).Around(Axis::Y, 3, [&] {
        m.Box({0.75f, 0.1f, 0}, {1.5f, 0.05f, 0.24f});
    });
}

// Flame that turns into smoke within a particle's life of 1.7 s: orange at birth, red at 0.2 s,
// dark grey by about 0.5 s, then paler until its alpha reaches 0.
ParticleSettings Smoke(float rate, float speed) {
    return {.loop = true,
            .rate = rate,
            .area = Vec3(0.8f),
            .startLifetime = 1.7f,
            .startSpeed = speed,
            .startSize = 2.3f,
            .spin = 60,
            .sizeOverLife = Curve::Linear({{0, 0.45f}, {1, 1.3f}}),
            .colorOverLife = {{{0, Color::Hex(0xFFC040)},
                               {0.12f, Color::Hex(0xF0501E)},
                               {0.3f, Color::Hex(0x3A3438, 0.8f)},
                               {1, Color::Hex(0x77737A, 0)}}}};
}

/// Debris that tumbles about the rider without touching him.
Template WreckPart(const MeshRef& mesh, Vec3 size, Vec3 velocity, bool burning = false) {
    return {"Wreck", [=](SceneObject& part) {
                part.SetLayer(Layers::kPlane);
                part.SetLocalScale(Vec3(kPlaneScale));
                part.Add<MeshRenderer>(mesh);
                part.Add<BoxCollider>(size);
                if (burning) part.AddChild("Fire").Add<ParticleSystem>(Smoke(9, 1.5f));
                auto& body = part.Add<RigidBody>(3.0f);
                body.After(0, [body = Ref(body), velocity] {
                    body->SetVelocity(velocity);
                    // The spin follows from the throw: the nose, thrown at {7, 5, 0}, turns at {0,
                    // 2, 2.3}.
                    body->SetAngularVelocity({velocity.z, 2, velocity.x / 3});
                });
            }};
}

Vec3 CruisingVelocity() {
    // The thrust is taken as an impulse for one physics step, so dividing it by the step and the
    // mass gives an acceleration. Gravity is subtracted, and dividing by the drag factor gives the
    // velocity at which drag cancels the rest.
    return (PlaneFly::kThrust / (Time::kNormalFixedStep * kPlaneKilograms) - kUp * Physics::kGravity) / kPlaneDrag;
}

PlaneFly& AddPlane(const LevelSite& site, Vec3 crashPoint) {
    const Vec3 velocity = CruisingVelocity();
    // Placed 2.1 s of flight short of the crash point. That holds only if the plane keeps its
    // cruising velocity, so the body's mass and drag below must be the constants that
    // CruisingVelocity uses.
    SceneObject& plane = site.level.itemsSpawn->AddChild("Plane", crashPoint - velocity * kPlaneSeconds);
    plane.SetActive(false);
    plane.SetLayer(Layers::kHazard);
    plane.SetEuler({-14, 0, Degrees(std::atan2(velocity.y, velocity.x))});
    plane.SetLocalScale(Vec3(kPlaneScale));
    plane.Add<MeshRenderer>(MeshOf<ModelPlane>());
    plane.Add<SphereCollider>(1.0f);
    plane.AddChild("Smoke", {1, 0.5f, 0}).Add<ParticleSystem>(Smoke(32, 0.5f));
    SceneObject& propeller = AddModel(plane, "Propeller", MeshOf<ModelPropeller>(), {2.4f, 0, 0}).Object();
    propeller.SetLocalEuler({0, 0, -90});
    propeller.Add<Rotor>().rotorSpeed = 1500;
    AddLoop(plane, "Plane", 40);
    auto& body = plane.Add<RigidBody>(kPlaneKilograms);
    body.drag = kPlaneDrag;

    auto& flight = plane.Add<PlaneFly>();
    flight.eplodeEffect = Effects::kExplosion;
    flight.breakPart = {WreckPart(MeshOf<ModelNose>(), {3.6f, 1.6f, 1.6f}, {7, 5, 0}, true),
                        WreckPart(MeshOf<ModelTail>(), {3, 1, 1}, {10, 10, -1}),
                        WreckPart(MeshOf<ModelWing>(), {1.8f, 0.4f, 5}, {13, 9, 1.5f}),
                        WreckPart(MeshOf<ModelWing>(), {1.8f, 0.4f, 5}, {5, 12, -3})};
    return flight;
}

}  // namespace

void Props::Tnt(LevelSite& site, const PropDef& def) {
    const Action explode = AddCharge(site, def.at, 0, true);
    if (def.Has("lead")) site.Cue(def.at, def.Number("lead", {8, 100}), explode);
}

void Props::TntChain(LevelSite& site, const PropDef& def) {
    const int count = def.Count("count", {2, 30}, 6);
    const float spacing = def.Number("spacing", {3, 30}, 7);
    const float speed = def.Number("speed", {4, 30}, 15);
    const float fuse = def.Number("fuse", {0.1f, 5}, 0.4f);
    const Stretch chain{def.at, def.at + (count - 1) * spacing};
    // Asks for a cue 10 km ahead of the last charge. The site cuts that back at a checkpoint, so a
    // result past the first charge means that a checkpoint lies within the chain.
    if (site.CueDistance(chain.to, 1e4f) > chain.from) def.Fail("count", "takes the chain past a checkpoint");

    Binding light;
    for (int i = 0; i < count; ++i) {
        const float distance = def.at + i * spacing;
        auto& link = site.Stand("Fuse", distance).Add<Link>();
        link.explode = AddCharge(site, distance, 2.2f, false);
        link.fire = site.AddDeadZone(distance, site.track->HeightAt(distance) + 1, kFireball);
        link.fire->SetActive(false);
        // The delay grows by the time that something moving at `speed` needs for the spacing: with
        // the defaults the sixth charge is due after 0.4 + 5 * 7 / 15 = 2.7 s.
        light.Add(Bind(link, &Link::Light, fuse + i * spacing / speed));
        site.AddTrigger(distance + kHeels, {.onTrigger = Bind(link, &Link::Light, 0.0f)});
    }
    // Added after the loop, when `light` holds a call for every link, so one trigger at the first
    // charge lights the whole chain.
    site.AddTrigger(def.at, {.onTrigger = light});
    site.framing->chases.push_back({chain.from - 8, chain.to});
}

void Props::Plane(LevelSite& site, const PropDef& def) {
    const Vec3 crashPoint = site.track->Point(def.at, def.piece.LandAt(def.at) + 1.6f, kCrashDepth);
    PlaneFly& plane = AddPlane(site, crashPoint);
    site.ShowEarly(def.at - 8);
    site.verges.push_back({{def.at - 16, def.at + 46}, Verge::Clear});

    SceneObject& ground = site.level.itemsSpawn->AddChild("CrashSite", crashPoint + kRight * 1.5f);
    ground.SetActive(false);
    ground.SetLayer(Layers::kMotorcycleIgnore);
    // It is 30 m tall, so the plane meets it even when it comes in high or low. Its near face is 1
    // m past the crash point, about the radius of the plane's sphere, so they touch at about the
    // time the plane's centre gets there.
    ground.Add<BoxCollider>(Vec3(1, 30, 2)).SetTrigger();
    Binding& impact = ground.Add<OnHitObject>().onTrigger;
    impact.Add(Bind(plane, &PlaneFly::SpawnBreakPart));
    impact.Add([] { ShakeCamera(0.7f); });

    // With the default lead of 58 m and a flight of 2.1 s, a bike at about 28 m/s reaches def.at
    // as the plane comes down; a slower one sees the crash ahead of it.
    site.Cue(def.at, def.Number("lead", {20, 120}, 58), [plane = Ref(plane), ground = Ref(ground)] {
        ground->SetActive(true);
        plane->Object().SetActive(true);
        plane->Object().Get<RigidBody>()->SetVelocity(CruisingVelocity());
    });
}
