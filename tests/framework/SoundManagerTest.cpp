/*
 * Checks sound playback in two ways: by measuring the loudness of the recorded output, and by
 * looking at which sources the manager holds in `allAudio` and which lie idle in its pool. Tests
 * that listen must start the recording first; taking it empties it, so each measurement covers
 * only the time since the last one. Simulated time has to advance for sounds to end and for their
 * objects to return to the pool.
 */
#include "framework/SoundManager.h"

#include "foundation/GameDatas.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

using namespace ZorvGame::Ultilities;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    // Fills in the sound list and both tracks as part of the recipe, so callers receive a manager
    // that is ready to play.
    static SoundManager& MakeManager() {
        const Template recipe{"Sound", [](SceneObject& root) {
                                  SoundManager& sound = root.Add<SoundManager>();
                                  sound.listSound = {{"Coin", AudioClip::Find("Coin")}};
                                  sound.BGMs = {{"Music_01"}, {"Music_02"}};
                              }};
        return *Instantiate(recipe).Get<SoundManager>();
    }

    // Throws away what was recorded up to 0.1 s from now, so the tail of an earlier change does
    // not colour the result.
    double Hear(double seconds) {
        Advance(0.1);
        Audio::TakeRecording();
        Advance(seconds);
        return Loudness(Audio::TakeRecording());
    }
};

TEST_F(SoundManagerTest, EverySoundHasAClipThatIsHeardWithoutClippingOrClicking) {
    Audio::StartRecording();
    SoundManager& sound = MakeManager();
    // Starts at 1, leaving out the enumerator with value 0.
    for (int id = 1; id < CountOf<SoundName>(); ++id) {
        const AudioClip clip = AudioClip::Find(std::string(ToString(SoundName(id))));
        SCOPED_TRACE(ToString(SoundName(id)));
        sound.PlaySound(clip, AudioSetting::Default, 1);
        Advance(clip.Length() + 0.1);
        const std::vector<float> heard = Audio::TakeRecording();
        EXPECT_GT(Loudness(heard), -45);
        EXPECT_LT(std::ranges::max(heard), 0.89f);
        EXPECT_TRUE(sound.allAudio.empty());
    }
    // The sounds played one after another, so a single pooled object served them all.
    EXPECT_EQ(sound.pool.IdleCount(), 1);
}

TEST_F(SoundManagerTest, TheStoredVolumeHoldsFromTheStartAndAfterAMute) {
    MakeManager().SetSoundSliderValue(0.5f);
    // The second manager can know the volume only from what the first one stored.
    Restart();
    Audio::StartRecording();
    SoundManager& sound = MakeManager();
    sound.PlaySound(AudioClip::Find("Engine"), AudioSetting::Loop, 1);
    const double stored = Hear(2);
    sound.MuteSound(true, false);
    EXPECT_LT(Hear(1), -120);
    sound.MuteSound(false, true);
    Advance(1);
    EXPECT_NEAR(Hear(2), stored, 0.5);
    sound.SetSoundSliderValue(1);
    // The slider's curve is pinned by its effect: full volume lies 22.5 above the level measured
    // at one half.
    EXPECT_NEAR(Hear(2), stored + 22.5, 0.5);
}

TEST_F(SoundManagerTest, AWorldSoundIsNotStackedNearItself) {
    SoundManager& sound = MakeManager();
    const struct {
        float x;
        bool check;
        // A checked sound is refused within 5 of one that is playing: 4.9 adds nothing, exactly 5
        // is allowed, and the unchecked play stacks at the same spot. No time passes in between,
        // so nothing drops out of the count.
        std::size_t playing;
    } plays[] = {{0, true, 1}, {4.9f, true, 1}, {5, true, 2}, {0, false, 3}};
    for (const auto& [x, check, playing] : plays) {
        sound.PlaySound3D(SoundName::Coin, AudioSetting::Default, {x, 0, 0}, 1, 10, 500, check);
        EXPECT_EQ(sound.allAudio.size(), playing) << x;
    }
}

TEST_F(SoundManagerTest, AStoppedSoundsTimerDoesNotTakeAwayTheNextUseOfItsObject) {
    SoundManager& sound = MakeManager();
    sound.PlaySound(SoundName::Coin);
    sound.StopSound(SoundName::Coin);
    sound.PlaySound(AudioClip::Find("Engine"), AudioSetting::Loop, 1);
    // Long enough for the stopped coin's timer to run out, had it been left active on the reused
    // object.
    Advance(3);
    ASSERT_EQ(sound.allAudio.size(), 1u);
    EXPECT_TRUE(sound.allAudio[0]->IsPlaying());
    // With nothing idle, the engine sound must have taken over the coin's object and not a second
    // one.
    EXPECT_EQ(sound.pool.IdleCount(), 0);
}

TEST_F(SoundManagerTest, ALongClipThatLoopsComesRoundOnTime) {
    Audio::StartRecording();
    const AudioClip music = AudioClip::Find("Music_01");
    MakeManager().PlaySound(music, AudioSetting::Loop, 1);
    // The last look is 3.2 s into the second round, so 4 s past the end covers it.
    Advance(music.Length() + 4);
    const std::vector<float> heard = Audio::TakeRecording();
    const auto loudnessAt = [&](double second) {
        // Two channels are interleaved, hence the factor 2. Rounding comes before doubling, so the
        // index stays even and both rounds are compared from the same channel.
        const auto first = heard.begin() + 2 * std::lround(second * Audio::kRecordingRate);
        return Loudness({first, first + Audio::kRecordingRate / 10});
    };
    for (const double second : {0.3, 1.1, 2.4, 3.2}) {
        // Without this, silence in both rounds would pass as a match.
        EXPECT_GT(loudnessAt(second), -60);
        EXPECT_NEAR(loudnessAt(music.Length() + second), loudnessAt(second), 0.1) << second;
    }
}

TEST_F(SoundManagerTest, TracksAlternateAndOneStopEndsTheMusicHoweverOftenItWasStarted) {
    Audio::StartRecording();
    SoundManager& sound = MakeManager();
    sound.PlayBGM(1);
    EXPECT_GT(Hear(3), -35);
    sound.PlayBGM(1);
    Advance(3);
    EXPECT_EQ(sound.allAudio.size(), 1u);

    const std::string first = GameDatas::LastBGMName();
    // The track has been playing for about 6 s, so its full length from here certainly crosses its
    // end.
    Advance(sound.currentAudioOpration.Length());
    EXPECT_NE(GameDatas::LastBGMName(), first);
    EXPECT_GT(Hear(1), -35);

    sound.StopBGM();
    // Time enough for a track change left over from either start to bring the music back.
    Advance(100);
    EXPECT_TRUE(sound.allAudio.empty());
    EXPECT_LT(Hear(1), -120);
}

}  // namespace
