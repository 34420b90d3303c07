/*
 * Drives a full level through its starts, crashes, revives and restarts, and times what happens
 * against the game clock. A typical test asks the level manager for a new start, calls
 * AwaitNewBike, then measures with SecondsUntil from the moment that bike exists. The manager,
 * scene data and current bike are shared state that a respawn can replace, so the helpers look
 * them up again at each use. The last tests cover camera effects and stored settings.
 */
#include "foundation/GameDatas.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcess.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class LevelLifecycleTest : public GameTest {
protected:
    LevelLifecycleTest() { game.Level("Level_GasStation_02"); }

    static LevelManager& Level() { return LevelManager::Instance(); }
    static SceneDataHelper& Scene() { return *GameManager::Instance().gameSceneData; }

    // Call this after asking for a respawn and before the old bike is gone. The Ref turns null
    // when that bike is destroyed, so the wait cannot be satisfied by the bike that was already
    // there.
    void AwaitNewBike() {
        const Ref<BikeController> old = Level().currentBikeController;
        game.Until("a new bike", [&] { return !old && Level().currentBikeController; });
    }

    double SecondsUntil(const std::function<bool()>& holds) {
        const double start = Time::Now();
        game.Until("that", holds);
        return Time::Now() - start;
    }
};

TEST_F(LevelLifecycleTest, EachKindOfStartResetsTheScoreAndKeepsItsTimetable) {
    // Times are in seconds from the new bike's appearance. An ordinary start adds 2, 3 and 3.5 to
    // its wait, so a wait of 4 gives 6, 7 and 7.5. A first start adds 0, 1 and 1, so play begins
    // together with the barrier.
    const struct {
        float wait;
        bool firstTime;
        double followCamera, barrier, playing;
    } cases[] = {{4, false, 6, 7, 7.5}, {2, false, 4, 5, 5.5}, {1.5f, true, 1.5, 2.5, 2.5}};
    for (const auto& [wait, firstTime, followCamera, barrier, playing] : cases) {
        SCOPED_TRACE(wait);
        // Non-zero values are planted so that the reset shows; the free revives must go back to 2,
        // not to 0.
        Level().levelMoney = Level().levelFlipTime = Level().levelFreeRevive = 7;
        Level().SpawnLevel(wait, !firstTime, true, {}, firstTime);
        EXPECT_EQ(game.Status(), "Start");
        AwaitNewBike();
        EXPECT_EQ(std::tuple(Level().levelMoney, Level().levelFlipTime, Level().levelFreeRevive, Level().levelTime),
                  std::tuple(0, 0, 2, 0));

        // Each later wait starts where the previous one ended, so elapsed is summed to compare
        // with times counted from the bike's appearance.
        double elapsed = SecondsUntil([] { return !Scene().startUpCam->IsActive(); });
        EXPECT_NEAR(elapsed, followCamera, 0.1);
        elapsed += SecondsUntil([] { return Scene().lvSetting->barrierAnimator->Flag("OpenGate"); });
        EXPECT_NEAR(elapsed, barrier, 0.1);
        EXPECT_NEAR(elapsed + SecondsUntil([&] { return game.Status() == "Playing"; }), playing, 0.1);
    }
}

TEST_F(LevelLifecycleTest, AReviveHoldsANewBikeAtTheLastCheckpointAndKeepsTheScore) {
    EXPECT_EQ(Scene().lvSetting->CurrentCheckPointNumber(), 0);
    game.Hold("gas", true);
    game.Until(
        "the first checkpoint", [] { return Scene().lvSetting->CurrentCheckPointNumber() == 1; }, 30);
    game.Hold("gas", false);
    // The score is taken before the crash, because the revive has to bring back these same values
    // on a different bike.
    const auto score = std::tuple(Level().levelMoney, Level().levelTime);
    EXPECT_GE(Level().levelMoney, 5 * GameManager::Instance().coinMoney) << "the first trail of coins";

    Level().currentBikeController->PerformCrash();
    AwaitNewBike();
    EXPECT_NEAR(SecondsUntil([&] { return game.Status() == "Playing"; }), 4, 0.1);
    const BikeController& bike = *Level().currentBikeController;
    EXPECT_LT(glm::distance(bike.body->Position(), Level().currentCheckPoint), 1);
    // The bike's right axis is the one that points along the track, towards negative x.
    EXPECT_LT(bike.body->Object().Right().x, -0.99f);
    EXPECT_EQ(Level().levelMoney, std::get<0>(score));
    EXPECT_NEAR(Level().levelTime, std::get<1>(score), 0.05);
    EXPECT_EQ(Scene().lvSetting->CurrentCheckPointNumber(), 1);
}

TEST_F(LevelLifecycleTest, ARespawnBeforeAnyCheckpointFacesAlongTheTrack) {
    GameManager::Instance().RestartTrial();
    AwaitNewBike();
    const BikeController& bike = *Level().currentBikeController;
    EXPECT_LT(bike.frontWheel->Position().x, bike.rearWheel->Position().x);
    EXPECT_NEAR(SecondsUntil([] { return Scene().lvSetting->barrierAnimator->Flag("OpenGate"); }), 3.5, 0.1);
}

TEST_F(LevelLifecycleTest, ABikeThatCrashesWhileItIsHeldDoesNotPlayOn) {
    Level().Respawn(2);
    AwaitNewBike();
    // The crash comes 3 seconds after the new bike appears and the status is read 2 seconds later.
    // A start that ran on regardless of the crash would show up as Playing.
    game.Wait(3);
    Level().currentBikeController->PerformCrash();
    game.Wait(2);
    EXPECT_EQ(game.Status(), "Lose");
}

TEST_F(LevelLifecycleTest, TheViewComesBackAfterABoostEvenWhenASecondOneCatchesItOnTheWay) {
    CameraManager& cameras = CameraManager::Instance();
    game.Wait(1);
    Scene().EnableChromatic(true);
    cameras.ZoomOut();
    game.Until(
        "the wide view", [&] { return cameras.vCamera->fieldOfView > 74; }, 2);
    // The second zoom must catch the view while it is narrowing, so the test waits for it to pass
    // 74 and then drop below 68 before zooming again.
    game.Until(
        "the way back", [&] { return cameras.vCamera->fieldOfView < 68; }, 3);
    cameras.ZoomOut();
    game.Wait(4);
    EXPECT_LT(cameras.vCamera->fieldOfView, 61);
    EXPECT_FALSE(Scene().postVolume->colorFringe);
}

TEST_F(LevelLifecycleTest, ASecondShakeIsIgnoredWhileOneRuns) {
    CameraManager& cameras = CameraManager::Instance();
    cameras.ShakeCamera(0.5f);
    cameras.ShakeCamera(0.1f);
    // If the second call had replaced the first, the shake would end after about 0.1 seconds
    // instead of 0.5.
    EXPECT_NEAR(SecondsUntil([&] { return cameras.vCamera->noise.amplitudeGain == 0; }), 0.5, 0.05);
    EXPECT_FALSE(cameras.isShaking);
}

TEST_F(LevelLifecycleTest, TheNextLevelTakesUpTheShadowSetting) {
    EXPECT_EQ(Scene().sceneLight->shadows, Shadows::Soft);
    GameDatas::SetShadow("false");
    Level().SpawnLevel(2, true, true);
    AwaitNewBike();
    game.Frame();
    EXPECT_EQ(Scene().sceneLight->shadows, Shadows::None);
}

TEST_F(LevelLifecycleTest, AnUnknownBikeIsReportedAndTheRaceDoesNotStart) {
    GameDatas::SetCurrentBike("Bike_99");
    Level().SpawnLevel(2, true, true);
    // No new bike can be awaited here, so a fixed time is used. A start with a wait of 2 reaches
    // Playing 5.5 seconds after its bike appears, well within these 8.
    game.Wait(8);
    EXPECT_EQ(log.Count("Failed to load!!", Log::Level::Error), 1);
    EXPECT_EQ(game.Status(), "Start");
}

}  // namespace
