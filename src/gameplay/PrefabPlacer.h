#pragma once

#include "gameplay/LevelEnums.h"
#include "platform/scene/SceneObject.h"

class Spline;

/// How one group of coins is laid out along the track. Like `LevelTrigger`, it serves only to build a level.
struct PrefabPlacer {
    PREFABTYPE prefabType = PREFABTYPE::Coin;
    CHECKDISTANCE checkDirection = CHECKDISTANCE::Down;
    int numberOfPrefab = 0;
    Ref<SceneObject> go;
    Ref<Spline> spline;
    std::vector<Ref<SceneObject>> Coins;
    float percent = 0;
    Vec3 postionOffset{0};
    Quat rotationOffset = kNoRotation;
    float spacing = 0;  ///< between neighbouring coins

    /// Places the group at `percent`, then seats each coin over the surface below it, or under the one above.
    void SetPercent();
    void Postion();
    void Rotation();
    /// Lines a coin group up ahead of `percent`, and seats it.
    void SpacingCoins();
};
