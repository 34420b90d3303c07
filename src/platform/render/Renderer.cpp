/*
 * Draws whole pictures, into the window or into an image. `DrawFrame` and the plain `Capture`
 * first run the queued preparations; all three ways then go through the run's Painter, which draws
 * the scene into multisampled storage, merges that into the target, and adds the overlay and the
 * particles above it. Each stage starts from `ResetDevice`, because the stages share one device
 * state.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Live.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/PostProcess.h"
#include "platform/render/ScenePass.h"

namespace {

// Kept apart from Painter, so that setting an overlay, a mip limit or a preparation does not
// create the Painter and its programs.
struct RenderState {
    std::function<void(Vec2i)> overlay;
    std::vector<Action> preparations;
    int mipLimit = 0;
    RenderStats stats;
};

/// The state in which each pass starts, whatever the last one left.
void ResetDevice() {
    // Dithering is on by default in OpenGL, so it has to be turned off with the rest.
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST, GL_DITHER}) glDisable(feature);
    glBlendEquation(GL_FUNC_ADD);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

/// Everything of the run that lives on the device. It is made for the first picture.
class Painter {
public:
    /// Without a camera the overlay is drawn on black.
    void Draw(const Camera* camera, const RenderTarget& target, bool withOverlay) {
        // This refers to the counts in RenderState, so captures start them anew as well.
        stats_ = {};
        ResetDevice();
        if (camera) {
            Develop(DrawScene(*camera, target.Size()), target);
        } else {
            target.Bind();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (withOverlay) DrawOverlay(target);
        ResetDevice();
    }

    Image Capture(const Camera* camera, Vec2i size, bool withOverlay) {
        const RenderTarget picture(RenderTarget::Kind::Picture, size);
        Draw(camera, picture, withOverlay);
        return picture.Read();
    }

private:
    // Keeps the target while its size holds, and replaces it otherwise, which ends any reference
    // to the old one. A capture at 256 x 256 between frames of 1280 x 720 therefore remakes it
    // twice.
    static const RenderTarget& Sized(std::optional<RenderTarget>& target, RenderTarget::Kind kind, Vec2i size) {
        if (!target || target->Size() != size) target.emplace(kind, size);
        return *target;
    }

    const RenderTarget& DrawScene(const Camera& camera, Vec2i size) {
        const RenderTarget& samples = Sized(samples_, RenderTarget::Kind::Scene, size);
        // The cast keeps the fraction: 1280 x 720 gives 1.78, where whole numbers would give 1.
        const SceneView view(camera, static_cast<float>(size.x) / size.y);
        scene_.Draw(view, samples, stats_);
        // Relies on the scene pass having left the samples bound, with depth tested but not
        // written.
        particles_.DrawInWorld(view, stats_);
        ResetDevice();
        return samples;
    }

    /// Merges the samples into the target: directly if it can, as the way through the fringe takes a further pass.
    /// The first scene goes both ways, so that no race stalls to prepare either.
    void Develop(const RenderTarget& samples, const RenderTarget& target) {
        const PostProcess* effects = Live<PostProcess>::Latest();
        const float fringe = effects && effects->colorFringe ? effects->fringeStrength : 0;
        // With a fringe no direct copy is tried. Without one, a copy that succeeds ends the work,
        // except while `merged_` is still empty. A copy that is refused goes on below with
        // strength 0.
        if (fringe == 0 && samples.CopyTo(target) && merged_) return;

        const RenderTarget& merged = Sized(merged_, RenderTarget::Kind::Picture, target.Size());
        // Both have the same colour format, so this merge works even where the window refused one.
        samples.CopyTo(merged);
        target.Bind();
        merged.BindTexture();
        fringe_.Use();
        fringe_.Set("strength", fringe);
        // No vertex array is bound, so the program has to place the three corners itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    void DrawOverlay(const RenderTarget& target) {
        target.Bind();
        if (const auto& overlay = PerRun<RenderState>().overlay) overlay(target.Size());
        // The overlay may leave any state behind, and the particles need a known one.
        ResetDevice();
        particles_.DrawOverUi(Screen::CanvasSize(), stats_);
    }

    RenderStats& stats_ = PerRun<RenderState>().stats;
    ScenePass scene_;
    ParticlePass particles_;
    Gl::Program fringe_{"fringe"};
    std::optional<RenderTarget> samples_, merged_;
};

void RunPreparations() {
    // The list is taken out before it is run, so a preparation that queues another adds it for the
    // next picture and does not disturb this loop.
    for (const Action& prepare : std::exchange(PerRun<RenderState>().preparations, {}))
        Engine::Guard("picture", prepare);
}

}  // namespace

void Renderer::DrawFrame() {
    RunPreparations();
    PerRun<Painter>().Draw(Camera::Main().Get(), {RenderTarget::Kind::Window, Screen::Size()}, true);
}

Image Renderer::Capture() {
    // The Painter is made on first use and calls the device, so the context has to be open before
    // it.
    Display::OpenOffscreen();
    RunPreparations();
    return PerRun<Painter>().Capture(Camera::Main().Get(), Screen::Size(), true);
}

Image Renderer::Capture(const Camera& camera, Vec2i size) {
    Display::OpenOffscreen();
    // Empty references in the stack do not count. Preparations stay queued here, since they may
    // themselves call this.
    const bool withOverlay = std::ranges::any_of(camera.stack, [](const Ref<Camera>& over) { return bool(over); });
    return PerRun<Painter>().Capture(&camera, size, withOverlay);
}

void Renderer::BeforeNextPicture(Action work) {
    PerRun<RenderState>().preparations.push_back(std::move(work));
}

void Renderer::SetOverlay(std::function<void(Vec2i)> draw) {
    PerRun<RenderState>().overlay = std::move(draw);
}

int Renderer::MipLimit() {
    return PerRun<RenderState>().mipLimit;
}

void Renderer::SetMipLimit(int levels) {
    // A negative number counts as 0. The upper end is cut for each texture when it is bound.
    PerRun<RenderState>().mipLimit = std::max(0, levels);
}

const RenderStats& Renderer::Stats() {
    return PerRun<RenderState>().stats;
}
