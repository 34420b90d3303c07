#pragma once

#include <limits>
#include <optional>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};  ///< on the side that the ray came from
    float distance = 0;
};

/// The run's simulation, as a whole. It starts by itself with the first body or collider.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest solid collider along a ray. Triggers, and a collider that the ray starts in, are not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                              LayerMask layers = LayerMask::All());
/// Every collider that a sphere touches, triggers too, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = LayerMask::All());

/// All layers meet, in contacts and in triggers, until told otherwise. It holds for the rest of the run.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
/// For as long as both live.
void IgnoreCollision(const Collider& a, const Collider& b);

}  // namespace Physics
