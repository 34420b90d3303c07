/*
 * Runs Bullet's contact search and then applies the rules that Bullet knows only per body,
 * collider by collider. New points are labelled with collider ids as they are added, which lets
 * Review find the two colliders of a manifold, drop pairs that may not meet, log the touch and set
 * the materials. Points on spheres are gathered over all awake manifolds, and those hidden behind
 * a nearer surface are disarmed before the solver sees them.
 */
#include "platform/physics/internal/ContactFinder.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/physics/internal/Touching.h"

// One contact seen from its sphere. The pointer leads into a live manifold, so it holds only until
// manifolds next change.
struct ContactFinder::SphereContact {
    int sphere;
    SurfacePoint surface;
    btManifoldPoint* point;
};

namespace {

/// A mesh's triangles have no id of their own.
int ColliderId(const btCollisionObjectWrapper* part) {
    while (part->getCollisionShape()->getUserIndex() < 0) part = part->m_parent;
    return part->getCollisionShape()->getUserIndex();
}

// Bullet calls this for points on objects with the custom material flag, which
// SimulatedBody::ApplyMass sets. The ids replace the child and triangle indices that Bullet would
// keep there.
bool LabelContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
    point.m_index0 = ColliderId(a);
    point.m_index1 = ColliderId(b);
    return true;
}

// The id must belong to a part of this object, because the result of the search is dereferenced at
// once.
const SimulatedCollider& PartOf(const btCollisionObject& object, int id) {
    const ColliderList& parts = CollidersOf(object);
    return **std::ranges::find(parts, id, &SimulatedCollider::id);
}

// Scenery without a body counts as standing still.
Vec3 VelocityBefore(const SimulatedCollider& collider) {
    return collider.body ? collider.body->velocityBefore : Vec3(0);
}

}  // namespace

ContactFinder::ContactFinder(btCollisionConfiguration& configuration, TouchLog& touches)
    : btCollisionDispatcher(&configuration), touches_(touches) {
    // With this flag Bullet would scale the breaking distance to the size of the shapes. Cleared,
    // the one global distance below holds for all.
    setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    gContactBreakingThreshold = kTouchDistance;
    gContactAddedCallback = LabelContact;
    UseRollingContacts(*this);
}

// Decides for whole objects: one pair of parts that may meet is enough. The other pairs of the
// same two objects can therefore still produce contacts, which Review removes.
bool ContactFinder::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const Simulation& simulation = Simulation::Get();
    return std::ranges::any_of(CollidersOf(*a), [&](const SimulatedCollider* first) {
        return std::ranges::any_of(
            CollidersOf(*b), [&](const SimulatedCollider* second) { return simulation.MayMeet(*first, *second); });
    });
}

// Skips empty manifolds, so a visitor can read point 0, and those whose two bodies both rest, so
// their points stay as they are.
template <class Visit>
void ContactFinder::ForEachAwakeManifold(Visit visit) {
    for (int i = 0; i < getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        if (manifold.getBody0()->isActive() || manifold.getBody1()->isActive()) visit(manifold);
    }
}

void ContactFinder::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                              btDispatcher* dispatcher) {
    // Points remembered from the last search have rolled round with the sphere, and would trip it.
    ForEachAwakeManifold([](btPersistentManifold& manifold) {
        const btManifoldPoint& point = manifold.getContactPoint(0);
        if (PartOf(*manifold.getBody0(), point.m_index0).IsSphere() ||
            PartOf(*manifold.getBody1(), point.m_index1).IsSphere()) {
            manifold.clearManifold();
        }
    });
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);

    // Collected from all manifolds before any point is disarmed, since the surface that hides a
    // contact may belong to another collider.
    std::vector<SphereContact> sphereContacts;
    ForEachAwakeManifold([&](btPersistentManifold& manifold) { Review(manifold, sphereContacts); });
    DisarmHidden(sphereContacts);
}

void ContactFinder::Review(btPersistentManifold& manifold, std::vector<SphereContact>& sphereContacts) {
    const btManifoldPoint& first = manifold.getContactPoint(0);  // a manifold is between just two colliders
    const SimulatedCollider& a = PartOf(*manifold.getBody0(), first.m_index0);
    const SimulatedCollider& b = PartOf(*manifold.getBody1(), first.m_index1);
    // Clearing keeps the pair from both the solver and the touch log.
    if (!Simulation::Get().MayMeet(a, b)) return manifold.clearManifold();

    touches_.Record({.first = a.id,
                     .second = b.id,
                     .point = FromBullet(first.m_positionWorldOnB),
                     .normal = FromBullet(first.m_normalWorldOnB),
                     .relativeSpeed = glm::distance(VelocityBefore(a), VelocityBefore(b))});
    // Overrides Bullet's own mix: frictions 0.8 and 0.5 give 0.4, bounces 0 and 0.6 give 0.6.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = a.owner.material.friction * b.owner.material.friction;
        point.m_combinedRestitution = std::max(a.owner.material.bounce, b.owner.material.bounce);
        const btVector3& normal = point.m_normalWorldOnB;
        if (a.IsSphere())
            sphereContacts.push_back({a.id, {point.m_positionWorldOnB, normal, point.m_distance1}, &point});
        // Bullet's normal points from b to a. Turned round, it points towards the sphere here as
        // well.
        if (b.IsSphere())
            sphereContacts.push_back({b.id, {point.m_positionWorldOnA, -normal, point.m_distance1}, &point});
    }
}

/// The seams between colliders get the same treatment as those within a mesh.
void ContactFinder::DisarmHidden(const std::vector<SphereContact>& contacts) {
    for (const SphereContact& contact : contacts) {
        const auto hides = [&](const SphereContact& other) {
            return other.sphere == contact.sphere && other.surface.distance < contact.surface.distance &&
                   contact.surface.IsHiddenBy(other.surface);
        };
        // At such a distance the solver applies no force. The comparison uses the distances copied
        // in Review, so disarming one point does not affect the others, and of two equally near
        // points neither hides the other.
        if (std::ranges::any_of(contacts, hides)) contact.point->m_distance1 = BT_LARGE_FLOAT;
    }
}
