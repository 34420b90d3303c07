/*
 * Rides the campaign's levels from start to finish and checks that they can be won, how long they
 * take and what the camera shows. CampaignRide runs for each level, and its tests build their own
 * Driver because they differ in frame rate and screen size. LaterTheme runs once for each later
 * theme and holds nothing but the gas. The state of the race is read from the game's singletons,
 * and a revive replaces the bike, so the current one has to be fetched again afterwards.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/bikes/BikeCatalog.h"
#include "content/levels/Campaign.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/CheckPoint.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "platform/render/Camera.h"
#include "platform/spline/Spline.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kShortestRide = 35, kThreeStarSeconds = 50;

bool HasFinished() {
    return GameManager::Instance().finish;
}

class CampaignRide : public testing::TestWithParam<CampaignLevel> {
protected:
    // The first level of the campaign is excused from the shortest ride and from having at least
    // two checkpoints.
    bool IsTutorial() const { return scene == Campaign().front().scene; }

    const std::string scene{GetParam().scene};
    TempDir dataDir;
    LogCapture log;
};

TEST_P(CampaignRide, EarnsThreeStarsOnTheFirstBikeAtAnyFrameRate) {
    // Each turn destroys its Driver but keeps the data folder, so the ride at 60 frames starts
    // with the save of the ride at 30.
    for (const int fps : {30, 60}) {
        SCOPED_TRACE(fmt::format("{} frames a second", fps));
        Driver game({.dataDir = dataDir.Path(), .fps = fps});
        game.Level(scene);
        game.Ride();
        EXPECT_TRUE(HasFinished());
        EXPECT_LT(LevelManager::Instance().levelTime, kThreeStarSeconds);
        EXPECT_GT(LevelManager::Instance().levelTime, IsTutorial() ? 0 : kShortestRide);
    }
}

TEST_P(CampaignRide, CanBeFinishedAfterAReviveAtEachCheckpoint) {
    Driver game({.dataDir = dataDir.Path()});
    game.Level(scene);
    const std::size_t count = LevelManager::Instance().currentLevelSetting->checkPoints.size();
    EXPECT_GE(count, IsTutorial() ? 0u : 2u);

    // The first turn uses the level already loaded to count the checkpoints; later turns load it
    // afresh, since the last ride has finished it.
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(fmt::format("checkpoint {}", i + 1));
        if (i > 0) game.Level(scene);
        LevelManager& level = LevelManager::Instance();
        const Spline& track = *level.currentLevelSetting->spline;
        const float share = track.Project(level.currentLevelSetting->checkPoints[i]->spawnPoint->Position()).percent;
        // Places on the track are shares of its length. On a 500 metre track a metre is 0.002, so
        // for a checkpoint at 200 metres the bike rides to 0.404 and must be revived between 0.398
        // and 0.402.
        const float metre = 1 / track.Length();
        game.Ride(share + 2 * metre);

        // This reference turns empty when the wreck is destroyed. Waiting for that as well as for
        // "Playing" keeps the status from before the crash from passing as a revive.
        const Ref<BikeController> wreck = level.currentBikeController;
        wreck->PerformCrash();
        game.Until(
            "the revive", [&] { return !wreck && game.Status() == "Playing"; }, 30);
        EXPECT_NEAR(level.currentBikeController->PlayerPosOnSpline(), share, metre);
        game.Ride();
        EXPECT_TRUE(HasFinished());
    }
}

TEST_P(CampaignRide, CanBeFinishedOnEveryOtherBike) {
    Driver game({.dataDir = dataDir.Path()});
    // Skips the first bike, which the three-star test rides. A Ride that throws is recorded under
    // the bike's name, and the loop goes on to the next.
    for (const BikeDef& bike : BikeCatalog::All().subspan(1)) {
        game.Level(scene, bike.name);
        EXPECT_NO_THROW(game.Ride()) << bike.name;
    }
}

TEST_P(CampaignRide, ShowsTheBikeAndEachLandingInTimeOnTheNarrowestScreen) {
    constexpr std::size_t kWarningFrames = 40;
    constexpr float kAspect = 4.0f / 3,
                    kClearOfHud = 0.8f;  // of the height: the banner lies below, the progress bar above
    Driver game({.dataDir = dataDir.Path(), .size = {1024, 768}});
    game.Level(scene);
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    // Compares in clip space before the division by w, so a point behind the camera, where w is
    // negative, counts as not shown. With w at 10, a height of 7.9 is shown and one of 8.1 is not.
    const auto isShown = [](const Mat4& view, Vec3 point) {
        const Vec4 clip = view * Vec4(point, 1);
        return std::abs(clip.x) < clip.w && std::abs(clip.y) < kClearOfHud * clip.w;
    };

    std::vector<Mat4> flight;  // the view in each frame since the wheels left the ground
    std::vector<int> bikeLostAt, blindLandingsAt;
    game.onFrame.Add([&](double) {
        if (HasFinished()) return;
        const Mat4 view = Camera::Main()->Projection(kAspect) * Camera::Main()->View();
        const Vec3 place = bike->body->Position();
        const int metres = static_cast<int>(bike->PlayerPosOnSpline() * bike->spline->Length());
        if (!isShown(view, place)) bikeLostAt.push_back(metres);
        if (!bike->isGrounded()) return flight.push_back(view);
        // Asks whether the spot now under the bike was already in view 40 frames before the flight
        // ended. After 100 frames in the air that is the view at index 60; flights of fewer than
        // 40 frames are not judged.
        if (flight.size() >= kWarningFrames && !isShown(flight.end()[-kWarningFrames], place - kUp * 0.7f)) {
            blindLandingsAt.push_back(metres);
        }
        // Runs in each frame on the ground, so the next flight starts with an empty list.
        flight.clear();
    });
    game.Ride();
    EXPECT_THAT(bikeLostAt, testing::IsEmpty());
    EXPECT_THAT(blindLandingsAt, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, CampaignRide, testing::ValuesIn(Campaign().begin(), Campaign().end()),
                         [](const auto& level) { return std::string(level.param.scene); });

class LaterTheme : public GameTest, public testing::WithParamInterface<LEVELTHEME> {};

TEST_P(LaterTheme, GasAloneCrashesInMostLevelsAndNeverGetsStuck) {
    int crashes = 0;
    for (const CampaignLevel& level : LevelsOf(GetParam())) {
        game.Level(std::string(level.scene));
        const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
        game.Until(fmt::format("a crash or the finish in {}", level.scene), [&] {
            const bool over = bike->crashed || HasFinished();
            // Holds the gas until the race is over and lets go in that same check, so that it is
            // not still held when the next level loads.
            game.Hold("gas", !over);
            return over;
        });
        crashes += !HasFinished();
    }
    // Whole-number division: with five levels the limit is 2, so at least three must end in a
    // crash.
    EXPECT_GT(crashes, std::ssize(LevelsOf(GetParam())) / 2);
}

INSTANTIATE_TEST_SUITE_P(, LaterTheme,
                         testing::Values(LEVELTHEME::Snow, LEVELTHEME::Port, LEVELTHEME::Village, LEVELTHEME::Desert),
                         [](const auto& theme) { return std::string(ToString(theme.param)); });

}  // namespace
