/*
 * Keeps the simulation's counterpart of one collider component in step with it. Changes only raise
 * a flag; the next Refresh then takes the collider out and puts it back in, while a mere change of
 * pose is followed in place where possible. On entry it becomes a leaf of the trigger tree, a part
 * of its body or a fixed collision object of its own. Its shape exists just as long as it is in
 * the simulation, and IsPresent relies on that.
 */
#include "platform/physics/internal/SimulatedCollider.h"

#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/Simulation.h"

namespace {

constexpr float kScaleTolerance = 1e-3f;  ///< a turning object's scale reads back with some noise
constexpr float kTriggerSlack = 0.25f;    ///< metres that a trigger may move before its tree is touched

}  // namespace

SimulatedCollider::SimulatedCollider(Collider& component) : owner(component), id(Simulation::Get().NewColliderId()) {
    Simulation::Get().Add(*this);
}

SimulatedCollider::~SimulatedCollider() {
    Leave();
    Simulation::Get().Remove(*this);
}

void SimulatedCollider::MarkChanged() {
    changed_ = true;
    Simulation::Get().MarkChanged();
}

void SimulatedCollider::Refresh() {
    const SceneObject& object = owner.Object();
    layer = object.GetLayer();
    // Move raises `changed_` itself when the old shape no longer fits, so the flag is tested again
    // after it.
    if (!changed_ && IsPresent() && object.PoseVersion() != poseVersion_) Move();
    if (!changed_) return;
    Leave();
    if (owner.IsEnabled() && object.IsActive()) Enter();
    // Leave has raised the flag again, so it is cleared last.
    changed_ = false;
}

bool SimulatedCollider::IsAwake() const {
    return body && body->IsAwake();
}

btTransform SimulatedCollider::WorldTransform() const {
    return IsPartOfBody() ? body->rigid.getWorldTransform() * pose.Transform() : pose.Transform();
}

btDbvtVolume SimulatedCollider::Bounds() const {
    btVector3 low, high;
    shape->getAabb(WorldTransform(), low, high);
    return btDbvtVolume::FromMM(low, high);
}

BodyPose SimulatedCollider::ReadPose() const {
    const SceneObject* object = &owner.Object();
    // A trigger is placed in the world even if it has a body, because it stands in the trigger
    // tree and not in the body's compound.
    if (!IsPartOfBody()) return {object->ToWorld(owner.Center()), object->Rotation()};

    // From local placements only, so that it reads the same wherever the body is.
    const SceneObject& root = body->owner.Object();
    BodyPose local{owner.Center()};
    // Climbs from the collider's object to the body's. A centre of (1, 0, 0) on a child at (0, 3,
    // 0) with scale 2 becomes (2, 3, 0); a body scaled by 2 then makes it (4, 6, 0), since
    // Bullet's transforms carry no scale.
    for (; object && object != &root; object = object->Parent()) {
        local.position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * local.position);
        local.rotation = object->LocalRotation() * local.rotation;
    }
    local.position *= root.WorldScale();
    return local;
}

void SimulatedCollider::Enter() {
    const SceneObject& object = owner.Object();
    RigidBody* const component = owner.Body();
    body = component ? &component->Simulated() : nullptr;
    scale_ = glm::abs(object.WorldScale());
    shape = owner.MakeShape(scale_);
    shape->setUserIndex(id);
    pose = ReadPose();
    poseVersion_ = object.PoseVersion();

    // Shape and pose must be set by now, as Bounds reads both. A trigger keeps its `body` too, so
    // that overlaps with that body's own parts can be passed over.
    if (owner.IsTrigger()) {
        triggerLeaf_ = Simulation::Get().triggers.insert(Bounds(), this);
    } else if (body) {
        body->AddPart(*this);
    } else {
        scenery_ = std::make_unique<Scenery>();
        scenery_->colliders = {this};
        btCollisionObject& fixed = scenery_->object;
        fixed.setUserPointer(&scenery_->colliders);
        fixed.setCollisionShape(shape.get());
        fixed.setWorldTransform(pose.Transform());
        fixed.forceActivationState(ISLAND_SLEEPING);
        Simulation::Get().World().addCollisionObject(&fixed, btBroadphaseProxy::StaticFilter,
                                                     ~btBroadphaseProxy::StaticFilter);
    }
}

void SimulatedCollider::Move() {
    const SceneObject& object = owner.Object();
    poseVersion_ = object.PoseVersion();
    changed_ = glm::distance(glm::abs(object.WorldScale()), scale_) > kScaleTolerance * glm::length(scale_);
    const BodyPose moved = ReadPose();
    if (IsPartOfBody()) {
        // Moving the whole body leaves this pose as it was. A shift within the body cannot be
        // followed in place and asks for a new entry.
        changed_ |= glm::distance(moved.position, pose.position) > kScaleTolerance || moved.rotation != pose.rotation;
        return;
    }
    pose = moved;
    if (triggerLeaf_) {
        btDbvtVolume bounds = Bounds();
        Simulation::Get().triggers.update(triggerLeaf_, bounds, kTriggerSlack);
    } else {
        scenery_->object.setWorldTransform(pose.Transform());
        // The world updates bounds of active objects only, and scenery is put to sleep on entry.
        Simulation::Get().World().updateSingleAabb(&scenery_->object);
    }
}

void SimulatedCollider::Leave() {
    if (triggerLeaf_) Simulation::Get().triggers.remove(triggerLeaf_);
    if (scenery_) Simulation::Get().World().removeCollisionObject(&scenery_->object);
    if (body) body->RemovePart(*this);
    triggerLeaf_ = nullptr;
    body = nullptr;
    scenery_.reset();
    // Last, because the collision object points to the shape until it has been taken out of the
    // world.
    shape.reset();
    MarkChanged();
}
