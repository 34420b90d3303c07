/*
 * Keeps a Bullet rigid body and its scene object in agreement. Changes of parts, kind or presence
 * withdraw the body from the world, and RefreshShape later rebuilds its shape and mass and adds it
 * again. BeginStep sets the velocities for a fixed step, EndStep takes over the outcome, and
 * ShowPose writes a blend of the last two poses to the object. Dynamic bodies follow Bullet, the
 * others follow goal_, which comes from the object or from an ordered pose. The object's pose
 * version tells moves made elsewhere from the body's own writes.
 */
#include "platform/physics/internal/SimulatedBody.h"

#include <LinearMath/btTransformUtil.h>

#include "platform/physics/Physics.h"
#include "platform/physics/internal/Simulation.h"

namespace {

/// About a frozen axis. Bullet's springs cannot take an infinite one.
constexpr float kImmovableInertia = 1e9f;
/// Per kilogram, of a body without colliders.
constexpr float kBareInertia = 0.1f;
/// A kinematic body that would have to go faster, in m/s, has been put elsewhere rather than moved.
constexpr float kJumpSpeed = 150;
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepSpin = 0.3f;

/// 1 for each of three axes that is free, starting at that flag, and 0 for each that is frozen.
Vec3 FreeAxes(Freeze constraints, Freeze first) {
    // Dividing by the first flag shifts its bit to the bottom. With a first flag of 8, constraints
    // of 24 give 3: x and y are frozen, z is free.
    const unsigned bits = static_cast<unsigned>(constraints) / static_cast<unsigned>(first);
    return {!(bits & 1), !(bits & 2), !(bits & 4)};
}

float KeptAfterDrag(float drag, float step) {
    // Drag 2 over a step of 0.02 s keeps 0.96 of the speed. Without the clamp, drag 60 would give
    // -0.2 and reverse the motion.
    return std::max(0.0f, 1 - drag * step);
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& component) : owner(component), rigid(1, nullptr, nullptr) {
    rigid.setCollisionShape(&noShape_);
    rigid.setUserPointer(&parts);
    // BeginDynamicStep applies gravity itself, so that each body can do without it.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    Simulation::Get().Add(*this);
}

SimulatedBody::~SimulatedBody() {
    Simulation::Get().Remove(*this);
    Withdraw();
}

int SimulatedBody::Depth() const {
    int depth = 0;
    for (const SceneObject* above = owner.Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// Returns true only when presence has flipped. The colliders on the object are marked as changed
// because the body they belong to may now be a different one.
bool SimulatedBody::RefreshPresence() {
    const SceneObject& object = owner.Object();
    if (present_ == (owner.IsEnabled() && object.IsActive())) return false;
    present_ = !present_;
    Withdraw();
    object.ForEachComponent([](Component& component) {
        if (const auto* collider = dynamic_cast<Collider*>(&component)) collider->Simulated().MarkChanged();
    });
    PlaceAt(BodyPose::Of(object));
    poseVersion_ = object.PoseVersion();
    rigid.forceActivationState(owner.startAsleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    return true;
}

// Does nothing while the body is in the world, so a change must call Withdraw first to have any
// effect here.
void SimulatedBody::RefreshShape() {
    if (inWorld_ || !present_) return;
    // A lone part at the body's origin serves as the shape directly, without the cost of a
    // compound.
    if (parts.size() == 1 && parts[0]->pose == BodyPose{}) {
        rigid.setCollisionShape(parts[0]->shape.get());
    } else if (!parts.empty()) {
        compound_ = std::make_unique<btCompoundShape>(false);
        for (const SimulatedCollider* part : parts) compound_->addChildShape(part->pose.Transform(), part->shape.get());
        rigid.setCollisionShape(compound_.get());
    }
    // Must follow the choice of shape, from which the inertia is calculated.
    ApplyMass();
    const int group = IsDynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    // Bodies that are not dynamic do not look for each other, as neither could be pushed. A body
    // without parts meets nothing but still moves.
    const int meets = IsDynamic() ? btBroadphaseProxy::AllFilter : ~btBroadphaseProxy::StaticFilter;
    Simulation::Get().World().addRigidBody(&rigid, group, parts.empty() ? 0 : meets);
    inWorld_ = true;
}

// The rigid body is pointed at the empty shape before the compound is freed, so it never holds a
// dangling one.
void SimulatedBody::Withdraw() {
    if (inWorld_) Simulation::Get().World().removeRigidBody(&rigid);
    inWorld_ = false;
    rigid.setCollisionShape(&noShape_);
    compound_.reset();
    Simulation::Get().MarkChanged();
}

void SimulatedBody::AddPart(SimulatedCollider& part) {
    Withdraw();
    parts.push_back(&part);
}

void SimulatedBody::RemovePart(const SimulatedCollider& part) {
    if (std::erase(parts, &part)) Withdraw();
}

void SimulatedBody::ChangeKind() {
    Withdraw();
    // A body that stops being dynamic stays where the simulation left it instead of returning to
    // an old goal.
    goal_ = current_;
    drift_ = driftSpin_ = Vec3(0);
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
}

void SimulatedBody::ApplyMass() {
    const float mass = IsDynamic() ? owner.mass_ : 0;
    // An inertia set on the component wins over the shape's. The fallback serves shapes that are
    // neither convex nor compound: 5 kg gives 0.5 about each axis.
    btVector3 inertia = ToBullet(owner.inertia_.value_or(Vec3(kBareInertia * mass)));
    const btCollisionShape& shape = *rigid.getCollisionShape();
    if (!owner.inertia_ && (shape.isConvex() || shape.isCompound())) shape.calculateLocalInertia(mass, inertia);
    inertia += ToBullet((1.0f - FreeAxes(owner.constraints_, Freeze::RotationX)) * kImmovableInertia);

    rigid.setLinearFactor(ToBullet(FreeAxes(owner.constraints_, Freeze::PositionX)));
    rigid.setMassProps(mass, IsDynamic() ? inertia : btVector3(0, 0, 0));
    rigid.updateInertiaTensor();
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
}

void SimulatedBody::PlaceAt(const BodyPose& pose) {
    // With all three poses equal there is nothing to blend, so the body appears at once in its new
    // place and does not sweep there.
    previous_ = current_ = goal_ = pose;
    rigid.setWorldTransform(pose.Transform());
    rigid.setInterpolationWorldTransform(pose.Transform());
    rigid.updateInertiaTensor();
    if (inWorld_) Simulation::Get().World().updateSingleAabb(&rigid);
}

void SimulatedBody::TakeObjectPose() {
    if (!ObjectHasMoved()) return;
    poseVersion_ = owner.Object().PoseVersion();
    // Moving the object directly cancels an ordered pose that is still pending.
    ordered_ = unsettled_ = false;
    goal_ = BodyPose::Of(owner.Object());
    // A new version with the same pose leaves a dynamic body alone, so it is not woken for
    // nothing.
    if (IsDynamic() && goal_ != current_) {
        PlaceAt(goal_);
        rigid.activate();
    }
}

void SimulatedBody::TakeFramePose(float seconds) {
    // Both are read first because TakeObjectPose overwrites them.
    const BodyPose before = goal_;
    const bool wasOrdered = ordered_;
    TakeObjectPose();
    drift_ = driftSpin_ = Vec3(0);
    if (IsDynamic() || wasOrdered || seconds <= 0 || goal_ == before) return;

    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(before.Transform(), goal_.Transform(), seconds, velocity, spin);
    // 0.1 m in a frame of 0.02 s is a drift of 5 m/s; 4 m would be 200 m/s, which counts as a jump
    // and leaves no drift.
    if (velocity.length() > kJumpSpeed) return PlaceAt(goal_);
    drift_ = FromBullet(velocity);
    driftSpin_ = FromBullet(spin);
}

void SimulatedBody::ShowPose(float fraction) {
    SceneObject& object = owner.Object();
    const bool carriedByParent = ObjectHasMoved();
    if (IsDynamic() || ordered_) {
        const bool moving = previous_ != current_;
        if (!moving && !unsettled_ && !carriedByParent) return;
        const BodyPose shown = previous_.Towards(current_, fraction);
        object.SetPosition(shown.position);
        object.SetRotation(shown.rotation);
        // A pose shown part of the way must be written once more after the body has stopped, or
        // the object would stay short of its end.
        unsettled_ = moving && fraction < 1;
    } else if (carriedByParent && fraction == 1) {
        // A pose between two steps is no goal; the object's place is taken over once the full step
        // is shown.
        goal_ = BodyPose::Of(object);
    }
    // Noted after the writes above, so that they are not mistaken for a move from elsewhere.
    poseVersion_ = object.PoseVersion();
}

// The object's pose counts when it has been moved since the body last looked, or when the
// simulation does not lead the body.
BodyPose SimulatedBody::Pose() const {
    const bool simulated = present_ && !ObjectHasMoved() && (IsDynamic() || ordered_);
    return simulated ? current_ : BodyPose::Of(owner.Object());
}

BodyPose& SimulatedBody::OrderedPose() {
    // Comes first because it may clear ordered_. It also fills goal_ with the latest pose, so a
    // caller that changes just the position keeps the rotation.
    TakeObjectPose();
    ordered_ = true;
    return goal_;
}

void SimulatedBody::BeginStep(float step, float lead) {
    previous_ = current_;
    if (IsDynamic()) {
        BeginDynamicStep(step);
    } else {
        BeginKinematicStep(step, lead);
    }
    // Read after drag and limits but before the step integrates forces or resolves contacts, so it
    // is the speed of approach that contacts report.
    velocityBefore = FromBullet(rigid.getLinearVelocity());
}

void SimulatedBody::BeginDynamicStep(float step) {
    if (!owner.canSleep) rigid.activate();
    if (!rigid.isActive()) return;

    const btMatrix3x3& axes = rigid.getWorldTransform().getBasis();
    const btVector3 freeAxes = ToBullet(FreeAxes(owner.constraints_, Freeze::RotationX));
    // A vector times the matrix goes into the body's own axes, where the frozen ones are zeroed,
    // and the matrix times that goes back to the world.
    btVector3 spin = axes * (rigid.getAngularVelocity() * axes * freeAxes) * KeptAfterDrag(owner.angularDrag, step);
    // Scales the whole vector and so keeps its direction: 20 with a maximum of 7 is multiplied by
    // 0.35.
    if (spin.length() > owner.maxAngularVelocity) spin *= owner.maxAngularVelocity / spin.length();
    rigid.setAngularVelocity(spin);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor() * KeptAfterDrag(owner.drag, step));
    // The force grows with the mass, so all bodies fall with the same acceleration. Sleeping ones
    // have returned above and get none.
    if (owner.useGravity) rigid.applyCentralForce({0, -Physics::kGravity * owner.mass_, 0});
}

void SimulatedBody::BeginKinematicStep(float step, float lead) {
    current_ = goal_;
    if (drift_ != Vec3(0) || driftSpin_ != Vec3(0)) {
        // Frames and steps fall unevenly: aiming at the last frame's pose would move the body in fits and starts.
        btTransform ahead;
        // Continues the last frame's motion for `lead` seconds: 5 m/s over 0.01 s aims 0.05 m past
        // the goal.
        btTransformUtil::integrateTransform(goal_.Transform(), ToBullet(drift_), ToBullet(driftSpin_), lead, ahead);
        current_ = BodyPose::Of(ahead);
    }
    // At a step of 0.02 s the limit is 3 m. PlaceAt makes the two poses equal, so the velocity
    // below is zero and nothing in between is struck; unsettled_ makes ShowPose still write the
    // new place.
    if (glm::distance(previous_.position, current_.position) > kJumpSpeed * step) {
        PlaceAt(goal_);
        unsettled_ = true;
    }

    const bool moving = previous_ != current_;
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (moving) {
        btTransformUtil::calculateVelocityQuaternion(ToBullet(previous_.position), ToBullet(current_.position),
                                                     ToBullet(previous_.rotation), ToBullet(current_.rotation), step,
                                                     velocity, spin);
    }
    // Bullet gets the velocity that covers the distance in one step, so contacts push and carry
    // other bodies accordingly.
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    // A moving body must not doze off between steps. A resting one sleeps, and Glide and EndStep
    // then pass over it.
    rigid.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void SimulatedBody::Glide(float fraction) {
    // Places a kinematic body part of the way through the step; dynamic ones are moved by Bullet.
    if (!IsDynamic() && IsAwake()) rigid.setWorldTransform(previous_.Towards(current_, fraction).Transform());
}

void SimulatedBody::EndStep() {
    if (!IsAwake()) return;
    // Brings a kinematic body exactly to current_ before its bounding box is updated, so queries
    // find it at the end of the step.
    Glide(1);
    if (IsDynamic()) current_ = BodyPose::Of(rigid.getWorldTransform());
    Simulation::Get().World().updateSingleAabb(&rigid);
}
