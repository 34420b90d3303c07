#pragma once

#include "platform/render/ParticleSystem.h"

/// Steers an effect's particles: they fly freely until their last `lockAtTime` seconds, and are then drawn onto the
/// target. Without a target the effect plays unguided.
class ParticleLockAt : public Component {
public:
    /// Without a system it takes the one on its own object.
    explicit ParticleLockAt(Ref<ParticleSystem> system = {}) : particle(system) {}

    Ref<SceneObject> target;
    float lockAtTime = 1;
    float distanceToKill = 0.025f;  ///< a particle this near the target dies at once
    float posZ = 0;                 ///< z of the point that they home onto
    bool isRotation = false;        ///< whether they also turn towards it
    float drift = 10;               ///< how fast they turn
    float deltaAngle = 90;          ///< degrees added to their heading

    /// Raised with 0 when the oldest particle arrives.
    Event<int> OnTarget;
    /// Raised with the live count for each particle that arrives.
    Event<int> OnEmitDone;

    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float seconds);

    /// Runs whenever the component is enabled.
    void Init();
    /// Plays from `start` to `end`. Empty `bursts` keep the effect's own.
    void Emit(Ref<SceneObject> start, Ref<SceneObject> end, const std::vector<Burst>& bursts = {},
              bool lookAtTarget = false);
    /// Moves the effect onto `from`, at its own depth; without one, to the origin.
    void SetTransfromParticle(Ref<SceneObject> from);
    void SetTargetTransform(Ref<SceneObject> value) { target = value; }

private:
    void OnEnable() override { Init(); }
    void OnLateUpdate() override;
    void Steer(Particle& steered, Vec3 goal) const;

    Ref<ParticleSystem> particle;
    float startLifetime = 5;
};
