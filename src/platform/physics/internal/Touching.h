#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

/// Metres within which two surfaces count as touching. Without it a rolling wheel would lose the ground now and then.
inline constexpr float kTouchDistance = 0.04f;

/// Where a sphere meets a surface.
struct SurfacePoint {
    btVector3 point;   ///< on the surface
    btVector3 normal;  ///< towards the sphere
    float distance;    ///< negative when they overlap

    /// Whether this is only the edge of the surface that `nearer` is on, or of one that falls away from it. Pushing off
    /// such edges is what makes a wheel hop on flat ground.
    bool IsHiddenBy(const SurfacePoint& nearer) const;
};

/// One point for each distinct surface of a mesh within `reach` of a sphere, nearest first, in the mesh's space.
std::vector<SurfacePoint> SurfacesNear(const btConcaveShape& mesh, const btVector3& centre, float radius, float reach);

/// Has the dispatcher use `SurfacesNear` between spheres and meshes.
void UseRollingContacts(btCollisionDispatcher& dispatcher);

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);
