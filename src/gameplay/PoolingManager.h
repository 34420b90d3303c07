#pragma once

#include "foundation/Singleton.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectPool.h"

namespace ZorvGame::Ultilities {

/// Pools of ragdolls and skid marks, made when it first runs.
class PoolingManager : public Singleton<PoolingManager> {
public:
    ObjectPool poolRagdoll, poolSkid;
    Template ragdollPrefab, skidPrefab;
    int defaultCapacityRagdoll = 0, maxCapacityRagdoll = 0;
    int defaultCapacitySkid = 0, maxCapacitySkid = 0;

    SceneObject& MakeRagDoll(Vec3 position, Quat rotation);

private:
    void OnStart() override;
};

}  // namespace ZorvGame::Ultilities
