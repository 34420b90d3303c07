#include "content/bikes/Bikes.h"

#include "content/bikes/BikeEffects.h"
#include "content/bikes/RiderRig.h"
#include "content/models/BikeModel.h"
#include "gameplay/BikeController.h"
#include "gameplay/CheckCrash.h"
#include "gameplay/CreateBike.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/scene/Assets.h"

namespace {

/// The step that the rig is tuned for, in seconds.
constexpr float kStep = 0.02f;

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
/// The body's spin is taken away every frame, so the more inertia it has, the sooner a turn starts and stops, and the
/// more torque a flip needs. At this much, a lean on the ground lifts a wheel gently.
constexpr float kBodyInertia = 0.32f;
constexpr float kPartInertia = 0.05f;
constexpr float kFrontWheelInertia = 0.012f;

constexpr JointDrive kSwingArm{.spring = 330, .damper = 26};
constexpr JointDrive kFork{.spring = 650, .damper = 45};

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
    const float wheelInertia = row.tuning.pull * kStep * radius * radius;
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
    body.maxAngularVelocity = tuning.flipRate;
    bike.wheelieStrength = tuning.flipRate * kBodyInertia / kStep / Motorbike::kLeanMultiplier;

    BoxCollider& frame = *body.Object().Get<BoxCollider>();
    frame.SetSize({0.9f, 0.45f, 0.4f});
    frame.SetCenter({0, 0.12f, 0});
    frame.material.friction = 0.2f;
    body.Object().Add<CheckCrash>();  // a bike that is stuck on its belly counts as crashed
}

void TuneSuspension(BikeController& bike, const BikeTuning& tuning) {
    SetWeight(*bike.rearFork, kRearForkMass);
    SetWeight(*bike.frontFork, kFrontForkMass);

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

BikeController& MakeRig(SceneObject& root, const BikeParts& parts, const BikeTuning& tuning) {
    CreateBike& builder = root.Add<CreateBike>();
    builder.body = parts.body;
    builder.frontFork = parts.frontFork;
    builder.rearFork = parts.rearFork;
    builder.frontWheel = parts.frontWheel;
    builder.rearWheel = parts.rearWheel;
    builder.rearWheelMaterial = builder.frontWheelMaterial = {.friction = tuning.grip};
    builder.MakeBike();
    parts.rearWheel.Add<CheckCrash>().crashType = CRASHTYPE::Finish;  // for whoever arrives backwards
    return *root.Get<BikeController>();
}

void BuildBike(SceneObject& root, const BikeDef& row) {
    const BikeParts parts = AddBikeParts(root, row);
    BikeController& bike = MakeRig(root, parts, row.tuning);
    TuneBody(bike, row.tuning);
    TuneEngine(bike, row);
    TuneSuspension(bike, row.tuning);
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
