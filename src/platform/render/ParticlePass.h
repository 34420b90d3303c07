#pragma once

#include "platform/render/Gl.h"
#include "platform/render/ParticleAtlas.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneView.h"
#include "platform/render/Texture.h"

/// A particle as it shows at this moment of its life.
struct ParticleLook {
    Vec3 position;  ///< in the world
    Vec3 velocity;
    float size;
    Color color;
};

ParticleLook LookOf(const ParticleSystem& system, const Particle& particle);

/// Draws the particles that are pictures turned to the viewer, all in one batch.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;

    void DrawInWorld(const SceneView& view, RenderStats& stats);
    void DrawOverUi(Vec2 canvasSize, RenderStats& stats);

private:
    struct Corner {
        Vec3 position;
        Vec2 atlasPoint;
        std::array<std::uint8_t, 4> color;  ///< premultiplied; an additive particle has no alpha
    };

    void Add(const ParticleSystem& system, Quat viewer);
    void Flush(const Mat4& toClip, RenderStats& stats);

    Gl::Program program_{"particle"};
    const TextureRef atlas_ = Texture::Deferred(ParticleAtlas::Paint);
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Corner> corners_;
};
