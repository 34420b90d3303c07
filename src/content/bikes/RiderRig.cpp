#include "content/bikes/RiderRig.h"

#include "content/models/RiderModel.h"
#include "gameplay/BikeController.h"
#include "gameplay/CheckCrash.h"
#include "gameplay/TagsAndLayers.h"

using namespace RiderBuild;

namespace {

constexpr float kMass = 0.4f;  ///< while riding: any more, this high up, spoils the handling
constexpr JointDrive kHipsDrive{.spring = 320, .damper = 20};
constexpr float kAboveSeat = 0.2f;  ///< of the hips, half standing
constexpr float kPelvisRadius = 0.14f;
constexpr float kHelmetRadius = 0.24f;
constexpr float kFatalContact = 0.03f;  ///< seconds: two steps, so that a graze is forgiven
constexpr float kCrouch = 28;           ///< degrees that the back leans forward, at least
constexpr float kCrouchPerMetre = 70;   ///< more, as the hips move forward
constexpr float kGlance = 20;  ///< degrees towards the camera, which trails and would otherwise never see a face
constexpr float kArmReach = 0.6f;

/// The joint's y is up and its z forward. Leaning left lifts the nose, so the rider hangs back.
const LeanData kLeanPoses{.leanBackwardTargetPosition{0, 0.08f, 0.22f},
                          .leanForwardTargetPosition{0, 0.05f, -0.24f},
                          .leanNormalTargetPosition{0, 0, 0}};

/// How a bone hangs from another once the rider is limp. Degrees count from the riding pose.
struct Limb {
    Bone bone, parent;
    float radius;
    float bend, spread;
};
constexpr Limb kLimbs[] = {
    {Bone::Torso, Bone::Pelvis, 0.18f, 30, 20},     {Bone::Head, Bone::Torso, kHeadRadius, 30, 20},
    {Bone::UpperArmL, Bone::Torso, 0.08f, 100, 60}, {Bone::LowerArmL, Bone::UpperArmL, 0.08f, 55, 10},
    {Bone::UpperArmR, Bone::Torso, 0.08f, 100, 60}, {Bone::LowerArmR, Bone::UpperArmR, 0.08f, 55, 10},
    {Bone::UpperLegL, Bone::Pelvis, 0.1f, 65, 30},  {Bone::LowerLegL, Bone::UpperLegL, 0.1f, 60, 10},
    {Bone::UpperLegR, Bone::Pelvis, 0.1f, 65, 30},  {Bone::LowerLegR, Bone::UpperLegR, 0.1f, 60, 10},
};
constexpr float kLimbInertia = 0.04f;  ///< more than a limb's own, which keeps the joints calm
constexpr float kLimbDrag = 0.3f;
constexpr float kLimbAngularDrag = 2;
constexpr float kThrowUp = 2.5f;  ///< m/s off the seat

Vec3 RestingHips(const BikeGeometry& geometry) {
    return geometry.seat + kUp * kAboveSeat;
}

/// Degrees that the back must lean forward for the hands to reach a grip that lies at `toGrip` from the hips.
float CrouchToReach(Vec2 toGrip) {
    const float back = kTorso - kShoulderDrop, distance = glm::length(toGrip);
    const float cosine = (back * back + distance * distance - kArmReach * kArmReach) / (2 * back * distance);
    return Degrees(std::atan2(toGrip.x, toGrip.y) - std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

void Loosen(RigidBody& body, Vec3 velocity) {
    body.SetInertia(Vec3(kLimbInertia));
    body.drag = kLimbDrag;
    body.angularDrag = kLimbAngularDrag;
    body.maxAngularVelocity = 20;
    body.canSleep = true;
    body.SetVelocity(velocity);
}

}  // namespace

void RiderRig::Mount(BikeController& bike, const BikeGeometry& geometry, const RiderDef& rider) {
    SceneObject& model = bike.Object().AddChild(rider.name);
    model.SetLayer(Layers::kRagdoll);
    SceneObject& hips = model.AddChild("Hips", RestingHips(geometry));
    RigidBody& body = hips.Add<RigidBody>(kMass);
    body.SetInertia(Vec3(kLimbInertia));
    body.canSleep = false;

    ConfigurableJoint& joint = hips.Add<ConfigurableJoint>();
    joint.connectedBody = bike.body;
    joint.axis = -kForward;
    joint.yMotion = joint.zMotion = JointMotion::Limited;
    joint.linearLimit = BikeController::kHipsTravel;
    joint.yDrive = joint.zDrive = kHipsDrive;

    RiderRig& rig = hips.Add<RiderRig>();
    rig.bike_ = bike;
    rig.geometry_ = geometry;
    rig.skeleton_ = RiderSkeleton(hips);
    rig.AddSensors();

    bike.character.push_back(model);
    bike.hipCharacter.push_back(joint);
    bike.allLeanData.push_back(kLeanPoses);
    bike.playerSkinMesh.push_back(DressRider(model, rider, rig.skeleton_));
}

void RiderRig::AddSensors() {
    SceneObject& hips = Object();
    hips.Add<SphereCollider>(kPelvisRadius);
    sensors_ = hips.AddChild("Sensors");
    sensors_->SetLocalEuler({0, 0, -kCrouch});
    sensors_->Add<SphereCollider>(kHeadRadius, kUp * kTorso / 2.0f);
    sensors_->Add<SphereCollider>(kHelmetRadius, kUp * (kTorso + kHelmetRadius));

    CheckCrash& crash = hips.Add<CheckCrash>();
    crash.isBody = true;
    crash.timeToKill = kFatalContact;
    hips.Add<CheckCrashBody>();
}

/// After the run's first crash rider and bike collide, which must not upset a rider who is still in the saddle.
void RiderRig::OnStart() {
    for (const Ref<Collider>& own : Object().GetAllInChildren<Collider>()) {
        for (const Ref<RigidBody>& part : {bike_->frontWheel, bike_->rearWheel, bike_->frontFork}) {
            Physics::IgnoreCollision(*own, *part->Object().Get<Collider>());
        }
    }
}

void RiderRig::OnFixedUpdate() {
    if (bike_->crashed) {
        GoLimp();
        SetEnabled(false);
    } else {
        velocityInSaddle_ = Object().Get<RigidBody>()->Velocity();
    }
}

void RiderRig::OnLateUpdate() {
    PoseOnBike();
}

void RiderRig::PoseOnBike() {
    const SceneObject& frame = bike_->body->Object();
    const auto fromBike = [&](Vec3 point) { return Object().ToLocal(frame.ToWorld(point - geometry_.centre)); };
    const Vec3 mirror{1, 1, -1};

    // A hard landing takes the hips' body further than a rider could go.
    const Vec3 rest = fromBike(RestingHips(geometry_));
    const Vec3 shift = glm::clamp(-rest, {-0.32f, kPelvisRadius - kAboveSeat - 0.04f, 0}, {0.3f, 0.12f, 0});
    const float sunk = std::max(0.0f, rest.y);

    RiderPose pose{.pelvis = rest + shift,
                   .hands = {fromBike(geometry_.grip), fromBike(geometry_.grip * mirror)},
                   .feet = {fromBike(geometry_.peg), fromBike(geometry_.peg * mirror)},
                   .elbows{-0.4f, -0.2f, 1},
                   .knees{1, 0.3f, 0.5f}};
    const float wanted = kCrouch + kCrouchPerMetre * std::min(0.4f, std::max(0.0f, shift.x) + sunk);
    const float crouch = std::max(wanted, CrouchToReach(Vec2(pose.hands[0] - pose.pelvis)));
    pose.torso = AngleAxis(-crouch, kForward);
    pose.head = AngleAxis(-crouch / 4, kForward) * AngleAxis(kGlance, kUp);
    skeleton_.Pose(pose);
}

void RiderRig::GoLimp() {
    sensors_->SetActive(false);
    if (bike_->hips) bike_->hips->SetEnabled(false);  // it would hold until the end of the frame
    RigidBody& hips = *Object().Get<RigidBody>();
    const Vec3 velocity = velocityInSaddle_ + Object().Up() * kThrowUp;
    const Vec3 pelvis = skeleton_[Bone::Pelvis].LocalPosition();
    for (SceneObject* bone : Object().Children()) bone->SetLocalPosition(bone->LocalPosition() - pelvis);
    Loosen(hips, velocity);

    for (const Limb& limb : kLimbs) {
        SceneObject& bone = skeleton_[limb.bone];
        const float length = LengthOf(limb.bone);
        bone.Add<CapsuleCollider>(limb.radius, length);
        Loosen(bone.Add<RigidBody>(hips.Mass()), velocity);

        LimbJoint& joint = bone.Add<LimbJoint>();
        const bool standsOnParent = limb.bone == Bone::Torso || limb.bone == Bone::Head;
        joint.connectedBody = skeleton_[limb.parent].GetInParent<RigidBody>();
        joint.anchor = kUp * (standsOnParent ? -length : length) / 2.0f;
        joint.axis = kUp;
        joint.secondaryAxis = kRight;
        joint.swingYLimit = limb.spread;
        joint.swingZLimit = limb.bend;
    }
}
