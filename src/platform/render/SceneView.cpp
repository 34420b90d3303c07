/*
 * Turns the live scene into what one picture needs: the camera's matrices, the light and air, and
 * lists of items to draw. The constructor settles the camera and sun first, because the Gatherer
 * takes its two frustums from them when it is made. Each mesh part or solid particle is then
 * tested against both and put into the lists it belongs to, and the visible lists are sorted last.
 * Items point to meshes and materials without owning them.
 */
#include "platform/render/SceneView.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/Light.h"
#include "platform/render/Live.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace {

/// How far towards the sun, beyond the shadowed ground, things still cast shadows on it.
constexpr float kCasterReach = 40;

// Stands in where a renderer has no material, and serves all solid particles. It is global so that
// items can point to it.
const Material kPlain;

Bounds InWorld(const Bounds& local, const Mat4& toWorld) {
    const Vec3 centre = toWorld * Vec4(local.Centre(), 1), half = local.Size() / 2.0f;
    // Each turned axis adds the size of its own share, which gives the smallest upright box around
    // the turned one. A cube reaching 1 each way, turned 45 degrees about the vertical, reaches
    // 1.41 to the sides.
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toWorld[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

Atmosphere AirFor(const Camera& camera) {
    if (const Environment* environment = Live<Environment>::Latest()) return environment->atmosphere;
    // Sky and horizon share one colour, and fog starts only at the far clip distance.
    return {.skyTop = camera.background, .horizon = camera.background, .fogStart = camera.farClip};
}

/// The map covers a ball in front of the camera, and moves by whole texels so that shadows' edges do not crawl.
void AimShadowMap(SceneView& view, const Light& sun) {
    // A `shadowDistance` of 100 gives a ball of radius 65 centred 50 ahead, from 15 behind the eye
    // to 115 in front. A texel is then 130 / 1536, about 0.085.
    const float radius = sun.shadowDistance * 0.65f;
    view.shadowTexel = 2 * radius / SceneView::kShadowMapSize;
    const Quat toLight = glm::inverse(sun.Object().Rotation());
    const Vec3 centre = toLight * (view.eye + view.rotation * kForward * (sun.shadowDistance * 0.5f));
    // Rounding is done along the light's own axes, since the map's texels line up with those and
    // not with the world's.
    const Vec3 snapped = glm::round(centre / view.shadowTexel) * view.shadowTexel;
    view.toShadowClip = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kCasterReach, 2 * radius) *
                        Compose(-snapped, toLight);
}

/// Sorts what is shown into the view's lists.
class Gatherer {
public:
    explicit Gatherer(SceneView& view) : view_(view), seen_(view.toClip) {
        // Without a shadow map this stays empty, and then nothing casts or receives.
        if (view.toShadowClip) shadowed_.emplace(*view.toShadowClip);
    }

    void Add(const MeshRenderer& renderer) {
        const Material* material = renderer.material ? renderer.material.get() : &kPlain;
        renderer.ForEachPart([&](const Mesh& mesh, const SceneObject& object) {
            Add({&mesh, material, object.WorldMatrix()}, renderer.castShadows, renderer.receiveShadows,
                renderer.drawDistance);
        });
    }

    void Add(const ParticleSystem& system) {
        // Systems without a mesh, and those over the UI, add nothing to the scene's lists.
        if (!system.settings.mesh || system.settings.overUi) return;
        for (const Particle& particle : system.Particles()) {
            const ParticleLook look = LookOf(system, particle);
            // The axis leans with the particle's spin, so pieces tumble differently. Its fixed
            // parts keep its length above zero, as normalising needs.
            const Quat tumble = AngleAxis(particle.rotation, glm::normalize(Vec3(1, particle.spin / 200, 0.6f)));
            // Solid pieces cannot fade, so they shrink away.
            const Mat4 toWorld = Compose(look.position, tumble, Vec3(look.size * look.color.a));
            Add({system.settings.mesh.get(), &kPlain, toWorld, look.color.WithAlpha(1)}, false, false, INFINITY);
        }
    }

private:
    void Add(DrawItem item, bool casts, bool receives, float drawDistance) {
        const Bounds box = InWorld(item.mesh->GetBounds(), item.toWorld);
        item.distance = glm::distance(view_.eye, box.Centre());
        // This comes before the casters are gathered, so a thing beyond its draw distance loses
        // its shadow too.
        if (item.distance > drawDistance) return;

        const bool isOpaque = item.material->blend == Blend::Opaque;
        const bool nearShadows = (casts || receives) && shadowed_ && shadowed_->Touches(box);
        // Casters are taken before the test against the camera's view, because a thing out of
        // sight can throw a shadow into it. Blended ones cast none.
        if (casts && isOpaque && nearShadows) view_.casters.push_back(item);
        if (!seen_.Touches(box)) return;

        item.shadowed = receives && nearShadows;
        (isOpaque ? view_.opaque : view_.blended).push_back(item);
    }

    SceneView& view_;
    Frustum seen_;
    std::optional<Frustum> shadowed_;
};

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    // A point is in view when each of its clip x, y and z lies between -w and w. Each of those six
    // limits is a sum or difference of two rows, giving a plane that points inwards. Only signs
    // are tested, so the planes need no unit length.
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 centre = box.Centre(), half = box.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Tests the corner furthest along the plane's normal; if even that is behind, the whole
        // box is. For the plane x >= 0, a box reaching 2 from its centre passes at x = -1 (-1 + 2
        // = 1) and fails at -3 (-1).
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

SceneView::SceneView(const Camera& camera, float aspect)
    : eye(camera.Object().Position()),
      rotation(camera.Object().Rotation()),
      toClip(camera.Projection(aspect) * camera.View()),
      air(AirFor(camera)) {
    // Only the latest light counts. Without one, `sunLight` stays zero.
    if (const Light* sun = Live<Light>::Latest()) {
        toSun = -sun->Object().Forward();
        sunLight = Gl::Rgb(sun->color * sun->color) * sun->intensity;
        if (sun->shadows == Shadows::Soft) AimShadowMap(*this, *sun);
    }

    Gatherer gatherer(*this);
    for (const Ref<MeshRenderer>& renderer : Live<MeshRenderer>::All()) gatherer.Add(*renderer);
    for (const Ref<ParticleSystem>& system : Live<ParticleSystem>::All()) gatherer.Add(*system);
    // Near things first lets the depth test spare the work on what they hide. Blended ones go the
    // other way, as each mixes with what is already behind it. Equal distances keep their order.
    std::ranges::stable_sort(opaque, std::less(), &DrawItem::distance);
    std::ranges::stable_sort(blended, std::greater(), &DrawItem::distance);
}
