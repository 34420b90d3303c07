/*
 * Draws particles onto a target as their lives run out. Emit places the effect, stores the target
 * and starts playing; after that OnLateUpdate passes particles to Steer each frame, ends those
 * that have arrived and raises the events. Init takes the start lifetime from the system, and the
 * steering window is scaled by it.
 */
#include "Base/ParticleLockAt.h"

#include "Base/TransformExtend.h"
#include "platform/time/Time.h"

namespace {
/// A particle with this many seconds left, or fewer, has arrived.
constexpr float kArrival = 0.1f;
}  // namespace

void ParticleLockAt::SetStartLifetime(float seconds) {
    startLifetime = seconds;
    // The copy and the system's setting change together, because the steering window is computed
    // from the copy.
    if (particle) particle->settings.startLifetime = seconds;
}

void ParticleLockAt::Init() {
    if (!particle) particle = Object().Get<ParticleSystem>();
    if (particle) startLifetime = particle->settings.startLifetime;
}

void ParticleLockAt::Emit(Ref<SceneObject> start, Ref<SceneObject> end, const std::vector<Burst>& bursts,
                          bool lookAtTarget) {
    if (lookAtTarget && end) Object().SetRotation(LookRotation(end->Position() - Object().Position()));
    SetTransfromParticle(start);
    target = end;
    if (!bursts.empty()) particle->settings.bursts = bursts;
    particle->Play();
}

void ParticleLockAt::SetTransfromParticle(Ref<SceneObject> from) {
    Object().SetPosition(from ? Vec3(Vec2(from->Position()), Object().Position().z) : Vec3(0));
}

void ParticleLockAt::OnLateUpdate() {
    if (!target || !particle || particle->IsStopped()) return;
    const Vec3 goal = target->Position();
    TransformExtend::SetLocalZ(Object(), goal.z);

    // Counted once before the loop, so all arrivals of one frame report the same number.
    const int alive = static_cast<int>(particle->Particles().size());
    // By index, and checked each time round: a listener may clear or destroy the system.
    for (std::size_t i = 0; particle && i < particle->Particles().size(); ++i) {
        Particle& steered = particle->Particles()[i];
        if (steered.remainingLife < lockAtTime * startLifetime) Steer(steered, goal);
        // Steer sets the life of a particle near the target to 0, so it counts as arrived in this
        // same pass.
        if (steered.remainingLife > kArrival) continue;
        // Written before the events, since a listener may clear the system and leave `steered`
        // dangling.
        steered.remainingLife = 0;
        OnEmitDone(alive);
        if (i == 0) OnTarget(0);
    }
}

void ParticleLockAt::Steer(Particle& steered, Vec3 goal) const {
    // Stays 0 until `lockAtTime` seconds remain, then rises to 1 at the end of life: with
    // `lockAtTime` 1 and 0.25 seconds left it is 0.75.
    const float pull = Clamp01((lockAtTime - steered.remainingLife) / lockAtTime);
    steered.position = Lerp(steered.position, Vec3(Vec2(goal), posZ), pull);
    if (isRotation) {
        const Vec3 way = goal - Object().Position() - steered.position;
        // y is negated, so headings grow clockwise: straight up is −90, which the default
        // `deltaAngle` of 90 turns into 0.
        const float heading = Degrees(std::atan2(-way.y, way.x)) + deltaAngle;
        steered.rotation = Lerp(steered.rotation, heading, pull * Time::Delta() * drift);
    }
    if (glm::distance(goal, steered.position) <= distanceToKill) steered.remainingLife = 0;
}
