#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Joint.h"

/// A joint as the simulation holds it.
struct SimulatedJoint {
    explicit SimulatedJoint(Joint& component);
    ~SimulatedJoint();

    /// Ties or unties the bodies as they come and go, and passes the component's settings on.
    void Refresh();
    void NoteRestPose();
    void Untie();
    bool Holds(const SimulatedBody& body) const { return own_ == &body || connected_ == &body; }

    // What a constraint is made of: the joint's frame within each body.
    btRigidBody& Connected() const;
    btRigidBody& Own() const;
    btTransform frameInConnected, frameInOwn;

private:
    void Tie();

    Joint& owner_;
    SimulatedBody* own_ = nullptr;
    SimulatedBody* connected_ = nullptr;  ///< null for the world
    std::unique_ptr<btTypedConstraint> constraint_;
    /// Of the own body within the connected one. Once it is known, losing that body does not tie it to the world.
    std::optional<btTransform> restPose_;
};
