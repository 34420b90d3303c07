/*
 * Turns live particles into textured quads and draws them in a single call for the world and
 * another for the UI. SystemsToDraw picks the systems, LookOf works out each particle's state at
 * its age, and Add appends six corners for it to corners_. Flush uploads that batch, draws it and
 * empties it, so each drawing method must end with a Flush. The blend modes share one batch
 * because their difference lies in the vertex colour.
 */
#include "platform/render/ParticlePass.h"

#include "platform/render/ColorBytes.h"
#include "platform/render/Display.h"
#include "platform/render/Live.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kFadeFrom = 0.75f;  // of a life
// Two triangles written out in full, as there is no index buffer; Flush divides by this size to
// count particles.
constexpr std::array<Vec2, 6> kQuad{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

/// How a particle's picture lies on the screen.
struct Posture {
    float degrees = 0;  ///< clockwise
    Vec2 stretch{1};
};

Posture PostureOf(ParticleShape shape, const Particle& particle, Vec2 screenVelocity) {
    // A slightly different pace and start for each, taken from its lifetime, which never changes.
    const float turn = std::cos(particle.remainingLife * 8 + particle.lifetime * 977);
    switch (shape) {
        // Taking x before y measures the angle clockwise from up, so a velocity of (1, 0) gives 90
        // degrees.
        case ParticleShape::Spark: return {Degrees(std::atan2(screenVelocity.x, screenVelocity.y)), {0.4f, 1.6f}};
        case ParticleShape::Confetti: return {particle.rotation, {1, turn}};
        // The width swings between 0.35 and 1, so a coin seen edge-on never thins to nothing.
        // Confetti above does, and mirrors when its turn is negative.
        case ParticleShape::Coin: return {particle.rotation, {0.35f + 0.65f * std::sqrt(std::abs(turn)), 1}};
        default: return {particle.rotation};
    }
}

std::vector<const ParticleSystem*> SystemsToDraw(bool overUi) {
    std::vector<const ParticleSystem*> systems;
    for (const Ref<ParticleSystem>& system : Live<ParticleSystem>::All()) {
        // In the world, systems with a mesh are left out here. Over the UI the mesh is ignored and
        // the shape is drawn.
        const bool isPicture = overUi || !system->settings.mesh;
        if (system->settings.overUi == overUi && isPicture && !system->Particles().empty()) {
            systems.push_back(system.Get());
        }
    }
    return systems;
}

}  // namespace

ParticleLook LookOf(const ParticleSystem& system, const Particle& particle) {
    const ParticleSettings& settings = system.settings;
    const float age = Clamp01(1 - particle.remainingLife / particle.lifetime);
    // Without stops, alpha falls from 1 at age 0.75 to 0 at the end; at age 0.9 it is 0.4.
    const Color fade = settings.colorOverLife.stops.empty() ? kWhite.WithAlpha(InverseLerp(1, kFadeFrom, age))
                                                            : settings.colorOverLife.Evaluate(age);
    const float growth = settings.sizeOverLife.keys.empty() ? 1 : settings.sizeOverLife.Evaluate(age);
    ParticleLook look{particle.position, particle.velocity, particle.size * growth, particle.color * fade};
    // Particles can be changed from outside between updates, so one may have run out without
    // having been erased yet.
    if (particle.remainingLife <= 0) look.size = 0;
    // Only place and motion are converted; the size does not follow the object's scale.
    if (settings.space == ParticleSpace::Local) {
        look.position = system.Object().ToWorld(look.position);
        look.velocity = system.Object().Rotation() * look.velocity;
    }
    return look;
}

ParticlePass::ParticlePass() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::DescribeVertex(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                        {2, GL_FLOAT, offsetof(Corner, atlasPoint)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)}});
}

ParticlePass::~ParticlePass() {
    // Once the display is closed, no GL call may be made, so the names are simply let go.
    if (!Display::IsOpen()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void ParticlePass::DrawInWorld(const SceneView& view, RenderStats& stats) {
    // These blank corners also keep Flush from returning early when there is nothing to show. They
    // share one position, so they cover no pixels.
    corners_.resize(kQuad.size());  // unseen: it has the atlas and shaders made with the first scene, not in a race
    std::vector<const ParticleSystem*> systems = SystemsToDraw(false);
    // Blending depends on order, so the farthest system goes first. The order is by emitter:
    // particles within a system keep their own order, and a stable sort stops equally distant
    // systems from swapping.
    std::ranges::stable_sort(systems, std::greater(), [&](const ParticleSystem* system) {
        return glm::distance(view.eye, system->Object().Position());
    });
    for (const ParticleSystem* system : systems) Add(*system, view.rotation);
    Flush(view.toClip, stats);
}

void ParticlePass::DrawOverUi(Vec2 canvasSize, RenderStats& stats) {
    for (const ParticleSystem* system : SystemsToDraw(true)) Add(*system, kNoRotation);
    // The canvas origin is the middle of the screen: on a canvas 800 wide, x = 400 becomes 1.
    // Depth is flattened to 0.
    Flush(Compose(Vec3(0), kNoRotation, Vec3(2.0f / canvasSize, 0)), stats);
}

void ParticlePass::Add(const ParticleSystem& system, Quat viewer) {
    const ParticleSettings& settings = system.settings;
    const Vec3 right = viewer * kRight, up = viewer * kUp;
    for (const Particle& particle : system.Particles()) {
        const auto [position, velocity, size, color] = LookOf(system, particle);
        const Posture posture =
            PostureOf(settings.shape, particle, {glm::dot(velocity, right), glm::dot(velocity, up)});
        const float cosine = std::cos(Radians(posture.degrees)), sine = std::sin(Radians(posture.degrees));
        // Turns clockwise as seen by the viewer: at 90 degrees x points down and y points right.
        // The halving is needed because corners run from −1 to 1 while size is the full width.
        const Vec3 x = (right * cosine - up * sine) * (posture.stretch.x * size / 2);
        const Vec3 y = (up * cosine + right * sine) * (posture.stretch.y * size / 2);
        // With the blend function in Flush, alpha 0 leaves what is behind at full strength, so the
        // colour is added to it.
        const auto bytes = ToBytes(color.Shade(color.a).WithAlpha(settings.blend == Blend::Additive ? 0 : color.a));
        for (const Vec2 corner : kQuad) {
            corners_.push_back(
                {position + x * corner.x + y * corner.y, ParticleAtlas::PointOf(settings.shape, corner), bytes});
        }
    }
}

void ParticlePass::Flush(const Mat4& toClip, RenderStats& stats) {
    if (corners_.empty()) return;
    atlas_->Bind();
    program_.Use();
    program_.Set("toClip", toClip);
    // Fluttering confetti has a negative width half of the time, which reverses its winding;
    // culling would hide it then.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, corners_.size());
    ++stats.drawCalls;
    stats.particles += corners_.size() / kQuad.size();
    // Without this the next batch would draw these corners again. The capacity is kept for the
    // next frame.
    corners_.clear();
}
