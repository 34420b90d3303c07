#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/internal/BulletMath.h"

struct SimulatedBody;

/// The solid colliders that make up one of Bullet's objects, whose user pointer leads here.
using ColliderList = std::vector<SimulatedCollider*>;

inline const ColliderList& CollidersOf(const btCollisionObject& object) {
    return *static_cast<const ColliderList*>(object.getUserPointer());
}

/// A collider as the simulation holds it: fixed scenery, a part of a body's shape, or a trigger.
struct SimulatedCollider {
    explicit SimulatedCollider(Collider& component);
    ~SimulatedCollider();

    /// Follows whatever has happened to the component and its object.
    void Refresh();
    void MarkChanged();
    /// Takes it out of the simulation until the next refresh.
    void Leave();

    bool IsPresent() const { return shape != nullptr; }
    bool IsAwake() const;
    bool IsSphere() const { return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
    btTransform WorldTransform() const;
    btDbvtVolume Bounds() const;

    Collider& owner;
    const int id;  ///< rises with each new collider, and orders whatever must come in the same order in every run
    std::unique_ptr<btCollisionShape> shape;
    SimulatedBody* body = nullptr;
    BodyPose pose;  ///< within its body when it is a solid part of one, else in the world
    Layer layer;
    std::vector<int> ignored;  ///< ids

private:
    bool IsPartOfBody() const { return body && !owner.IsTrigger(); }
    BodyPose ReadPose() const;
    void Enter();
    void Move();

    struct Scenery {
        btCollisionObject object;
        ColliderList colliders;
    };
    std::unique_ptr<Scenery> scenery_;
    btDbvtNode* triggerLeaf_ = nullptr;
    Vec3 scale_{1};
    std::uint32_t poseVersion_ = 0;
    bool changed_ = true;
};
