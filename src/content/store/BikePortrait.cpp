/*
 * Turns a bike's 3D model into a texture with a clear ground for the UI. The portrait box is made
 * at once, and the picture is taken later in a callback that runs before the next rendered
 * picture. That callback builds a temporary studio, captures it against black and against white,
 * works out the transparency from the two, and destroys the studio.
 */
#include "content/store/BikePortrait.h"

#include "content/models/BikeModel.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace {

constexpr Vec2i kPixels{1020, 680};
// Metres.
constexpr Vec3 kStudio{0, 1000, 0};  ///< far above any scene
constexpr Vec3 kEye{2.7f, 1.05f, -5.9f};
constexpr Vec3 kFocus{0.04f, 0.68f, 0};

Camera& AddCamera(SceneObject& studio) {
    SceneObject& tripod = studio.AddChild("Camera", kEye);
    // The studio has been moved but not turned, so a direction between two studio points also
    // holds in the world.
    tripod.SetRotation(LookRotation(kFocus - kEye));
    Camera& camera = tripod.Add<Camera>();
    camera.fieldOfView = 17;
    // The bike is about 6.5 metres away, well within this range, while scenery near the world's
    // origin is far beyond it.
    camera.farClip = 20;
    return camera;
}

void AddLamp(SceneObject& studio) {
    SceneObject& lamp = studio.AddChild("Lamp");
    lamp.SetEuler({38, -5, 0});
    Light& light = lamp.Add<Light>();
    light.intensity = 1.15f;
    light.shadowDistance = 12;
}

/// A pixel is as clear as it differs between a black and a white ground.
Image CutOut(Image onBlack, const Image& onWhite) {
    for (int y = 0; y < onBlack.size.y; ++y) {
        for (int x = 0; x < onBlack.size.x; ++x) {
            const Color dark = onBlack.At(x, y);
            // A pixel of colour c and cover a shows a*c on black and a*c + 1 - a on white, so the
            // difference is 1 - a. For example, 0.3 against 0.8 gives a cover of 0.5. One channel
            // is enough because both grounds are grey.
            const float cover = Clamp01(1 - (onWhite.At(x, y).g - dark.g));
            onBlack.Set(x, y, dark.WithAlpha(cover));  // its edge stays dark, like the outlines of the UI
        }
    }
    return onBlack;
}

Image Photograph(const BikeDef& bike) {
    SceneObject& studio = SceneObject::Create("Studio");
    studio.SetPosition(kStudio);
    AddDisplayBike(studio, bike);
    AddLamp(studio);
    const Camera& camera = AddCamera(studio);
    Atmosphere& air = studio.Add<Environment>().atmosphere;
    const auto shootAgainst = [&](Color ground) {
        air.skyTop = air.horizon = ground;
        return Renderer::Capture(camera, kPixels);
    };
    // The two captures may run in either order, since each sets its own ground first. Both must be
    // done before the studio is destroyed.
    const Image picture = CutOut(shootAgainst(kBlack), shootAgainst(kWhite));
    studio.DestroyNow();
    return picture;
}

}  // namespace

UiImage& AddBikePortrait(Ui ui, const BikeDef& bike, Vec2 at, float width) {
    UiImage& portrait = ui.Box({.name = "Portrait", .at = at, .size = Vec2(kPixels) * (width / kPixels.x)});
    // The portrait may be gone by the time this runs, hence the check on the Ref. The bike is held
    // by plain reference, so its definition must outlive the wait.
    Renderer::BeforeNextPicture([image = Ref(portrait), &bike] {
        if (image) image->texture = Texture::FromImage(Photograph(bike));
    });
    return portrait;
}
