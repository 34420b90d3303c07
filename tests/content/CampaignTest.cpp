/*
 * Plays the campaign's levels from start to finish with the test rider. ScenesWithFiles supplies
 * the parameters, so each level that has a file gets its own set of tests. Each ride happens in a
 * new Driver with its own temporary data directory, so no progress carries over from one ride to
 * the next.
 */
#include "content/bikes/BikeCatalog.h"
#include "content/levels/Campaign.h"
#include "framework/GameManager.h"
#include "gameplay/CheckPoint.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

std::vector<std::string> ScenesWithFiles() {
    std::vector<std::string> scenes;
    for (const CampaignLevel& level : Campaign()) {
        if (Files::Exists(Engine::AssetPath(fmt::format("levels/{}.json", level.scene))))
            scenes.emplace_back(level.scene);
    }
    return scenes;
}

// A level without a file would merely drop out of the parameter list below and its tests would
// never run; this comparison turns that into a failure.
TEST(Campaign, EveryLevelHasItsFile) {
    EXPECT_EQ(ScenesWithFiles().size(), Campaign().size());
}

class CampaignTest : public testing::TestWithParam<std::string> {
protected:
    /// The test rider's time, in a game of its own.
    float RideTime(const std::string& bike, int fps) {
        // Declared before the game so that it is destroyed after it: the directory must exist for
        // as long as the game may write to it.
        const TempDir dataDir;
        Driver game({.dataDir = dataDir.Path(), .fps = fps});
        game.Level(GetParam(), bike);
        EXPECT_NO_THROW(game.Ride()) << bike << " at " << fps << " frames a second";
        return LevelManager::Instance().levelTime;
    }

    LogCapture log;
};

TEST_P(CampaignTest, ThreeStarsCanBeEarnedOnTheFirstBike) {
    // The same window must hold at both frame rates, so physics that drifts with the frame time
    // shows up here.
    for (const int fps : {30, 60}) {
        const float seconds = RideTime("Bike_01", fps);
        EXPECT_GE(seconds, 35);
        EXPECT_LT(seconds, 50);
    }
}

TEST_P(CampaignTest, EveryOtherBikeFinishes) {
    for (const BikeSpec& bike : BikeCatalog::All()) {
        // The first bike is skipped because the test above already rides it at 60 frames a second.
        if (bike.name != "Bike_01") RideTime(bike.name, 60);
    }
}

TEST_P(CampaignTest, ARevivedRiderFinishesFromEveryCheckpoint) {
    // The real number of checkpoints is known only once the level has loaded, so count starts at 2
    // merely to let the loop begin and is corrected inside it.
    for (std::size_t index = 0, count = 2; index < count; ++index) {
        const TempDir dataDir;
        Driver game({.dataDir = dataDir.Path()});
        game.Level(GetParam());
        LevelManager& level = LevelManager::Instance();
        count = level.currentLevelSetting->checkPoints.size();
        ASSERT_GE(count, 2u);

        const SceneObject& spawn = *level.currentLevelSetting->checkPoints[index]->spawnPoint;
        // Puts the level in the state of a rider who lost after reaching this checkpoint, without
        // riding there. Place and rotation must be set before Respawn, which brings the rider back
        // from them.
        level.currentCheckPoint = spawn.Position();
        level.checkPointRotation = level.checkPointRotationZero = spawn.Euler();
        GameManager::Instance().SwitchGameStatus(GAMESTATUS::Lose);
        level.Respawn(2);
        EXPECT_NO_THROW(game.Ride()) << "from checkpoint " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(, CampaignTest, testing::ValuesIn(ScenesWithFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace
