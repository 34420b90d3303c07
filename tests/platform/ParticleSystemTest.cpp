/*
 * Runs particle effects on simulated time and counts or inspects the particles that are alive.
 * Emitter creates an object with the given settings, Advance moves the clock, and the checks then
 * look at Particles. Together they cover emission, direct changes to live particles, and behaviour
 * while game time stands still.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Emitter(ParticleSettings settings) {
        // Overrides whatever a case sets, as the cases expect exact counts.
        settings.variation = 0;
        return SceneObject::Create("Effect").Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleSystemTest, EmitsByBurstsAndRateWithinItsLimit) {
    // The counts follow from a cycle of one second. The loop has bursts at 0, 0.8 and 1: 5 + 7 + 5
    // = 17. A rate of 3 gives 4.5, of which 4 are whole, so fractions must carry over between
    // frames; 10.5 without a loop stops at 10.
    const struct {
        const char* name;
        ParticleSettings settings;
        int afterOneAndAHalfSeconds;
    } cases[] = {
        {"bursts, each once", {.bursts = {{0, 5}, {0.5f, 7}}, .startLifetime = 9}, 12},
        {"bursts again in a loop", {.loop = true, .bursts = {{0, 5}, {0.8f, 7}}, .startLifetime = 9}, 17},
        {"a rate below the frame rate", {.loop = true, .rate = 3, .startLifetime = 9}, 4},
        {"a rate ends with the duration", {.rate = 10.5f, .startLifetime = 9}, 10},
        {"the limit", {.rate = 500, .maxParticles = 30, .startLifetime = 9}, 30},
        {"lives end", {.bursts = {{0, 5}}, .startLifetime = 1.2f}, 0},
        {"waits to be played", {.playOnEnable = false, .rate = 10, .startLifetime = 9}, 0},
    };
    for (const auto& [name, settings, count] : cases) {
        const ParticleSystem& system = Emitter(settings);
        Advance(1.5);
        EXPECT_EQ(std::ssize(system.Particles()), count) << name;
        // An effect that has finished emitting does not count as stopped while particles are still
        // alive.
        EXPECT_EQ(system.IsStopped(), count == 0) << name;
    }
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeSteeredAndEnded) {
    ParticleSystem& system = Emitter({.playOnEnable = false, .startLifetime = 5});
    system.Emit(2);
    // A life of zero removes the particle at the next update, so the one left at index 0 is the
    // former second one.
    system.Particles()[0].remainingLife = 0;
    system.Particles()[1].velocity = {3, 0, 0};
    Advance(1);
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_NEAR(system.Particles()[0].position.x, 3, 0.1f);
}

TEST_F(ParticleSystemTest, OnlyRealTimeEffectsGoOnInAPauseAndNoneDrawsOnTheGamesRandomness) {
    // A copy of the generator's state: if both give the same bits at the end, the effects have
    // drawn nothing from the game's own.
    Random untouched = Random::Game();
    Time::SetScale(0);
    const ParticleSystem& inGame = Emitter({.rate = 50});
    const ParticleSystem& inMenu = Emitter({.realTime = true, .rate = 50});
    Advance(0.5);
    EXPECT_TRUE(inGame.Particles().empty());
    EXPECT_FALSE(inMenu.Particles().empty());
    EXPECT_EQ(Random::Game().Bits(), untouched.Bits());
}

}  // namespace
