#pragma once

#include <memory>
#include <optional>

#include "platform/scene/SceneObject.h"

struct SimulatedBody;

/// Motions that a body is denied: along the world's axes, and about its own.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Lets the simulation move its object, whose origin is the centre of mass. It is made of the colliders on the object
/// and below it, down to the next body.
///
/// During fixed steps the object stands at the simulated pose; for the rest of the frame, between the last two.
/// Setting the object's pose puts a dynamic body there at once. A kinematic body goes where its object is taken, by
/// whatever means, and carries what rests on it.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1, bool kinematic = false);
    ~RigidBody() override;

    /// Each step keeps max(0, 1 − drag × step) of the velocity. Either may be infinite.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians a second, enforced as each step begins.
    float maxAngularVelocity = 7;
    bool useGravity = true;
    /// A body at rest sleeps, and costs next to nothing, until something touches or pushes it.
    bool canSleep = true;
    /// For props that are placed at rest.
    bool startAsleep = false;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    void SetConstraints(Freeze constraints);
    /// In place of the inertia of its colliders: the moments, in kg·m², about its own axes turned by `rotation`.
    /// Of a turned tensor only the moments about the unturned axes are kept.
    void SetInertia(Vec3 moments, Quat rotation = kNoRotation);

    /// The simulated pose.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Takes a kinematic body there during the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // World directions. A force acts over the next step; an impulse changes the velocity at once.

    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    /// A force away from `centre`, which fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius);

    bool IsSleeping() const;

    /// For the simulation.
    SimulatedBody& Simulated() const { return *simulated_; }

private:
    friend struct SimulatedBody;
    void OnEnable() override;
    void OnDisable() override;

    float mass_;
    bool kinematic_;
    Freeze constraints_ = Freeze::None;
    std::optional<Vec3> inertia_;
    std::unique_ptr<SimulatedBody> simulated_;
};
