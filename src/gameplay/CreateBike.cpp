/*
 * Builds the rig as a chain of jointed bodies: the forks hang on the body and each wheel hangs on
 * its fork. Every joint looks up the body it connects to, so the parts must be made from the body
 * outwards. The controller comes after all of them because it collects their components.
 */
#include "gameplay/CreateBike.h"

#include "gameplay/BikeController.h"
#include "gameplay/CheckCrash.h"
#include "gameplay/CheckTriggers.h"
#include "gameplay/TagsAndLayers.h"
#include "gameplay/Wheels.h"
#include "platform/audio/Audio.h"

namespace {

// The whole rig weighs 12.5: 4 for the body, 2 + 2 at the rear and 2.25 + 2.25 at the front.
constexpr float kRearMass = 2;       ///< of the fork, and again of the wheel
constexpr float kFrontMass = 2.25f;  ///< likewise
constexpr float kWheelRadius = 0.45f;
constexpr JointDrive kSuspension{.spring = 1500};

/// A body without drag, and its joint to another.
template <class JointKind>
JointKind& Hang(SceneObject& part, float mass, const SceneObject& from) {
    // `from` must already have its own `RigidBody`, or the joint has nothing to connect to.
    part.Add<RigidBody>(mass).angularDrag = 0;
    JointKind& joint = part.Add<JointKind>();
    joint.connectedBody = from.Get<RigidBody>();
    return joint;
}

void MakeWheel(SceneObject& wheel, float mass, PhysicsMaterial material, const SceneObject& fork) {
    wheel.Add<Wheels>();
    wheel.Add<SphereCollider>(kWheelRadius).material = material;
    // Frees only the spin about z; the joint's other motions keep their defaults.
    Hang<ConfigurableJoint>(wheel, mass, fork).angularZMotion = JointMotion::Free;
}

}  // namespace

void CreateBike::MakeBike() {
    // The controller is added after the parts, so finding one means that they have been built.
    if (Object().Find<BikeController>()) return;
    MakeBody();
    MakeRearFork();
    MakeFrontFork();
    MakeWheel(*rearWheel, kRearMass, rearWheelMaterial, *rearFork);
    MakeWheel(*frontWheel, kFrontMass, frontWheelMaterial, *frontFork);
    // A wheel rests on the ground all the time, so it must not use the timed `Normal` check. As
    // `Finish` it reacts only to finish colliders.
    frontWheel->Add<CheckCrash>().crashType = CRASHTYPE::Finish;
    MakeController();
    Object().SetLayer(Layers::kMotorcycle, true);
}

void CreateBike::MakeBody() {
    checkTriggers = body->Add<CheckTriggers>();
    body->Add<BoxCollider>();

    AudioSource& engine = body->Add<AudioSource>();
    engine.loop = true;
    engine.spatialBlend = 1;
    engine.minDistance = 10;
    engine.maxDistance = 30;

    RigidBody& rigid = body->Add<RigidBody>(4.0f);
    rigid.drag = rigid.angularDrag = 0.5f;
    // Leaves z as the only axis to turn about, for pitching and flips. `LevelManager::FreezeBike`
    // restores this same set when it releases a bike, so change both together.
    rigid.SetConstraints(Freeze::RotationX | Freeze::RotationY);
}

void CreateBike::MakeRearFork() {
    HingeJoint& hinge = Hang<HingeJoint>(*rearFork, kRearMass, *body);
    hinge.axis = kForward;
    hinge.useSpring = hinge.useLimits = true;
    hinge.spring = kSuspension;
    hinge.targetAngle = 7.5f;
    hinge.limits = BikeController::kSwingArmLimits;
}

void CreateBike::MakeFrontFork() {
    ConfigurableJoint& slider = Hang<ConfigurableJoint>(*frontFork, kFrontMass, *body);
    slider.yMotion = JointMotion::Limited;
    slider.linearLimit = BikeController::kForkTravel;
    slider.yDrive = kSuspension;
    frontFork->Add<BoxCollider>();
}

void CreateBike::MakeController() {
    BikeController& bike = Object().Add<BikeController>();
    // `MakeBody` made this component before there was a controller; dead zones work only from here
    // on.
    checkTriggers->bikeController = bike;
    bike.body = body->Get<RigidBody>();
    bike.frontFork = frontFork->Get<RigidBody>();
    bike.rearFork = rearFork->Get<RigidBody>();
    bike.frontWheel = frontWheel->Get<RigidBody>();
    bike.rearWheel = rearWheel->Get<RigidBody>();
    bike.frontCheck = frontWheel->Get<Wheels>();
    bike.rearCheck = rearWheel->Get<Wheels>();
    bike.engineAudio = body->Get<AudioSource>();
    bike.speed = 160;
    bike.groundedWeightFactor = 1;
    bike.wheelieStrength = 3.5f;
    bike.accelerationTime = 0.5f;
    bike.leanSpeed = 3;
}
