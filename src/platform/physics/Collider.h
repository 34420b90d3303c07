#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

class RigidBody;
class btCollisionShape;
struct SimulatedCollider;

/// A contact's friction is the product of its two surfaces', and its bounce the larger of theirs.
struct PhysicsMaterial {
    float friction = 0.8f;
    float bounce = 0;  ///< 0 to 1
};

/// A shape, in its object's own space and scale. It belongs to the nearest enabled body on or above its object, and
/// without one is fixed scenery. Queries find it as soon as it is added, also while its scene is still being built.
///
/// Contact and trigger callbacks go to the collider's object and to its body's. They come after each fixed step: exits,
/// then entries, then a stay for everything that touches and is awake. What a collider touches hears its exit
/// at once when it is destroyed.
class Collider : public Component {
public:
    ~Collider() override;

    PhysicsMaterial material;

    /// A trigger stops nothing, and reports the solid colliders of moving bodies that overlap it.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger = true);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    /// Null for fixed scenery.
    RigidBody* Body() const;

    /// For the simulation.
    SimulatedCollider& Simulated() const { return *simulated_; }

protected:
    explicit Collider(Vec3 center);
    void ShapeChanged();

private:
    friend struct SimulatedCollider;
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec3 center_;
    bool trigger_ = false;
    std::unique_ptr<SimulatedCollider> simulated_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 size_;
};

/// Rolls over the seams between triangles and colliders without a bump.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    float radius_;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// `height` is from tip to tip.
    CapsuleCollider(float radius, float height, Axis axis = Axis::Y, Vec3 center = Vec3(0))
        : Collider(center), radius_(radius), height_(height), axis_(axis) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    float radius_, height_;
    Axis axis_;
};

/// The smallest convex solid around some points.
class ConvexCollider : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points) : Collider(Vec3(0)), points_(std::move(points)) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::vector<Vec3> points_;
};

/// Triangles, solid from both sides, for fixed scenery and kinematic bodies. As a trigger it is its convex hull.
class MeshCollider : public Collider {
public:
    /// Three indices to a triangle, of which there is at least one.
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// Two colliders that touch, as one of them sees it. Valid during the callback only.
struct Contact {
    const Collider& self;
    const Collider& other;
    Vec3 point{0};
    Vec3 normal{0};           ///< away from `other`
    float relativeSpeed = 0;  ///< of the two bodies, just before the step

    /// The object of the other collider's body, or its own when it has none.
    SceneObject& OtherObject() const;
};
