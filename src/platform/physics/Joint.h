#pragma once

#include <memory>

#include "platform/physics/Body.h"

class btTypedConstraint;
struct SimulatedJoint;

/// Ties the body of its object to another, as the two stand when it is enabled or, if it has no connected body by then,
/// at its first step. The fields of this class are read once; those of the kinds below may change at any time.
/// Destroying it sets the bodies free.
class Joint : public Component {
public:
    ~Joint() override;

    /// Left empty, the body is tied to the world.
    Ref<RigidBody> connectedBody;
    /// The joint's origin and its x and y axes, in the body's own space.
    Vec3 anchor{0};
    Vec3 axis = kRight;
    Vec3 secondaryAxis = kUp;
    bool bodiesCollide = false;

protected:
    Joint();

private:
    friend struct SimulatedJoint;
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(const SimulatedJoint& ends) const = 0;
    virtual void Configure(btTypedConstraint& constraint) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<SimulatedJoint> simulated_;
};

/// Pulls towards a target. Per metre for a linear motion, per radian for an angular one.
struct JointDrive {
    float spring = 0;
    float damper = 0;
};

/// Turns about `axis` only. Angles are degrees from the pose at which it was tied.
class HingeJoint : public Joint {
public:
    struct Limits {
        float min = 0, max = 0;
    };

    bool useSpring = false;
    JointDrive spring;
    float targetAngle = 0;
    bool useLimits = false;
    Limits limits;

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(const SimulatedJoint& ends) const override;
    void Configure(btTypedConstraint& constraint) const override;
};

enum class JointMotion { Locked, Limited, Free };

/// Each motion along and about the joint's axes is locked, limited or free.
class ConfigurableJoint : public Joint {
public:
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Locked;
    JointMotion angularYMotion = JointMotion::Locked;  ///< never beyond a quarter turn
    JointMotion angularZMotion = JointMotion::Locked;
    float linearLimit = 0;   ///< metres either way
    float angularLimit = 0;  ///< degrees either way

    JointDrive xDrive, yDrive, zDrive;
    /// Where the drives pull the body, along the joint's axes.
    Vec3 targetPosition{0};

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(const SimulatedJoint& ends) const override;
    void Configure(btTypedConstraint& constraint) const override;
};

/// A ball and socket, for a limb that lies along `axis`. Limits are degrees either way.
class LimbJoint : public Joint {
public:
    float twistLimit = 20;
    float swingYLimit = 45;  ///< about the joint's y axis
    float swingZLimit = 45;

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(const SimulatedJoint& ends) const override;
    void Configure(btTypedConstraint& constraint) const override;
};
