/*
 * Makes the Bullet shapes of colliders and reports when one is out of date. Setters, enabling and
 * disabling all end in ShapeChanged, which only marks the collider; MakeShape builds a new shape
 * for the scale it is given. Scale is worked into the dimensions or points themselves. To find the
 * body a collider belongs to, the scene is climbed from its own object upwards.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Body.h"
#include "platform/physics/internal/SimulatedCollider.h"
#include "platform/physics/internal/Simulation.h"

namespace {

/// Metres by which the edges of boxes and hulls are rounded.
constexpr float kEdgeRadius = 0.01f;

/// Bullet's mesh shape only points at its triangles: this one keeps them.
class OwningMeshShape : private btTriangleMesh, public btBvhTriangleMeshShape {
public:
    using btBvhTriangleMeshShape::operator new;
    using btBvhTriangleMeshShape::operator delete;

    // The order of the bases matters. The triangle mesh comes first, so it exists when Filled adds
    // to it, is full when the shape builds its tree from it, and is destroyed after the shape that
    // points at it.
    OwningMeshShape(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices, Vec3 scale)
        : btBvhTriangleMeshShape(Filled(*this, vertices, indices, scale), true) {}

private:
    static btTriangleMesh* Filled(btTriangleMesh& mesh, const std::vector<Vec3>& vertices,
                                  const std::vector<std::uint32_t>& indices, Vec3 scale) {
        const auto corner = [&](std::size_t i) { return ToBullet(vertices[indices[i]] * scale); };
        for (std::size_t i = 0; i < indices.size(); i += 3) mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        return &mesh;
    }
};

std::unique_ptr<btCollisionShape> HullAround(const std::vector<Vec3>& points, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kEdgeRadius);
    // `false` puts off the bounds, which are then computed once below instead of after every
    // point.
    for (const Vec3 point : points) hull->addPoint(ToBullet(point * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

Collider::Collider(Vec3 center) : center_(center), simulated_(std::make_unique<SimulatedCollider>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    // A mesh collider has a different shape as a trigger, so this flag calls for a new shape as
    // well.
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

RigidBody* Collider::Body() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // The nearest enabled body wins. A disabled one is passed over, and the collider then
        // counts towards the next body above.
        RigidBody* const body = object->Find<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    simulated_->MarkChanged();
}

void Collider::OnEnable() {
    ShapeChanged();
}

void Collider::OnDisable() {
    ShapeChanged();
}

void Collider::OnDestroy() {
    // Needs the simulated collider, which is freed only later, with this component.
    Simulation::Get().EndTouchesOf(*simulated_);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half the size. The lower bound keeps a flat box as thick as its rounding: a
    // size of (2, 0, 2) at scale 1 gives (1, 0.01, 1).
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(size_ * scale / 2.0f, Vec3(kEdgeRadius))));
    // Bullet counts a box's margin inwards, so this does not enlarge the box.
    box->setMargin(kEdgeRadius);
    return box;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest scale counts: a radius of 0.5 at (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(radius_ * Largest(scale));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = static_cast<int>(axis_);
    // The remainders pick the two axes across the capsule: for index 1 they are 2 and 0.
    const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Bullet's height leaves out the round ends: a height of 2 with a radius of 0.5 passes 1. A
    // height below the diameter passes 0, which leaves a sphere.
    const float straight = std::max(0.0f, height_ * scale[along] - 2 * radius);
    if (axis_ == Axis::X) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis_ == Axis::Z) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(Vec3 scale) const {
    return HullAround(points_, scale);
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : Collider(Vec3(0)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // The test for emptiness must come first, since an empty list has no largest element to read.
    // Together the tests let Filled take indices in threes without checking: with 4 vertices, 3 is
    // the highest index allowed.
    if (indices_.empty() || indices_.size() % 3 != 0 || *std::ranges::max_element(indices_) >= vertices_.size()) {
        throw std::invalid_argument("a mesh collider needs whole triangles of its own vertices");
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    // A triangle mesh is only a surface, with no inside. As a trigger it becomes the convex hull
    // of its vertices, which also fills in its hollows.
    if (IsTrigger()) return HullAround(vertices_, scale);
    return std::unique_ptr<btCollisionShape>(new OwningMeshShape(vertices_, indices_, scale));
}

SceneObject& Contact::OtherObject() const {
    const RigidBody* const body = other.Body();
    // Colliders that belong to one body thus all answer with that body's object.
    return body ? body->Object() : other.Object();
}
