/*
 * Plays races through the keyboard and the ride helper, from the start to a finish, a crash or a
 * revive. LoopOut makes a crash on demand and RideToFirstCheckpoint brings the bike to where
 * revives begin; together they set up the tests on losing. Counters on the game manager are preset
 * to one below their limit, so that a single crash or finish sets off the event. Results are read
 * from the level manager, the log and the journal.
 */
#include <gmock/gmock.h>

#include "foundation/GameDatas.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "support/Journal.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr char kLevel[] = "Level_GasStation_02";

LevelManager& Level() {
    return LevelManager::Instance();
}

class RaceTest : public GameTest {
protected:
    // Gas and a backward lean held together tip the bike over. The Ref keeps watching the bike
    // that was current at the start, and the keys are let go so that a revived bike does not begin
    // with them held.
    void LoopOut() {
        const Ref<BikeController> bike = Level().currentBikeController;
        game.Hold("gas", true);
        game.Hold("left", true);
        game.Until(
            "a crash", [&] { return bike->crashed; }, 5);
        game.Hold("gas", false);
        game.Hold("left", false);
    }
    // The target moves on by a hundredth at a time, so the ride ends close behind the checkpoint
    // instead of running far past it.
    void RideToFirstCheckpoint() {
        for (float share = 0; Level().currentLevelSetting->CurrentCheckPointNumber() == 0;) game.Ride(share += 0.01f);
    }
};

TEST(Race, IsWonAtEitherFrameRateAndRepeatsExactly) {
    // Each run gets its own data directory, log and driver. The directory is declared first and
    // therefore outlives the driver that writes to it.
    const auto race = [](int fps) {
        const TempDir dataDir;
        const LogCapture log;
        Driver game({.dataDir = dataDir.Path(), .fps = fps});
        game.Level(kLevel);
        game.Ride();
        // The thrown rider gets time to tumble, so his resting place is part of the comparison.
        game.Wait(2);
        EXPECT_EQ(game.Status(), "Finish");
        const Vec3 thrownRider = Level().currentBike->FindChild("Hips")->Position();
        return std::tuple(Level().levelTime, Level().levelMoney, thrownRider.x, thrownRider.y, thrownRider.z);
    };
    // Runs are compared with exact equality, but only at the same frame rate; 30 and 60 may give
    // different numbers.
    for (const int fps : {30, 60}) EXPECT_EQ(race(fps), race(fps));
}

TEST_F(RaceTest, AFlipOverTheBigJumpIsPaidAndLanded) {
    game.Level(kLevel);
    game.Ride({{RideHint::Kind::BackFlip, 0.6f * Level().currentLevelSetting->spline->Length()}});
    EXPECT_EQ(Level().levelFlipTime, 1);
    // Coins add whole multiples of coinMoney, so the remainder isolates the flip's share, however
    // many coins were collected.
    EXPECT_EQ(Level().levelMoney % GameManager::Instance().coinMoney, 5);
}

TEST_F(RaceTest, GasAndReverseEachGoOnWhenTheOtherIsLetGo) {
    game.Level(kLevel);
    const BikeController& bike = *Level().currentBikeController;
    game.Wait(1);
    // With only the Down key held, as after "key Up up", both flags are set. So accelerate alone
    // does not tell that the gas key is down.
    const struct {
        const char* step;
        bool accelerate, brake;
    } steps[] = {{"key Up down", true, false},  {"key Down down", true, true}, {"key Down up", true, false},
                 {"key Down down", true, true}, {"key Up up", true, true},     {"key Down up", false, false}};
    for (const auto& [step, accelerate, brake] : steps) {
        game.Run(step);
        game.Wait(0.1);
        EXPECT_EQ(std::pair(bike.accelerate, bike.brake), std::pair(accelerate, brake)) << step;
    }
}

TEST_F(RaceTest, ACrashBeforeAnyCheckpointLosesOnceAndKeepsTheFreeRevives) {
    game.Level(kLevel);
    LoopOut();
    // This second crash of the same bike must not be counted again in the tally or the journal.
    Level().currentBikeController->PerformCrash();
    game.Wait(8);
    EXPECT_EQ(game.Status(), "Lose");
    EXPECT_TRUE(Level().currentBikeController->crashed);
    EXPECT_EQ(Level().levelFreeRevive, 2);
    EXPECT_EQ(GameManager::Instance().timeDieBeforeShowAds, 1);
    // The journal writes the level number without its leading zero.
    EXPECT_EQ(CountInJournal(dataDir, "Level_GasStation_2_dead"), 1);
}

TEST_F(RaceTest, AfterACheckpointTwoCrashesAreForgivenAndTheRevivedBikeWins) {
    game.Level(kLevel);
    RideToFirstCheckpoint();
    for (const int revivesLeft : {1, 0}) {
        LoopOut();
        EXPECT_EQ(game.Status(), "Lose");
        // The revive is deducted at the moment of the crash, before the new bike exists.
        EXPECT_EQ(Level().levelFreeRevive, revivesLeft);
        game.Until(
            "the revive", [&] { return game.Status() == "Playing"; }, 8);
        EXPECT_LT(glm::distance(Level().currentBikeController->body->Position(), Level().currentCheckPoint), 0.5f);
    }
    game.Ride();
    EXPECT_EQ(game.Status(), "Finish");
}

TEST_F(RaceTest, EveryFifthCrashAsksForAnInterstitial) {
    game.Level(kLevel);
    GameManager::Instance().timeDieBeforeShowAds = GameDatas::ShowInterAtLose() - 1;
    LoopOut();
    log.Clear();
    // LoopOut returns at the crash, so these waits bracket a delay of one second: nothing at 0.9
    // and one request at 1.1.
    game.Wait(0.9);
    EXPECT_EQ(log.Count("ShowInterstitial"), 0);
    game.Wait(0.2);
    EXPECT_EQ(log.Count("ShowInterstitial"), 1);
    EXPECT_EQ(GameManager::Instance().timeDieBeforeShowAds, 0);
}

TEST_F(RaceTest, TheClockStopsAtTheFinishContactWhileAnOfferKeepsTheStatusPlaying) {
    game.Level(kLevel);
    // One finish short of the limit, so this ride brings up the offer and sets the counter back to
    // 0.
    GameManager::Instance().timePassFinish = GameDatas::LevelPassShowDonate2() - 1;
    game.Ride();
    const float raceTime = Level().levelTime;
    game.Wait(2.5);
    EXPECT_EQ(game.Status(), "Playing");
    EXPECT_EQ(Level().levelTime, raceTime);
    EXPECT_EQ(GameManager::Instance().timePassFinish, 0);
    EXPECT_EQ(CountInJournal(dataDir, "donate_2_show"), 1);
}

TEST_F(RaceTest, ABikeThatFallsShortOfAGapCrashesAndTheRiderSaysWhere) {
    game.Level(kLevel);
    try {
        // The limit of 5 between 250 and 400 makes the bike too slow for the gap, so Ride has to
        // throw. The message must give a place starting with 2, the take-off and the dead zone.
        game.Ride({{RideHint::Kind::Limit, 250, 400, 5}});
        FAIL() << "it crawled over the gap";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), testing::ContainsRegex("crashed .* at 2.*took off at.*DeadZone"));
    }
}

TEST_F(RaceTest, TheChosenRiderRidesAloneAndBothWearTheirSkins) {
    // The choices are stored before the level is loaded, so the bike is created with them in
    // place.
    GameDatas::SetCurrentCharacter("Rider_04");
    GameDatas::SetRider_04CurrentSkin("Rider_04_03");
    GameDatas::SetBike_05CurrentSkin("Body_Bike_05B");
    game.Level(kLevel, "Bike_05");
    const BikeController& bike = *Level().currentBikeController;
    for (const Ref<SceneObject>& rider : bike.character) EXPECT_EQ(rider->IsActive(), rider->name == "Rider_04");
    EXPECT_EQ(bike.hips->Object().Parent()->name, "Rider_04");
    EXPECT_EQ(bike.playerSkinMesh[3]->material->name, "Rider_04_03");
    EXPECT_EQ(bike.body->Object().GetInChildren<MeshRenderer>()->material->name, "Body_Bike_05B");
}

}  // namespace
