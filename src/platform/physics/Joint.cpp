/*
 * Builds a Bullet constraint for each kind of joint and keeps its settings up to date.
 * MakeConstraint creates it between the two frames that SimulatedJoint holds, the connected body
 * first, and Configure then writes the component's current limits and drives into it. Configure
 * stores plain settings, so it can be repeated on the same constraint after a field has changed.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/internal/SimulatedJoint.h"

namespace {

/// Its motions are numbered 0 to 2 along the axes and 3 to 5 about them. Angles count the other way round from ours.
using SixMotions = btGeneric6DofSpring2Constraint;
constexpr int kAboutZ = 5;

// A lower bound above the upper one, here 1 and -1, is how Bullet marks a motion as free. Locked
// is a range of zero width, so Limited with a limit of 0 locks too.
void SetMotion(SixMotions& joint, int index, JointMotion motion, float limit) {
    if (motion == JointMotion::Free) return joint.setLimit(index, 1, -1);
    const float reach = motion == JointMotion::Limited ? limit : 0;
    joint.setLimit(index, -reach, reach);
}

// A damper alone also switches the spring on, because Bullet applies damping as part of the
// spring.
void SetDrive(SixMotions& joint, int index, const JointDrive& drive, float target) {
    joint.enableSpring(index, drive.spring > 0 || drive.damper > 0);
    joint.setStiffness(index, drive.spring);
    joint.setDamping(index, drive.damper);
    joint.setEquilibriumPoint(index, target);
}

}  // namespace

Joint::Joint() : simulated_(std::make_unique<SimulatedJoint>(*this)) {}

Joint::~Joint() = default;

void Joint::OnEnable() {
    simulated_->NoteRestPose();
}

void Joint::OnDisable() {
    simulated_->Untie();
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(const SimulatedJoint& ends) const {
    // A quarter turn about y carries z onto x, the hinge's axis. Both frames get the same turn, so
    // the rest pose stays at angle zero.
    const btTransform zAlongX(btQuaternion({0, 1, 0}, SIMD_HALF_PI));  // only about z can it go all the way round
    auto hinge = std::make_unique<SixMotions>(ends.Connected(), ends.Own(), ends.frameInConnected * zAlongX,
                                              ends.frameInOwn * zAlongX);
    for (int motion = 0; motion < kAboutZ; ++motion) SetMotion(*hinge, motion, JointMotion::Locked, 0);
    return hinge;
}

void HingeJoint::Configure(btTypedConstraint& constraint) const {
    auto& hinge = static_cast<SixMotions&>(constraint);
    SetMotion(hinge, kAboutZ, JointMotion::Free, 0);
    // The opposite sense of angles negates the limits and swaps them: -30 to 90 degrees becomes
    // -90 to 30.
    if (useLimits) hinge.setLimit(kAboutZ, -Radians(limits.max), -Radians(limits.min));
    SetDrive(hinge, kAboutZ, useSpring ? spring : JointDrive{}, -Radians(targetAngle));
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::MakeConstraint(const SimulatedJoint& ends) const {
    return std::make_unique<SixMotions>(ends.Connected(), ends.Own(), ends.frameInConnected, ends.frameInOwn);
}

void ConfigurableJoint::Configure(btTypedConstraint& constraint) const {
    auto& joint = static_cast<SixMotions&>(constraint);
    const JointMotion linear[] = {xMotion, yMotion, zMotion};
    const JointMotion angular[] = {angularXMotion, angularYMotion, angularZMotion};
    const JointDrive drives[] = {xDrive, yDrive, zDrive};
    for (int i = 0; i < 3; ++i) {
        SetMotion(joint, i, linear[i], linearLimit);
        // This range is symmetric, so it needs no change of sign.
        SetMotion(joint, i + 3, angular[i], Radians(angularLimit));
        SetDrive(joint, i, linear[i] == JointMotion::Locked ? JointDrive{} : drives[i], targetPosition[i]);
    }
}

std::unique_ptr<btTypedConstraint> LimbJoint::MakeConstraint(const SimulatedJoint& ends) const {
    return std::make_unique<btConeTwistConstraint>(ends.Connected(), ends.Own(), ends.frameInConnected,
                                                   ends.frameInOwn);
}

void LimbJoint::Configure(btTypedConstraint& constraint) const {
    static_cast<btConeTwistConstraint&>(constraint)
        .setLimit(Radians(swingZLimit), Radians(swingYLimit), Radians(twistLimit));
}
