/*
 * Simulates particles on the CPU. Each update goes through Advance, which first moves and ages the
 * live particles and then, while emitting, lets EmitDue spawn what bursts and rate call for. Spawn
 * draws a particle's start values from the system's own random numbers. World particles are stored
 * in world coordinates; local ones are stored relative to the object and converted when their look
 * is worked out.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Live.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

constexpr float kPrewarmStep = 0.1f;
/// An emitter that moves further than this in a frame has been put somewhere else, and leaves no trail on the way.
constexpr float kLongestTrail = 3;

struct ParticleSeeds {
    Random stream{0x9A27};
};

}  // namespace

// Each system draws its seed from one stream shared within a run, so seeds depend on the order in
// which systems are made.
ParticleSystem::ParticleSystem(ParticleSettings effect)
    : settings(std::move(effect)), random_(PerRun<ParticleSeeds>().stream.Bits()) {}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    playTime_ = owed_ = 0;
    // Forgetting the old origin keeps a restarted emitter from drawing a trail from where it last
    // emitted.
    lastOrigin_.reset();
    if (!settings.prewarm) return;
    // Runs in whole steps: a lifetime of 0.25 takes three and simulates 0.3 seconds.
    for (float time = 0; time < settings.startLifetime; time += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Origin(), 0);
}

void ParticleSystem::OnEnable() {
    Live<ParticleSystem>::Add(*this);
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Live<ParticleSystem>::Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    const float seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
    if (seconds > 0) Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first because Spawn already advances a new particle by its age; the other order
    // would move it twice.
    MoveParticles(seconds);
    if (emitting_) EmitDue(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. The floor of 0 makes a long frame stop
    // a particle instead of reversing it.
    const float keptSpeed = std::max(0.0f, 1 - settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLife -= seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLife <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = playTime_;
    playTime_ += seconds;
    for (const Burst& burst : settings.bursts) {
        // The start is included and the end is not, so a burst at 0 fires in the first step and
        // none fires twice on a shared boundary.
        if (burst.time >= from && burst.time < playTime_) Emit(burst.count);
    }

    // Spread over the frame's path and time, so that a fast emitter leaves an even trail.
    const Vec3 origin = Origin();
    const bool glided = lastOrigin_ && glm::distance(*lastOrigin_, origin) < kLongestTrail;
    owed_ += settings.rate * seconds;
    while (owed_ >= 1) {
        owed_ -= 1;
        // The share of the frame since this particle was due. At rate 10 over 0.25 seconds 2.5 are
        // owed: the first gets 0.6, the second 0.2, and 0.5 is carried over.
        const float ago = Clamp01(owed_ / (settings.rate * seconds));
        Spawn(glided ? Lerp(origin, *lastOrigin_, ago) : origin, ago * seconds);
    }
    lastOrigin_ = origin;

    if (playTime_ < settings.duration) return;
    // Starting again from exactly 0 lets bursts at time 0 fire in the next loop too.
    playTime_ = 0;
    emitting_ = settings.loop;
}

void ParticleSystem::Spawn(Vec3 origin, float age) {
    // When full, the new particle is dropped and the old ones stay.
    if (std::ssize(particles_) >= settings.maxParticles) return;
    const Quat turn = settings.space == ParticleSpace::World ? Object().Rotation() : kNoRotation;
    const Vec3 spot = Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f;

    Particle particle;
    particle.velocity = turn * RandomDirection();
    particle.velocity *= Varied(settings.startSpeed);
    particle.position = origin + turn * (spot * settings.area) + particle.velocity * age;
    particle.spin = random_.Range(-settings.spin, settings.spin);
    particle.rotation = settings.spin != 0 ? random_.Range(0, 360) : 0;
    particle.size = Varied(settings.startSize);
    if (!settings.colors.empty()) particle.color = settings.colors[random_.Index(settings.colors.size())];
    particle.lifetime = Varied(settings.startLifetime);
    particle.remainingLife = particle.lifetime - age;
    particles_.push_back(particle);
}

Vec3 ParticleSystem::Origin() const {
    return settings.space == ParticleSpace::World ? Object().Position() : Vec3(0);
}

Vec3 ParticleSystem::RandomDirection() {
    // The direction must not be zero, since it has no unit vector.
    const Vec3 axis = glm::normalize(settings.direction);
    // Over the UI the spread stays in the canvas plane.
    if (settings.overUi) return AngleAxis(random_.Range(-settings.spread, settings.spread), kForward) * axis;

    // The second axis is for steep directions, where a cross product with up would shrink towards
    // zero.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    // An even choice of cosine spreads directions evenly over the cone's cap; an even choice of
    // angle would crowd them around the axis.
    const float along = random_.Range(std::cos(Radians(settings.spread)), 1);
    const Vec3 outwards = AngleAxis(random_.Range(0, 360), axis) * side;
    return axis * along + outwards * std::sqrt(std::max(0.0f, 1 - along * along));
}

float ParticleSystem::Varied(float value) {
    // A value of 10 with a variation of 0.3 gives between 7 and 10.
    return value * (1 - settings.variation * random_.Value());
}
