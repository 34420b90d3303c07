#include "support/GameTest.h"
#include "support/Hearing.h"

namespace {

constexpr double kSilence = -120;  ///< dBFS

/// Listens to the whole game through the mixer's loopback device.
class GameSound : public GameTest {
protected:
    GameSound() { Audio::StartRecording(); }

    std::vector<float> Listen(double seconds) {
        Audio::TakeRecording();
        game.Wait(seconds);
        return Audio::TakeRecording();
    }

    /// Until the start's voice has died away and the idling engine is all that is heard.
    void IdleAtTheStart() { game.Run("level Level_GasStation_02\nwait 4"); }
};

TEST_F(GameSound, TheEnginesPitchFollowsTheThrottle) {
    IdleAtTheStart();
    const std::vector<float> idling = Listen(0.4);
    EXPECT_GT(Loudness(idling), -35);

    game.Run("hold gas\nwait 0.7");
    EXPECT_NEAR(PitchRatio(Listen(0.4), idling), 1.2 / 0.5, 0.15);
    game.Run("release gas\nwait 0.8");
    EXPECT_NEAR(PitchRatio(Listen(0.4), idling), 1, 0.05);
}

TEST_F(GameSound, ThePauseSilencesARaceAndOnlyTheSoundSliderTurnsItDown) {
    IdleAtTheStart();
    const double full = Loudness(Listen(2));
    for (const auto& [slider, decibels] : {std::pair{"Music", 0.0}, {"Sound", -22.5}}) {
        game.Run("tap Pause\nuntil button Resume");
        EXPECT_LT(Loudness(Listen(1)), kSilence);
        game.Run(std::string("slide ") + slider + " 0.5\ntap Resume\nwait 3");
        EXPECT_NEAR(Loudness(Listen(2)), full + decibels, 1.5) << slider;
    }

    game.Run("tap Restart\nuntil status Start\nuntil status Playing\nwait 4");
    EXPECT_NEAR(Loudness(Listen(2)), full - 22.5, 1.5) << "the next race has thrown the setting away";
}

TEST_F(GameSound, TheMusicSliderTurnsTheMusicDown) {
    game.Run("home\ntap Settings\nuntil button Music\nwait 2");
    const double full = Loudness(Listen(4));
    EXPECT_GT(full, -35);
    game.Run("slide Music 0.01\nwait 1");
    EXPECT_NEAR(Loudness(Listen(4)), full - 45, 6);  // one passage is not as loud as the next
}

}  // namespace
