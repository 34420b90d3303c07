#include "content/bikes/Bikes.h"

#include "content/bikes/BikeEffects.h"
#include "content/bikes/RiderRig.h"
#include "content/models/BikeModel.h"
#include "gameplay/BikeController.h"
#include "gameplay/CheckCrash.h"
#include "gameplay/CreateBike.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/scene/Assets.h"
#include "platform/time/Time.h"

namespace {

// The controller pushes the body forward with a fixed force, in reverse too, and a boost is a fixed force as well. A
// bike must be this light, in kilograms, for reverse to stop it smartly and for a boost to be felt.
constexpr float kBodyMass = 2.9f;
constexpr float kRearForkMass = 1.35f;
constexpr float kRearWheelMass = 0.85f;
constexpr float kFrontForkMass = 0.4f;
constexpr float kFrontWheelMass = 0.67f;

/// In the air it just cancels the gas's push at top speed.
constexpr float kBodyDrag = 0.5f;
/// Rolling resistance: a coasting bike comes to rest, and a parked one stays there.
constexpr float kFrontWheelDrag = 4;
/// The inertia whose spin is taken away at each step. The more of it, the sooner a turn starts and stops, and the more
/// torque a flip needs. At this much, a lean on the ground lifts a wheel gently.
constexpr float kDampedInertia = 0.32f;
/// The body loses its spin once a frame, not once a step. So it has only a small share of that inertia and the fork
/// has the rest, or a bike on a slow device would turn much more freely.
constexpr float kBodyInertia = 0.06f;
constexpr float kPartInertia = 0.05f;
constexpr float kFrontWheelInertia = 0.012f;

constexpr JointDrive kSwingArm{.spring = 330, .damper = 26};
constexpr JointDrive kFork{.spring = 650, .damper = 45};

/// A point on a fork, which meets the ground before the tyre when the bike stands steeply enough on that wheel.
struct Tip {
    Vec3 fromAxle;  ///< in wheel radii, as is the radius
    float radius, friction;
};
/// Digs in from about 45 degrees, and the bike goes over. It barely clears the tyre, so that a wall meets the tyre
/// first.
const Tip kNose{{0.89f, -0.38f, 0}, 0.08f, 4};
/// The mudguard drags from about 80 degrees, which brings the front wheel down again.
const Tip kTail{{-1, 0.6f, 0}, 0.15f, 1};

void SetWeight(RigidBody& part, float mass, float inertiaAboutAxle = kPartInertia) {
    part.SetMass(mass);
    part.SetInertia({kPartInertia, kPartInertia, inertiaAboutAxle});
    part.canSleep = false;
    part.Object().tag = Tags::kMotorcycle;
}

void TuneEngine(BikeController& bike, const BikeDef& row) {
    const float radius = row.geometry.wheelRadius;
    bike.speed = row.tuning.wheelSpeed;
    bike.accelerationTime = row.tuning.accelerationTime;
    // Each step the gas spins the wheel up to its limit, and the road takes back the spin that it has in excess: so
    // the wheel's inertia is the engine's pull.
    const float wheelInertia = row.tuning.pull * Time::kNormalFixedStep * radius * radius;
    SetWeight(*bike.rearWheel, kRearWheelMass, wheelInertia);
    SetWeight(*bike.frontWheel, kFrontWheelMass, kFrontWheelInertia);
    bike.frontWheel->angularDrag = kFrontWheelDrag;
    for (const Ref<RigidBody>& wheel : {bike.frontWheel, bike.rearWheel}) {
        wheel->Object().Get<SphereCollider>()->SetRadius(radius);
    }
}

void TuneBody(BikeController& bike, const BikeTuning& tuning) {
    RigidBody& body = *bike.body;
    SetWeight(body, kBodyMass);
    body.drag = kBodyDrag;
    body.Object().tag = Tags::kPlayer;
    bike.groundLayer = LayerMask::Of({Layers::kDefault});

    // One step of lean takes the body from no spin to its limit, so a flip is as quick at any frame rate.
    bike.ignoreTensor = true;
    bike.baseTensor = Vec3(kBodyInertia);
    body.maxAngularVelocity = tuning.flipRate * kDampedInertia / kBodyInertia;
    bike.wheelieStrength = tuning.flipRate * kDampedInertia / Time::kNormalFixedStep / Motorbike::kLeanMultiplier;

    BoxCollider& frame = *body.Object().Get<BoxCollider>();
    frame.SetSize({0.9f, 0.45f, 0.4f});
    frame.SetCenter({0, 0.12f, 0});
    frame.material.friction = 0.2f;
    body.Object().Add<CheckCrash>();  // a bike that is stuck on its belly counts as crashed
}

void TuneSuspension(BikeController& bike, const BikeTuning& tuning) {
    SetWeight(*bike.rearFork, kRearForkMass);
    SetWeight(*bike.frontFork, kFrontForkMass, kDampedInertia - kBodyInertia);
    bike.frontFork->angularDrag = Physics::kUnlimited;

    HingeJoint& swingArm = *bike.rearFork->Object().Get<HingeJoint>();
    swingArm.axis = -kForward;  // so that the nearer of its limits stops the wheel short of the seat
    swingArm.spring = {kSwingArm.spring * tuning.suspension, kSwingArm.damper};
    swingArm.targetAngle = -6;

    ConfigurableJoint& fork = *bike.frontFork->Object().Get<ConfigurableJoint>();
    fork.yDrive = {kFork.spring * tuning.suspension, kFork.damper};
    fork.targetPosition.y = -0.03f;
    BoxCollider& legs = *bike.frontFork->Object().Get<BoxCollider>();
    legs.SetSize({0.1f, 0.5f, 0.3f});
    legs.SetCenter({0, 0.5f, 0});
    legs.material.friction = 0.2f;
}

void AddTip(SceneObject& fork, const SceneObject& wheel, const Tip& tip, float wheelRadius) {
    const Vec3 centre = fork.ToLocal(wheel.ToWorld(tip.fromAxle * wheelRadius));
    fork.Add<SphereCollider>(tip.radius * wheelRadius, centre).material.friction = tip.friction;
}

BikeController& MakeRig(SceneObject& root, const BikeParts& parts, const BikeTuning& tuning) {
    CreateBike& builder = root.Add<CreateBike>();
    builder.body = parts.body;
    builder.frontFork = parts.frontFork;
    builder.rearFork = parts.rearFork;
    builder.frontWheel = parts.frontWheel;
    builder.rearWheel = parts.rearWheel;
    builder.rearWheelMaterial = builder.frontWheelMaterial = {.friction = tuning.grip};
    builder.MakeBike();
    parts.rearWheel.Add<CheckCrash>().crashType = CRASHTYPE::Finish;  // for whoever arrives on one wheel
    return *root.Get<BikeController>();
}

void BuildBike(SceneObject& root, const BikeDef& row) {
    const BikeParts parts = AddBikeParts(root, row);
    BikeController& bike = MakeRig(root, parts, row.tuning);
    TuneBody(bike, row.tuning);
    TuneEngine(bike, row);
    TuneSuspension(bike, row.tuning);
    AddTip(parts.frontFork, parts.frontWheel, kNose, row.geometry.wheelRadius);
    AddTip(parts.rearFork, parts.rearWheel, kTail, row.geometry.wheelRadius);
    parts.frontFork.Add<CheckCrash>();                               // a bike that stays on its nose counts as crashed
    parts.rearFork.Add<CheckCrash>().crashType = CRASHTYPE::Finish;  // for whoever arrives backwards
    AddBikeEffects(bike, row.geometry);
    bike.skinMeshs = parts.renderers;
    bike.bikeSkins = BikeSkinMaterials(row);
    for (const RiderDef& rider : RiderCatalog::All()) RiderRig::Mount(bike, row.geometry, rider);
    bike.hips = bike.hipCharacter.front();
}

}  // namespace

void RegisterBikes() {
    for (const Layer passing : {Layers::kRagdoll, Layers::kMotorcycleIgnore, Layers::kPlane}) {
        Physics::IgnoreLayerCollision(passing, Layers::kMotorcycle);
        Physics::IgnoreLayerCollision(passing, Layers::kRagdoll);
    }
    for (const BikeDef& row : BikeCatalog::All()) {
        Assets::Register(row.name, [&row](SceneObject& root) { BuildBike(root, row); });
    }
}
