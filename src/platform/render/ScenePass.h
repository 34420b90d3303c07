#pragma once

#include <map>

#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneView.h"

/// Draws a view's shadows, meshes and sky.
class ScenePass {
public:
    /// Leaves `target` bound, with its depth tested but not written.
    void Draw(const SceneView& view, const RenderTarget& target, RenderStats& stats);

private:
    void DrawShadowMap(const SceneView& view, RenderStats& stats);
    void DrawItems(const SceneView& view, const std::vector<DrawItem>& items, RenderStats& stats);
    void DrawSky(const SceneView& view) const;
    const Gl::Program& ProgramFor(const DrawItem& item);

    Gl::Program depth_{"depth"};
    Gl::Program sky_{"sky"};
    std::map<std::pair<bool, bool>, Gl::Program> surfaces_;  ///< by (glossy, shadowed)
    std::optional<RenderTarget> shadowMap_;
};
