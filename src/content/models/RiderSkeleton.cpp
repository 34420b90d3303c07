/*
 * Turns a pose, given as a few points, rotations and bend directions, into a place for every bone.
 * The bones are siblings under one parent, so each is worked out in that parent's frame and none
 * carries another; the feet alone hang from the lower legs. `Pose` places the trunk directly and
 * leaves the limbs to `PoseLimb`, which finds the elbow or knee between a limb's two ends.
 */
#include "content/models/RiderSkeleton.h"

using namespace RiderBuild;

namespace {

constexpr float kToesOut = 12;
// Side 0 is the left, at +z. `Pose` unpacks a row by position and the constructor hangs the foot
// on its last entry, so the order counts.
constexpr std::array<Bone, 4> kLimbs[] = {{Bone::UpperArmL, Bone::LowerArmL, Bone::UpperLegL, Bone::LowerLegL},
                                          {Bone::UpperArmR, Bone::LowerArmR, Bone::UpperLegR, Bone::LowerLegR}};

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
    for (const int side : {0, 1})
        feet_[side] = (*this)[kLimbs[side].back()].AddChild("Foot", kUp * (kAnkle - kLowerLeg / 2));
    Pose({});
}

void RiderSkeleton::Pose(const RiderPose& pose) const {
    const auto onTorso = [&](float up, float out) { return pose.pelvis + pose.torso * Vec3(0, up, out); };
    Place((*this)[Bone::Pelvis], pose.pelvis, pose.torso);
    Place((*this)[Bone::Torso], onTorso(kTorso / 2, 0), pose.torso);
    Place((*this)[Bone::Head], onTorso(kTorso, 0) + pose.head * kUp * kHeadRadius, pose.head);

    const float shoulder = kTorso - kShoulderDrop;
    for (const int side : {0, 1}) {
        const Vec3 mirror{1, 1, side == 0 ? 1 : -1};
        const auto [upperArm, lowerArm, upperLeg, lowerLeg] = kLimbs[side];
        PoseLimb(upperArm, lowerArm, onTorso(shoulder, kShoulderOut * mirror.z), pose.hands[side],
                 pose.elbows * mirror);
        PoseLimb(upperLeg, lowerLeg, onTorso(0, kHipOut * mirror.z), pose.feet[side] + kUp * kAnkle,
                 pose.knees * mirror);
        // Undoing the lower leg's rotation keeps the foot level however the leg leans, so
        // `PoseLimb` must have run for this leg first.
        Foot(side).SetLocalRotation(glm::conjugate((*this)[lowerLeg].LocalRotation()) *
                                    AngleAxis(-kToesOut * mirror.z, kUp));
    }
}

/// An arm reaches `target` with its fist, and a leg with its ankle.
void RiderSkeleton::PoseLimb(Bone upper, Bone lower, Vec3 root, Vec3 target, Vec3 bend) const {
    const bool isLeg = upper == Bone::UpperLegL || upper == Bone::UpperLegR;
    const float a = LengthOf(upper), b = LengthOf(lower) - (isLeg ? kAnkle : 0);
    // `target` must differ from `root`, and `bend` must not run along the limb, or there is no
    // direction to normalize.
    const Vec3 along = glm::normalize(target - root);
    const Vec3 across = glm::normalize(glm::cross(along, bend));
    // A target out of reach leaves the limb straight and short of it.
    const float reach = std::clamp(glm::distance(root, target), std::abs(a - b) + 0.01f, a + b);
    // By the law of cosines: with `a` and `b` 0.4 and a reach of 0.64, the joint lies 0.32 along
    // the line and 0.24 aside.
    const float toJoint = (a * a - b * b + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(0.0f, a * a - toJoint * toJoint));
    const Vec3 joint = root + along * toJoint + glm::cross(across, along) * aside;
    // Carries a leg's bone on past the ankle to the sole; for an arm the factor is 1.
    const Vec3 end = joint + (root + along * reach - joint) * (LengthOf(lower) / b);
    const Vec3 hinge = isLeg ? across : -across;  // a knee points to the front, an elbow to the back
    Span((*this)[upper], root, joint, hinge);
    Span((*this)[lower], joint, end, hinge);
}
