#pragma once

#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

/// A particle's picture. Each is shaded in greys and takes the particle's colour.
enum class ParticleShape {
    Puff,      ///< a lumpy cloud: dust, smoke, fire
    Glow,      ///< a soft dot: flames, flashes, snow
    Spark,     ///< a streak along its way
    Confetti,  ///< a slip of paper that flutters
    Star,
    Coin,  ///< turns over as it flies
    Gem,
    Bolt,
    Ring,  ///< a shock wave
    Count
};

enum class ParticleSpace {
    World,  ///< once out, particles stay behind when the emitter moves
    Local,  ///< they move with it, and their positions are in its coordinates
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float rotation = 0;  ///< degrees, clockwise on the screen
    float spin = 0;      ///< degrees a second
    float size = 1;      ///< across, at its start
    Color color;         ///< at its start
    float lifetime = 1;
    float remainingLife = 1;  ///< at 0 it is gone
};

/// `count` particles at once, `time` seconds into each play.
struct Burst {
    float time = 0;
    int count = 0;
};

/// An effect. Lengths are metres, or canvas units when it is over the UI. Any field may be changed in play.
struct ParticleSettings {
    ParticleShape shape = ParticleShape::Puff;
    /// Tumbling, lit copies of this in place of `shape`, scaled by their size. Not over the UI.
    MeshRef mesh;
    Blend blend = Blend::Alpha;
    /// Drawn on the canvas, over all the UI. There a world position's x and y are a canvas position.
    bool overUi = false;
    ParticleSpace space = ParticleSpace::World;

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;     ///< of one play's emission
    bool prewarm = false;   ///< starts as if it had been playing for a lifetime
    bool realTime = false;  ///< goes on while the game is slowed or paused
    float rate = 0;         ///< particles a second
    std::vector<Burst> bursts;
    int maxParticles = 256;

    /// Particles start anywhere in a box of this size about the emitter, and leave within `spread` degrees of
    /// `direction`; 180 is every way. Both turn with the emitter.
    Vec3 area{0};
    Vec3 direction = kUp;
    float spread = 25;

    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 1;
    /// Each particle's lifetime, speed and size are less than the above by up to this share.
    float variation = 0.3f;
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;
    /// Up to this many degrees a second, either way. Particles that spin also start at any angle.
    float spin = 0;

    float gravity = 0;  ///< downward acceleration; negative rises
    float drag = 0;     ///< the share of its speed lost in a second

    /// Over life from 0 to 1, multiplying the start values. With no keys the size stays; with no stops the particle
    /// fades over the last quarter of its life.
    Curve sizeOverLife;
    Gradient colorOverLife;
};

/// Emits and moves particles during the frame updates. It has random numbers of its own.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings effect = {});

    ParticleSettings settings;

    /// Starts emitting from the beginning, unless it is emitting already. Live particles stay.
    void Play();
    /// Ends the emission. Live particles live on.
    void Stop();
    void Clear() { particles_.clear(); }
    /// That many particles at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsStopped() const { return !IsPlaying(); }

    /// The live particles, oldest first, to read and to change. Deactivating the object clears them.
    std::vector<Particle>& Particles() { return particles_; }
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void Spawn(Vec3 origin, float age);
    Vec3 Origin() const;
    Vec3 RandomDirection();
    float Varied(float value);

    Random random_;
    std::vector<Particle> particles_;
    std::optional<Vec3> lastOrigin_;
    float playTime_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that `rate` has not yet emitted
    bool emitting_ = false;
};
