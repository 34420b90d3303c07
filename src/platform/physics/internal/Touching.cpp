/*
 * Works out contacts of spheres with triangle meshes, and whether a convex shape overlaps another
 * shape. For spheres, SurfacesNear collects the triangles within reach and drops those that add no
 * surface of their own, so that a flat floor of many triangles gives one contact. A collision
 * algorithm registered with the dispatcher hands these points to Bullet. Overlap gives a plain yes
 * or no, from closest points, taking a mesh triangle by triangle.
 */
#include "platform/physics/internal/Touching.h"

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace {

/// Metres that a point must stand above a surface to be part of another one.
constexpr float kDistinctHeight = 0.003f;

// The box is in the mesh's own space. Bullet's callback cannot end the walk early, so a visitor
// that has seen enough must ignore the rest.
template <class Visit>
void ForEachTriangle(const btConcaveShape& mesh, const btVector3& low, const btVector3& high, Visit visit) {
    struct Visitor : btTriangleCallback {
        Visit& visit;
        explicit Visitor(Visit& each) : visit(each) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
    } visitor(visit);
    mesh.processAllTriangles(&visitor, low, high);
}

class SphereOnMesh : public btCollisionAlgorithm {
public:
    SphereOnMesh(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                 const btCollisionObjectWrapper* b)
        : btCollisionAlgorithm(info) {
        // The algorithm is registered for both orders. Putting the sphere first makes it the
        // manifold's first body, which suits normals that point from the mesh to the sphere.
        if (a->getCollisionShape()->isConcave()) std::swap(a, b);
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    }
    ~SphereOnMesh() override { m_dispatcher->releaseManifold(manifold_); }

    void processCollision(const btCollisionObjectWrapper* sphere, const btCollisionObjectWrapper* mesh,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (sphere->getCollisionShape()->isConcave()) std::swap(sphere, mesh);
        const btTransform& toWorld = mesh->getWorldTransform();
        // The sphere is brought into the mesh's space, which spares transforming every triangle;
        // the few points found are turned back below.
        const btVector3 centre = toWorld.invXform(sphere->getWorldTransform().getOrigin());
        const float radius = static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
        const auto& triangles = *static_cast<const btConcaveShape*>(mesh->getCollisionShape());

        // Contacts are found anew each time, so none may linger from an earlier pose. The solver's
        // stored impulses go with them.
        manifold_->clearManifold();
        result->setPersistentManifold(manifold_);
        for (const SurfacePoint& near : SurfacesNear(triangles, centre, radius, kTouchDistance)) {
            result->addContactPoint(toWorld.getBasis() * near.normal, toWorld * near.point, near.distance);
        }
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // One means no impact before the end of the movement, so this pair does not cut it short.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& all) override { all.push_back(manifold_); }

    struct Maker : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            // The memory is the dispatcher's, which also takes it back, so the object is built in
            // place.
            return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereOnMesh))) SphereOnMesh(info, a, b);
        }
    };

private:
    btPersistentManifold* manifold_;
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    // Lets shapes that overlap yield a negative distance, where the closest points alone would
    // tell nothing.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector nearest;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
    return !nearest.m_hasResult || nearest.m_distance <= 0;  // shapes that lie apart always give a result
}

}  // namespace

bool SurfacePoint::IsHiddenBy(const SurfacePoint& nearer) const {
    // Measures the height above the plane of the nearer contact. On a floor with its normal
    // upwards, a neighbouring triangle's point at height 0 is hidden, and so is anything below; a
    // wall touched 0.5 m up stays a contact of its own.
    return (point - nearer.point).dot(nearer.normal) < kDistinctHeight;
}

// Centre and results are in the mesh's space. Distances run from the sphere's surface and are
// negative in overlap: a radius of 0.5 with the centre 0.48 above a floor gives -0.02.
std::vector<SurfacePoint> SurfacesNear(const btConcaveShape& mesh, const btVector3& centre, float radius, float reach) {
    std::vector<SurfacePoint> found;
    btSphereShape sphere(radius);
    const btVector3 extent = btVector3(1, 1, 1) * (radius + reach);
    ForEachTriangle(mesh, centre - extent, centre + extent, [&](const btVector3* corners) {
        // About the sphere's centre, where numbers are small and precise.
        btTriangleShape triangle(corners[0] - centre, corners[1] - centre, corners[2] - centre);
        SurfacePoint near;
        btScalar timeOfImpact = 1;
        SphereTriangleDetector detector(&sphere, &triangle, reach);
        if (!detector.collide({0, 0, 0}, near.point, near.normal, near.distance, timeOfImpact, reach)) return;
        near.point += centre;
        found.push_back(near);
    });
    // The deepest point comes first and is therefore kept. Equal distances keep the mesh's order,
    // which makes the choice repeatable.
    std::ranges::stable_sort(found, {}, &SurfacePoint::distance);

    std::vector<SurfacePoint> distinct;
    for (const SurfacePoint& near : found) {
        const auto hides = [&](const SurfacePoint& nearer) { return near.IsHiddenBy(nearer); };
        // Compared with the points already kept, so one that was dropped hides nothing.
        if (std::ranges::none_of(distinct, hides)) distinct.push_back(near);
    }
    return distinct;
}

void UseRollingContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps the pointer, so the maker must outlive it. It holds no state and can
    // serve several.
    static SphereOnMesh::Maker maker;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &maker);
    dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &maker);
}

// The second shape must be convex or made of triangles; a compound is neither, so its parts have
// to be passed singly. A mesh counts as a surface: a volume wholly inside it, touching no
// triangle, does not overlap.
bool Overlap(const btConvexShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    if (b.isConvex()) return ConvexOverlap(a, poseA, static_cast<const btConvexShape&>(b), poseB);

    btVector3 low, high;
    // Bounds of the first shape as seen from the second, since the triangles are visited in that
    // space.
    a.getAabb(poseB.inverseTimes(poseA), low, high);
    bool touches = false;
    ForEachTriangle(static_cast<const btConcaveShape&>(b), low, high, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet would otherwise thicken the triangle by its default margin and report a touch too
        // early.
        triangle.setMargin(0);
        // After the first hit the remaining triangles are still visited, but no longer tested.
        touches = touches || ConvexOverlap(a, poseA, triangle, poseB);
    });
    return touches;
}
