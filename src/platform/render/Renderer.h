#pragma once

#include <functional>

#include "platform/render/Image.h"

class Camera;

/// What the last picture took.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;        ///< of meshes in view
    int shadowTriangles = 0;  ///< drawn into the shadow map
    int particles = 0;
};

/// Draws the run as it stands: the main camera's scene, the overlay, then the particles that fly over it.
/// Drawing changes nothing that the game can see, and nothing here touches the device until it is called.
namespace Renderer {

/// Draws into the open window at the screen's size. `Display::Swap` shows it.
void DrawFrame();
/// What `DrawFrame` would show. Opens an off-screen context when there is none; throws `DisplayError` if it cannot.
Image Capture();
/// What that camera sees, at any size. The overlay is in it only when the camera's stack holds a camera.
Image Capture(const Camera& camera, Vec2i size);

/// Calls `work` before the screen is next drawn, so never in a run that draws nothing. It may capture cameras: this is
/// how a picture of a model is made for the UI.
void BeforeNextPicture(std::function<void()> work);

/// Sets the run's overlay pass. It is called with the target bound and the viewport set to `pixels`, with depth test,
/// face culling, scissor and blending off. It may leave any state but the target changed.
void SetOverlay(std::function<void(Vec2i pixels)> draw);

/// How many of each texture's largest mip levels are skipped.
int MipLimit();
void SetMipLimit(int levels);

const RenderStats& Stats();

}  // namespace Renderer
