#pragma once

#include <array>

#include "platform/render/Environment.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class Camera;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    /// May say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 toWorld;
    Color tint = kWhite;
    float distance = 0;
    bool shadowed = false;
};

/// All that one picture of the scene needs, culled and in drawing order. It is good until the scene next changes.
struct SceneView {
    static constexpr int kShadowMapSize = 1536;

    SceneView(const Camera& camera, float aspect);

    Vec3 eye;
    Quat rotation;
    Mat4 toClip;
    Atmosphere air;
    Vec3 toSun = kUp;
    Vec3 sunLight{0};

    /// From the world to the shadow map's clip space; empty when there are no shadows.
    std::optional<Mat4> toShadowClip;
    float shadowTexel = 0;  ///< metres

    std::vector<DrawItem> opaque;   ///< nearest first
    std::vector<DrawItem> blended;  ///< furthest first
    std::vector<DrawItem> casters;
};
