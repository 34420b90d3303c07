/*
 * Draws one SceneView in a fixed order: shadow map, sky, opaque items, blended items. The shadow
 * map comes first because surfaces look it up, and the sky comes next because it clears the
 * target. Item lists arrive culled and sorted, and are drawn as they stand. Programs for surfaces
 * are made when an item first needs them and are then kept, while the counts add up in the
 * caller's stats.
 */
#include "platform/render/ScenePass.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>

namespace {

/// A software renderer places triangles on our thread and fills them on its own. Handing them over in lots keeps both
/// at work.
constexpr int kTrianglesPerLot = 10000;

/// Shaders add light up as the square of a colour, which is near enough to sRGB's curve.
Vec3 AsLight(Color color) {
    // A channel of 0.5 becomes 0.25, where sRGB's curve gives about 0.21.
    return Gl::Rgb(color * color);
}

// An object scaled by -1 along one axis has a negative determinant: its triangles turn the other
// way round, and without the switch its back faces would be the ones shown.
void SetCulling(const DrawItem& item) {
    (item.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // The view is left-handed, so fronts run clockwise unless the object is mirrored.
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
}

// Uniforms belong to a program, so the view has to be sent again whenever another program comes
// into use.
void SetView(const Gl::Program& program, const SceneView& view) {
    const Atmosphere& air = view.air;
    program.Set("toClip", view.toClip);
    program.Set("eye", view.eye);
    program.Set("toSun", view.toSun);
    program.Set("sunLight", view.sunLight);
    program.Set("skyLight", AsLight(air.skyLight));
    program.Set("groundLight", AsLight(air.groundLight));
    program.Set("fogColor", Gl::Rgb(air.horizon));
    // The second number is the distance from `fogStart` to `fogHalf`, held to at least 1: 50 and
    // 200 give (50, 150). Without an Environment the fog starts at the far clip distance, which
    // may lie beyond `fogHalf`.
    program.Set("fogRange", Vec2(air.fogStart, std::max(1.0f, air.fogHalf - air.fogStart)));
    // Without a shadow map no item is marked as shadowed, so the identity is only a filler.
    program.Set("toShadowClip", view.toShadowClip.value_or(Mat4(1)));
    program.Set("shadowTexel", view.shadowTexel);
}

void SetItem(const Gl::Program& program, const DrawItem& item) {
    const Material& material = *item.material;
    const Color tint = material.color * item.tint;
    // Entry 0 is the tint alone, and the material's slot n is entry n + 1, tinted too.
    std::array<Vec4, Material::kSlots + 1> palette{Gl::Rgba(tint)};
    for (int slot = 0; slot < Material::kSlots; ++slot) palette[slot + 1] = Gl::Rgba(material.palette[slot] * tint);
    glUniform4fv(program.Location("palette"), palette.size(), &palette[0].x);
    program.Set("toWorld", item.toWorld);
    program.Set("materialGlow", material.glow);
    program.Set("fogAmount", material.fogged ? 1.0f : 0.0f);
    program.Set("fogCover", material.blend == Blend::Additive ? 0.0f : 1.0f);
    // Opaque items are drawn with blending off, so whatever factors were left do not matter to
    // them. Additive ones only add to what is behind; others also cover it by their alpha.
    if (material.blend != Blend::Opaque) {
        glBlendFunc(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

void ScenePass::Draw(const SceneView& view, const RenderTarget& target, RenderStats& stats) {
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask, and this method ends with it off. Left so, the next picture
    // would keep the old depth.
    glDepthMask(GL_TRUE);
    if (view.toShadowClip) DrawShadowMap(view, stats);

    target.Bind();
    DrawSky(view);
    glEnable(GL_DEPTH_TEST);
    DrawItems(view, view.opaque, stats);
    // Blended surfaces stay hidden behind opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    DrawItems(view, view.blended, stats);
}

void ScenePass::DrawShadowMap(const SceneView& view, RenderStats& stats) {
    if (!shadowMap_) shadowMap_.emplace(RenderTarget::Kind::ShadowMap, Vec2i(SceneView::kShadowMapSize));
    shadowMap_->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // Depth is written only while the depth test is on.
    glEnable(GL_DEPTH_TEST);
    depth_.Use();
    for (const DrawItem& item : view.casters) {
        SetCulling(item);
        depth_.Set("toClip", *view.toShadowClip * item.toWorld);
        item.mesh->Draw();
        ++stats.drawCalls;
        stats.shadowTriangles += item.mesh->TriangleCount();
    }
    // It stays bound for the shadowed surfaces to look up.
    shadowMap_->BindTexture();
}

void ScenePass::DrawItems(const SceneView& view, const std::vector<DrawItem>& items, RenderStats& stats) {
    const Gl::Program* inUse = nullptr;
    int lotEnd = stats.triangles + kTrianglesPerLot;
    for (const DrawItem& item : items) {
        // Comparing addresses is sound because a map's entries do not move when others are added.
        // Items are in order of distance, so a program may come into use several times.
        if (const Gl::Program& program = ProgramFor(item); &program != inUse) {
            inUse = &program;
            program.Use();
            SetView(program, view);
        }
        SetCulling(item);
        SetItem(*inUse, item);
        item.mesh->Draw();
        ++stats.drawCalls;
        stats.triangles += item.mesh->TriangleCount();
        // Starting from 0 with meshes of 4000 triangles, the third brings 12000 and a flush, and
        // the next lot ends at 22000.
        if (stats.triangles > lotEnd && Gl::IsSoftware()) {
            glFlush();
            lotEnd = stats.triangles + kTrianglesPerLot;
        }
    }
}

/// Clears the target, and paints only what is above the horizon.
void ScenePass::DrawSky(const SceneView& view) const {
    const Atmosphere& air = view.air;
    glClearColor(air.horizon.r, air.horizon.g, air.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The shadow pass leaves depth test and culling on. With the test off the sky writes no depth,
    // so everything drawn later can cover it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    sky_.Use();
    // Moving by the eye cancels the camera's position and leaves its rotation and projection, so
    // the inverse turns points of the screen into directions in the world.
    sky_.Set("toDirection", glm::inverse(view.toClip * Compose(view.eye, kNoRotation)));
    sky_.Set("horizon", Gl::Rgb(air.horizon));
    sky_.Set("top", Gl::Rgb(air.skyTop));
    // A `skyHeight` of 30 degrees gives 2, and the sine of an elevation times 2 reaches 1 at 30
    // degrees.
    sky_.Set("gradient", 1 / std::sin(Radians(air.skyHeight)));
    sky_.Set("glow", Gl::Rgba(air.sunGlow));
    sky_.Set("toGlow", glm::normalize(air.sunGlowDirection));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (Gl::IsSoftware()) glFlush();  // the first lot
}

// Two flags allow at most four programs. References to them stay good as more are added.
const Gl::Program& ScenePass::ProgramFor(const DrawItem& item) {
    const std::pair variant{item.mesh->IsGlossy(), item.shadowed};
    if (const auto found = surfaces_.find(variant); found != surfaces_.end()) return found->second;
    const char* shaders = variant.first ? "glossy" : "matt";
    // The ".0" makes the size a float, as GLSL ES does not convert whole numbers by itself.
    const std::string defines =
        fmt::format("#define SHADOWED\n#define SHADOW_MAP_SIZE {}.0", SceneView::kShadowMapSize);
    return surfaces_.try_emplace(variant, shaders, item.shadowed ? defines : "").first->second;
}
