#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Body.h"
#include "platform/physics/internal/SimulatedCollider.h"

/// A body as the simulation holds it, and the traffic of poses between it and its scene object.
struct SimulatedBody {
    explicit SimulatedBody(RigidBody& component);
    ~SimulatedBody();

    // Keeping up with the component.

    /// Notices that it has been switched on or off. True if so.
    bool RefreshPresence();
    /// Returns it to Bullet's world after its parts or its kind have changed.
    void RefreshShape();
    void AddPart(SimulatedCollider& part);
    void RemovePart(const SimulatedCollider& part);
    void ChangeKind();
    void ApplyMass();

    // Poses.

    /// Takes over a pose that the game has given the object.
    void TakeObjectPose();
    /// The same for a pose given during a frame of that many seconds: a kinematic body is expected to keep going.
    void TakeFramePose(float seconds);
    /// Puts the object that share of the way through the last step.
    void ShowPose(float fraction);
    BodyPose Pose() const;
    /// Where a kinematic body is to be after the next step.
    BodyPose& OrderedPose();

    // One step.

    /// `lead` is how far the step's end lies beyond the last frame, in seconds.
    void BeginStep(float step, float lead);
    /// Carries a kinematic body that share of the way through the step.
    void Glide(float fraction);
    void EndStep();

    bool IsPresent() const { return present_; }
    bool IsAwake() const { return present_ && rigid.isActive(); }
    bool IsDynamic() const { return !owner.IsKinematic(); }
    int Depth() const;

    RigidBody& owner;
    btRigidBody rigid;
    ColliderList parts;
    Vec3 velocityBefore{0};  ///< as the last step began

private:
    void Withdraw();
    void PlaceAt(const BodyPose& pose);
    bool ObjectHasMoved() const { return owner.Object().PoseVersion() != poseVersion_; }
    void BeginDynamicStep(float step);
    void BeginKinematicStep(float step, float lead);

    btEmptyShape noShape_;
    std::unique_ptr<btCompoundShape> compound_;
    BodyPose previous_, current_;   ///< before and after the last step
    BodyPose goal_;                 ///< of a kinematic body
    Vec3 drift_{0}, driftSpin_{0};  ///< how frames have lately been moving a kinematic body, per second
    std::uint32_t poseVersion_ = 0;
    bool present_ = false;
    bool inWorld_ = false;
    bool ordered_ = false;    ///< a kinematic body whose object follows the simulation, not the other way round
    bool unsettled_ = false;  ///< the object does not stand at `current_`
};
