#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/TouchLog.h"

/// Bullet's search for contacts, under our rules: layers and ignored pairs hold collider by collider, materials combine
/// our way, and spheres roll over seams. Each contact point carries the ids of its colliders as its two indices.
class ContactFinder : public btCollisionDispatcher {
public:
    ContactFinder(btCollisionConfiguration& configuration, TouchLog& touches);

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    struct SphereContact;

    template <class Visit>
    void ForEachAwakeManifold(Visit visit);
    void Review(btPersistentManifold& manifold, std::vector<SphereContact>& sphereContacts);
    static void DisarmHidden(const std::vector<SphereContact>& contacts);

    TouchLog& touches_;
};
