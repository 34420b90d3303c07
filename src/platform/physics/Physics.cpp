/*
 * Answers ray and sphere queries collider by collider, and stores which layers and colliders
 * ignore each other. Both queries bring the simulation up to date first, so that they see changes
 * made since the last step. Raycast lets the broad phase pick candidates and NearestHit keeps the
 * closest, while OverlapSphere goes through the simulation's own list. Ignore rules are written on
 * both sides, so a lookup may start from either.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/internal/Simulation.h"
#include "platform/physics/internal/Touching.h"

namespace {

constexpr float kLongestRay = 2000;  ///< metres

/// Tests a ray against each collider of the objects that the broad phase finds along it.
struct NearestHit : btBroadphaseRayCallback {
    // The direction must have unit length, since the broad phase measures along it in metres up to
    // m_lambda_max. A zero component gets a huge inverse instead of a division by zero: straight
    // down gives (huge, -1, huge), with the sign set for y alone.
    NearestHit(const btVector3& start, const btVector3& direction, float length, LayerMask wanted)
        : from(btQuaternion::getIdentity(), start),
          to(btQuaternion::getIdentity(), start + direction * length),
          layers(wanted),
          result(from.getOrigin(), to.getOrigin()) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* const object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        for (const SimulatedCollider* part : CollidersOf(*object)) {
            if (!layers.Has(part->owner.Object().GetLayer())) continue;
            // The result keeps the closest fraction over all parts tested so far, so a drop means
            // that this part is the new nearest.
            const float before = result.m_closestHitFraction;
            btCollisionWorld::rayTestSingle(from, to, object, part->shape.get(), part->WorldTransform(), result);
            if (result.m_closestHitFraction < before) collider = part->owner;
        }
        return true;
    }

    const btTransform from, to;
    const LayerMask layers;
    btCollisionWorld::ClosestRayResultCallback result;
    Ref<Collider> collider;
};

// Changes one direction only; the caller makes the second call for the other.
void SetIgnored(Layer layer, Layer other, bool ignore) {
    std::uint32_t& bits = Simulation::Get().ignoredLayers[layer.Index()].bits;
    const std::uint32_t bit = LayerMask::Of({other}).bits;
    bits = ignore ? bits | bit : bits & ~bit;
}

}  // namespace

namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    Simulation& simulation = Simulation::Get();
    simulation.SyncIfChanged();
    // The default distance is infinite, and infinity times a zero component of the direction would
    // give NaN end points.
    const float length = std::min(maxDistance, kLongestRay);
    // The direction may have any length except zero, which cannot be normalized.
    NearestHit nearest(ToBullet(origin), ToBullet(glm::normalize(direction)), length, layers);
    nearest.result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    simulation.World().getBroadphase()->rayTest(nearest.from.getOrigin(), nearest.to.getOrigin(), nearest);
    if (!nearest.collider) return std::nullopt;
    // The fraction runs from 0 to 1 over the capped length: 0.25 of a 40 m ray is 10 m.
    return RayHit{.collider = nearest.collider,
                  .point = FromBullet(nearest.result.m_hitPointWorld),
                  .normal = glm::normalize(FromBullet(nearest.result.m_hitNormalWorld)),
                  .distance = nearest.result.m_closestHitFraction * length};
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    Simulation& simulation = Simulation::Get();
    simulation.SyncIfChanged();
    const btSphereShape sphere(radius);
    const btDbvtVolume reach = btDbvtVolume::FromCR(ToBullet(centre), radius);

    std::vector<Ref<Collider>> touched;
    for (const SimulatedCollider* collider : simulation.Colliders()) {
        if (!collider->IsPresent() || !layers.Has(collider->owner.Object().GetLayer())) continue;
        // The cheap test of bounding boxes comes first and spares most distant colliders the exact
        // one.
        if (Intersect(reach, collider->Bounds()) &&
            Overlap(sphere, BodyPose{centre}.Transform(), *collider->shape, collider->WorldTransform())) {
            touched.push_back(collider->owner);
        }
    }
    return touched;
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    SetIgnored(a, b, ignore);
    SetIgnored(b, a, ignore);
}

void IgnoreCollision(const Collider& a, const Collider& b) {
    // Ids are stored rather than pointers, so an entry that outlives the other collider does not
    // dangle.
    a.Simulated().ignored.push_back(b.Simulated().id);
    b.Simulated().ignored.push_back(a.Simulated().id);
}

}  // namespace Physics
