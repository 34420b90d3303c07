/*
 * Builds two object pools from prefabs and hands out posed ragdolls; `OnStart` must run before the
 * first is taken.
 */
#include "gameplay/PoolingManager.h"

namespace ZorvGame::Ultilities {

void PoolingManager::OnStart() {
    poolRagdoll = ObjectPool([this]() -> SceneObject& { return Instantiate(ragdollPrefab); }, defaultCapacityRagdoll,
                             maxCapacityRagdoll);
    poolSkid =
        ObjectPool([this]() -> SceneObject& { return Instantiate(skidPrefab); }, defaultCapacitySkid, maxCapacitySkid);
}

SceneObject& PoolingManager::MakeRagDoll(Vec3 position, Quat rotation) {
    SceneObject& ragdoll = poolRagdoll.Take();
    // Posed on every take, since a reused ragdoll may keep its last place.
    ragdoll.SetPosition(position);
    ragdoll.SetRotation(rotation);
    return ragdoll;
}

}  // namespace ZorvGame::Ultilities
