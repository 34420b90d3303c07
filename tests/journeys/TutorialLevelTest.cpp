/*
 * Plays the tutorial level with scripted input and checks that a rider who follows the hints gets
 * through it. One suite takes the lessons in order, pairing Obey, which answers a hint and returns
 * once slow motion is on, with Resume, which waits for slow motion to end and puts the gas back
 * on. The other rides straight to the roll lesson, varies how long the lean is held, and checks
 * the landing.
 */
#include <fmt/core.h>

#include "economy/TutorialCaller.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "support/CurrentBike.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

struct Pupil {
    int fps;
    double reaction;  ///< real seconds from the hint's arrival to the press; the slow motion starts after 0.5
};

/// Holds the gas, and otherwise does only what the lessons say.
class TutorialLevelTest : public GameTest, public testing::WithParamInterface<Pupil> {
protected:
    TutorialLevelTest() : GameTest(GetParam().fps) {}

    // Gas goes up before the control goes down, so in the gas lesson, where both are the same
    // control, the press is a new one. With a reaction of 0.2 the slow motion is still about 0.3 s
    // away at the press; with 0.8 it is already on and the last wait passes at once.
    void Obey(const std::string& hint, const std::string& control) {
        game.Until(
            hint, [&] { return GUIManager::Instance().currentTutorial.find(hint) != std::string::npos; }, 30);
        game.Hold("gas", false);
        game.Wait(GetParam().reaction);
        game.Hold(control, true);
        game.Until(
            "slow motion", [] { return GameManager::Instance().isSloMotion; }, 1);
    }

    void Resume(const std::string& control) {
        game.Until(
            "the lesson's end", [] { return !GameManager::Instance().isSloMotion; }, 10);
        // This release has to come before the gas is held: in the gas lesson the other order would
        // leave the gas off.
        game.Hold(control, false);
        game.Hold("gas", true);
    }
};

TEST_P(TutorialLevelTest, APupilWhoDoesAsToldCompletesEveryLessonAndFinishes) {
    game.Level(kTutorialLevel);
    Obey("Gas", "gas");
    Resume("gas");
    Obey("Warning Sign", "reverse");
    // Reverse stays down until the speed towards negative x has fallen below 0.5.
    game.Until(
        "a standstill", [] { return Bike().body->Velocity().x > -0.5f; }, 10);
    Resume("reverse");
    for (const auto& [hint, control] : {std::pair("Roll", "left"), {"Balance", "right"}}) {
        Obey(hint, control);
        game.Until(
            "the roll to be completed", [] { return Bike().isAutoBalance; }, 15);
        Resume(control);
    }
    // Waits for any end, so that one other than "Finish" fails the comparison below and does not
    // run into the limit.
    game.Until(
        "the race's end", [&] { return game.Status() != "Playing"; }, 30);
    EXPECT_EQ(game.Status(), "Finish");
}

INSTANTIATE_TEST_SUITE_P(, TutorialLevelTest,
                         testing::Values(Pupil{60, 0.2}, Pupil{60, 0.8}, Pupil{60, 8}, Pupil{30, 2.5}));

struct FirstRoll {
    int fps;
    double hold;  ///< real seconds of the lean, from the moment that it is asked for
};

/// A newcomer at the roll, who holds the lean for a while as the badge says, then lets go and rides on with the gas.
class RollLessonTest : public GameTest, public testing::WithParamInterface<FirstRoll> {
protected:
    RollLessonTest() : GameTest(GetParam().fps) {}
};

TEST_P(RollLessonTest, CompletesTheRollAndLandsUpright) {
    game.Level(kTutorialLevel);
    const auto callers = Scenes::FindAll<TutorialCaller>();
    const auto roll =
        std::ranges::find(callers, TutorialButton::LeanLeft, [](const auto& c) { return c->tutorialButton; });
    ASSERT_NE(roll, callers.end());
    const float lessonAt = Bike().spline->Project((*roll)->Object().Position()).percent;
    game.Ride(lessonAt - game.ShareAt(40));
    game.Hold("gas", true);
    game.Until(
        "the roll's hint", [] { return GUIManager::Instance().currentTutorial.find("Roll") != std::string::npos; }, 10);
    game.Hold("gas", false);
    game.Until(
        "the lean to be asked for", [] { return GameManager::Instance().isSloMotion; }, 2);

    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    bool rolled = false, toldToLetGo = false;
    // Both flags latch, because the states they record may have passed by the time the waits below
    // return. "LET GO" counts only from the frame in which the roll is completed.
    game.onFrame.Add([&](double) {
        rolled = rolled || (bike && bike->isAutoBalance);
        toldToLetGo = toldToLetGo || (rolled && game.HasText("LET GO"));
    });
    game.Hold("left", true);
    game.Wait(GetParam().hold);
    game.Hold("left", false);
    game.Hold("gas", true);
    // A lost or crashed bike ends the wait early, and the checks below then report it.
    game.Until(
        "the lesson's end and the landing",
        [&] { return !bike || bike->crashed || (!GameManager::Instance().isSloMotion && bike->isGrounded()); }, 30);
    game.Wait(3);
    ASSERT_TRUE(bike);
    EXPECT_FALSE(bike->crashed);
    EXPECT_TRUE(rolled) << "the roll was never completed";
    EXPECT_TRUE(toldToLetGo);
    EXPECT_GT(bike->PlayerPosOnSpline(), lessonAt + game.ShareAt(30));
}

// The test names allow letters, digits and underscores, so holds must be whole seconds: {60, 2}
// gives "60fps_2s", while 2.5 would put a dot in the name.
INSTANTIATE_TEST_SUITE_P(, RollLessonTest,
                         testing::Values(FirstRoll{60, 2}, FirstRoll{60, 3}, FirstRoll{60, 4}, FirstRoll{60, 5},
                                         FirstRoll{45, 2}, FirstRoll{30, 2}, FirstRoll{30, 4}),
                         [](const auto& roll) { return fmt::format("{}fps_{}s", roll.param.fps, roll.param.hold); });

}  // namespace
