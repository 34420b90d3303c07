#include "content/models/RiderSkeleton.h"

using namespace RiderBuild;

namespace {

void Place(SceneObject& bone, Vec3 position, Quat rotation) {
    bone.SetLocalPosition(position);
    bone.SetLocalRotation(rotation);
}

/// Hangs a bone from `top` to `bottom`, with its z axis along `across`.
void Span(SceneObject& bone, Vec3 top, Vec3 bottom, Vec3 across) {
    Place(bone, (top + bottom) / 2.0f, LookRotation(across, glm::normalize(top - bottom)));
}

}  // namespace

float RiderBuild::LengthOf(Bone bone) {
    constexpr float kLengths[] = {0,         kTorso,    2 * kHeadRadius, kUpperArm, kLowerArm, kUpperArm,
                                  kLowerArm, kUpperLeg, kLowerLeg,       kUpperLeg, kLowerLeg};
    return kLengths[static_cast<int>(bone)];
}

RiderSkeleton::RiderSkeleton(SceneObject& parent) {
    for (const std::string_view name : NamesOf(Bone{})) bones_.push_back(parent.AddChild(std::string(name)));
    Pose({});
}

void RiderSkeleton::Pose(const RiderPose& pose) const {
    const auto onTorso = [&](float up, float out) { return pose.pelvis + pose.torso * Vec3(0, up, out); };
    Place((*this)[Bone::Pelvis], pose.pelvis, pose.torso);
    Place((*this)[Bone::Torso], onTorso(kTorso / 2, 0), pose.torso);
    Place((*this)[Bone::Head], onTorso(kTorso, 0) + pose.head * kUp * kHeadRadius, pose.head);

    const Vec3 mirror{1, 1, -1};
    const float shoulder = kTorso - kShoulderDrop;
    PoseLimb(Bone::UpperArmL, Bone::LowerArmL, onTorso(shoulder, kShoulderOut), pose.hands[0], pose.elbows, -1);
    PoseLimb(Bone::UpperArmR, Bone::LowerArmR, onTorso(shoulder, -kShoulderOut), pose.hands[1], pose.elbows * mirror, -1);
    PoseLimb(Bone::UpperLegL, Bone::LowerLegL, onTorso(0, kHipOut), pose.feet[0], pose.knees, 1);
    PoseLimb(Bone::UpperLegR, Bone::LowerLegR, onTorso(0, -kHipOut), pose.feet[1], pose.knees * mirror, 1);
}

/// `bendSide` is 1 for a limb that bends towards its own front, as a knee does, and −1 for an elbow.
void RiderSkeleton::PoseLimb(Bone upper, Bone lower, Vec3 root, Vec3 target, Vec3 bend, float bendSide) const {
    const float a = LengthOf(upper), b = LengthOf(lower);
    const Vec3 along = glm::normalize(target - root);
    const Vec3 across = glm::normalize(glm::cross(along, bend));
    const float reach = std::clamp(glm::distance(root, target), std::abs(a - b) + 0.01f, a + b);
    const float toJoint = (a * a - b * b + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(0.0f, a * a - toJoint * toJoint));
    const Vec3 joint = root + along * toJoint + glm::cross(across, along) * aside;
    Span((*this)[upper], root, joint, across * bendSide);
    Span((*this)[lower], joint, root + along * reach, across * bendSide);
}
