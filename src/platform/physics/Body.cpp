/*
 * Passes a body's settings and pushes on to its Bullet counterpart. Enabling and disabling only
 * mark the simulation as changed; Ready has it catch up before a velocity, force or impulse is
 * applied. Moving splits by kind: a dynamic body is moved through its object, while a kinematic
 * one is given a pose to reach.
 */
#include "platform/physics/Body.h"

#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/Simulation.h"

namespace {

/// The simulated body with its mass and shape up to date, and woken by any `disturbance` but zero.
btRigidBody& Ready(SimulatedBody& body, Vec3 disturbance) {
    Simulation::Get().SyncIfChanged();
    // Setting a velocity of zero every frame therefore does not keep a resting body awake.
    if (disturbance != Vec3(0)) body.rigid.activate();
    return body.rigid;
}

}  // namespace

// `simulated_` is declared last, so the other members already have their values when SimulatedBody
// is handed this body.
RigidBody::RigidBody(float mass, bool kinematic)
    : mass_(mass), kinematic_(kinematic), simulated_(std::make_unique<SimulatedBody>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    Simulation::Get().MarkChanged();
}

void RigidBody::OnDisable() {
    Simulation::Get().MarkChanged();
}

void RigidBody::SetMass(float kilograms) {
    mass_ = kilograms;
    simulated_->ApplyMass();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    simulated_->ChangeKind();
}

void RigidBody::SetConstraints(Freeze constraints) {
    constraints_ = constraints;
    simulated_->ApplyMass();
    // A sleeping body that has just been freed would otherwise hang where it is until something
    // touched it.
    simulated_->rigid.activate();
}

void RigidBody::SetInertia(Vec3 moments, Quat rotation) {
    const Vec3 x = rotation * kRight, y = rotation * kUp, z = rotation * kForward;
    // Squaring the turned axes yields the diagonal of the turned tensor. Moments (1, 2, 3) with a
    // quarter turn about z become (2, 1, 3).
    inertia_ = x * x * moments.x + y * y * moments.y + z * z * moments.z;
    simulated_->ApplyMass();
}

Vec3 RigidBody::Position() const {
    return simulated_->Pose().position;
}

Quat RigidBody::Rotation() const {
    return simulated_->Pose().rotation;
}

void RigidBody::MovePosition(Vec3 position) {
    if (!kinematic_) return Object().SetPosition(position);
    Simulation::Get().SyncIfChanged();
    // Only the position is written here, and only the rotation in MoveRotation, so one order can
    // hold both.
    simulated_->OrderedPose().position = position;
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!kinematic_) return Object().SetRotation(rotation);
    Simulation::Get().SyncIfChanged();
    // Brings a rotation that has drifted from unit length, as long products do, back to it.
    simulated_->OrderedPose().rotation = glm::normalize(rotation);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(simulated_->rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    Ready(*simulated_, velocity).setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(simulated_->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    Ready(*simulated_, velocity).setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force) {
    // Bullet adds up the forces it is given until the step has used them, so several calls
    // combine.
    Ready(*simulated_, force).applyCentralForce(ToBullet(force));
}

void RigidBody::AddImpulse(Vec3 impulse) {
    Ready(*simulated_, impulse).applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    Ready(*simulated_, impulse).applyTorqueImpulse(ToBullet(impulse));
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius) {
    const Vec3 away = Position() - centre;
    const float distance = glm::length(away);
    // Also turns away a radius of zero or less, so the division below is by a positive number.
    if (distance >= radius) return;
    // The force fades linearly: 100 at a distance of 2 within a radius of 5 gives 100 × (1 − 0.4)
    // = 60. At the very centre there is no direction away, so the push goes up.
    AddForce((distance > 0 ? away / distance : kUp) * force * (1 - distance / radius));
}

bool RigidBody::IsSleeping() const {
    return !simulated_->rigid.isActive();
}
