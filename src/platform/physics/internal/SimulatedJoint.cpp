/*
 * Turns a joint component into a Bullet constraint between its own body and a connected one, or
 * the ground if there is none. Refresh unties it when either body has left the simulation, ties it
 * once they are present and then passes the settings on. The joint's frames are worked out on
 * tying. Between two bodies they rest on a noted relative pose, so tying again restores that
 * arrangement and not the one of the moment.
 */
#include "platform/physics/internal/SimulatedJoint.h"

#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/Simulation.h"

namespace {

btTransform FrameOf(const Joint& joint) {
    const Vec3 x = glm::normalize(joint.axis);
    const bool parallel = glm::length(glm::cross(x, joint.secondaryAxis)) < 1e-3f;
    // A parallel secondary axis would give a zero cross product, so another is made up. For x =
    // (0, 1, 0) it is (1, 0, 0), which gives z = (0, 0, -1) and y = (1, 0, 0). Along the z axis
    // the first term vanishes and kRight takes over.
    const Vec3 z = glm::normalize(glm::cross(x, parallel ? Vec3(x.y, -x.x, 0) + kRight * x.z : joint.secondaryAxis));
    const Vec3 y = glm::cross(z, x);
    return btTransform({x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z},
                       ToBullet(joint.anchor * joint.Object().WorldScale()));
}

}  // namespace

SimulatedJoint::SimulatedJoint(Joint& component) : owner_(component) {
    Simulation::Get().Add(*this);
}

SimulatedJoint::~SimulatedJoint() {
    Untie();
    Simulation::Get().Remove(*this);
}

btRigidBody& SimulatedJoint::Connected() const {
    return connected_ ? connected_->rigid : Simulation::Get().ground;
}

btRigidBody& SimulatedJoint::Own() const {
    return own_->rigid;
}

void SimulatedJoint::Refresh() {
    if (constraint_ && (!own_->IsPresent() || (connected_ && !connected_->IsPresent()))) Untie();
    if (!constraint_ && owner_.IsLive()) Tie();
    if (constraint_) owner_.Configure(*constraint_);
}

void SimulatedJoint::NoteRestPose() {
    if (!owner_.connectedBody) return;
    const btTransform connected = BodyPose::Of(owner_.connectedBody->Object()).Transform();
    restPose_ = connected.inverseTimes(BodyPose::Of(owner_.Object()).Transform());
}

void SimulatedJoint::Tie() {
    const RigidBody* const own = owner_.Object().Find<RigidBody>();
    const RigidBody* const connected = owner_.connectedBody.Get();
    if (!own || !own->Simulated().IsPresent()) return;
    if (connected ? !connected->Simulated().IsPresent() : restPose_.has_value()) return;
    if (!restPose_) NoteRestPose();

    own_ = &own->Simulated();
    connected_ = connected ? &connected->Simulated() : nullptr;
    frameInOwn = FrameOf(owner_);
    // Without a rest pose the joint is to the ground, which stands at the origin, so the body's
    // place in the world serves instead.
    frameInConnected = restPose_.value_or(Own().getWorldTransform()) * frameInOwn;
    constraint_ = owner_.MakeConstraint(*this);
    Simulation::Get().World().addConstraint(constraint_.get(), !owner_.bodiesCollide);
}

void SimulatedJoint::Untie() {
    if (!constraint_) return;
    // Removing a constraint wakes nobody, and a sleeping body would stay hanging where the joint
    // had held it.
    Own().activate();
    Connected().activate();
    Simulation::Get().World().removeConstraint(constraint_.get());
    constraint_.reset();
    own_ = connected_ = nullptr;
}
