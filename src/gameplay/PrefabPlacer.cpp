/*
 * Lays a group of coins along the spline and seats each one a fixed distance from the surface that
 * a vertical ray meets. `SpacingCoins` lines the coins up, while `SetPercent` moves the whole
 * group and also tilts its coins to the slope. Both cast from the height of `go`.
 */
#include "gameplay/PrefabPlacer.h"

#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"

namespace {

constexpr float kCoinClearance = 1.25f;

/// Sets the coin's height by the surface that a ray from `fromHeight` meets, and returns that surface's normal.
std::optional<Vec3> Seat(SceneObject& coin, float fromHeight, CHECKDISTANCE check) {
    const Vec3 direction = check == CHECKDISTANCE::Down ? -kUp : kUp;
    const Vec3 place = coin.Position();
    const std::optional<RayHit> hit = Physics::Raycast({place.x, fromHeight, place.z}, direction);
    // With no surface in the way, the coin stays where it is.
    if (!hit) return std::nullopt;
    // Moves back against the ray: a floor at 2 puts the coin at 3.25, a ceiling at 8 puts it at
    // 6.75.
    coin.SetPosition({place.x, hit->point.y - direction.y * kCoinClearance, place.z});
    // A ceiling's normal is reversed, so the result points upwards for both directions.
    return hit->normal * -direction.y;
}

}  // namespace

void PrefabPlacer::SetPercent() {
    rotationOffset = spline->Evaluate(percent).Rotation();
    Postion();
    Rotation();
    for (const Ref<SceneObject>& coin : Coins) {
        const std::optional<Vec3> up = Seat(*coin, go->Position().y, checkDirection);
        // Keeps the coin's sideways axis as the guide and tilts it to the slope.
        if (up) coin->SetRotation(LookRotation(glm::cross(coin->Right(), *up), *up));
    }
}

void PrefabPlacer::Postion() {
    go->SetPosition(spline->Evaluate(percent).position + postionOffset);
}

void PrefabPlacer::Rotation() {
    go->SetRotation(rotationOffset);
}

void PrefabPlacer::SpacingCoins() {
    if (prefabType != PREFABTYPE::Coin) return;
    const SplineSample sample = spline->Evaluate(percent);
    float ahead = 0;
    for (const Ref<SceneObject>& coin : Coins) {
        // Advanced before placing, so a spacing of 2 puts coins at 2, 4 and 6. They follow the
        // straight tangent at `percent`, not the curve.
        ahead += spacing;
        coin->SetRotation(sample.Rotation());
        coin->SetPosition(sample.position + sample.forward * ahead);
        Seat(*coin, go->Position().y, checkDirection);
    }
}
