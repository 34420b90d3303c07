/*
 * Fits a bike's body with three looping particle emitters and two sound sources, and leaves
 * references to them in the controller, which drives them from then on. The emitters hang from the
 * body, so they follow its movement and tilt. The body and the engine's audio source must exist
 * beforehand, whereas the boost's source is made here. A crash is noticed by polling the
 * controller's flag every frame.
 */
#include "content/bikes/BikeEffects.h"

#include "content/props/Effects.h"
#include "content/screens/EveryFrame.h"
#include "gameplay/BikeController.h"
#include "platform/audio/Audio.h"
#include "platform/render/ParticleSystem.h"

namespace {

// The controller switches the dust by its size and the exhaust by its speed, each between 0 and 1.

ParticleSettings Dust() {
    // Size 0 keeps the dust unseen while it is emitted. About 75 × 0.5 = 38 particles live at
    // once, within the limit of 48.
    return {.loop = true,
            .rate = 75,
            .maxParticles = 48,
            .area{0.15f, 0.05f, 0.2f},
            .direction = glm::normalize(Vec3(-1, 0.7f, 0)),
            .startLifetime = 0.5f,
            .startSpeed = 2.5f,
            .startSize = 0,
            .variation = 0.5f,
            .colors = {Color::Hex(0xEDE4D3), Color::Hex(0xD8CDB8)},
            .spin = 90,
            .drag = 0.9f,
            .sizeOverLife = Curve::Linear({{0, 0.45f}, {0.35f, 1}, {1, 1.3f}}),
            .colorOverLife = {{{0, kWhite.WithAlpha(0.6f)}, {1, kClear}}}};
}

ParticleSettings Exhaust() {
    return {.loop = true,
            .rate = 18,
            .maxParticles = 16,
            .direction = -kRight,
            .spread = 15,
            .startLifetime = 0.55f,
            .startSpeed = 0,
            .startSize = 0.38f,
            .colors = {Color::Hex(0x9AA0AB)},
            .spin = 60,
            .gravity = -1.5f,
            .sizeOverLife = Curve::Linear({{0, 0.25f}, {1, 1}}),
            .colorOverLife = {{{0, kWhite.WithAlpha(0.45f)}, {1, kClear}}}};
}

ParticleSettings Flame() {
    // Local space keeps the flame attached to a fast bike instead of trailing behind. Some 330 ×
    // 0.24 = 79 particles live at once, so a higher rate or longer life would run into the limit
    // of 80.
    return {.space = ParticleSpace::Local,
            .loop = true,
            .rate = 330,
            .maxParticles = 80,
            .area{0.15f, 0, 0},
            .direction = -kRight,
            .spread = 3,
            .startLifetime = 0.24f,
            .startSpeed = 9,
            .startSize = 0.55f,
            .variation = 0.15f,
            .spin = 400,
            .sizeOverLife = Curve::Linear({{0, 0.35f}, {0.3f, 1}, {1, 0.15f}}),
            .colorOverLife = {{{0, Color::Hex(0xE8FCFF)},
                               {0.18f, Color::Hex(0x47D6FF)},
                               {0.3f, Color::Hex(0xFFF6C2)},
                               {0.55f, Color::Hex(0xFFB326)},
                               {1, Color::Hex(0xFF4A1E, 0.7f)}}}};
}

}  // namespace

void AddBikeEffects(BikeController& bike, const BikeGeometry& geometry) {
    SceneObject& body = bike.body->Object();
    const auto emitter = [&](const char* name, Vec3 place, ParticleSettings settings) -> ParticleSystem& {
        // Geometry counts from midway between the axles, but the body's origin is its centre of
        // mass. With the default geometry the exhaust's height of 0.52 becomes 0.52 - 0.22 = 0.3.
        return body.AddChild(name, place - geometry.centre).Add<ParticleSystem>(std::move(settings));
    };
    // Just behind the axle and 0.12 above the tyre's lowest point.
    const Vec3 behindTyre = geometry.RearAxle() + Vec3(-0.2f, 0.12f - geometry.wheelRadius, 0);
    bike.smokeWheelEffect = emitter("Dust", behindTyre, Dust());
    bike.exhaustEffect = emitter("Exhaust", geometry.exhaust, Exhaust());
    bike.nitroEffect = emitter("Flame", geometry.exhaust, Flame());
    // The flame has full size and speed from the outset, so it would burn before any boost if left
    // active.
    bike.nitroEffect->Object().SetActive(false);
    // The flag is set at the first crash and never cleared, so the wipeout appears once per bike,
    // however long `crashed` stays true. Both captures are references, so the controller must
    // outlive this component.
    body.Add<EveryFrame>([&bike, &body, wasCrashed = false]() mutable {
        if (bike.crashed && !std::exchange(wasCrashed, true))
            Instantiate(Effects::Wipeout(), body.Position(), kNoRotation);
    });

    bike.engineAudio->clip = AudioClip::Find("Engine");
    bike.engineAudio->playWhenEnabled = true;
    bike.engineAudio->priority = 16;
    bike.engineAudio->volume = 0;  // faded in as the level is revealed
    bike.nitroAudio = body.AddChild("BoostSound").Add<AudioSource>();
    bike.nitroAudio->clip = AudioClip::Find("Boost");
}
