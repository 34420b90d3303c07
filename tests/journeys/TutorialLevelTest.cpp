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
        game.Hold(control, false);
        game.Hold("gas", true);
    }
};

TEST_P(TutorialLevelTest, APupilWhoDoesAsToldCompletesEveryLessonAndFinishes) {
    game.Level(kTutorialLevel);
    Obey("Gas", "gas");
    Resume("gas");
    Obey("Warning Sign", "reverse");
    game.Until(
        "a standstill", [] { return Bike().body->Velocity().x > -0.5f; }, 10);
    Resume("reverse");
    for (const auto& [hint, control] : {std::pair("Roll", "left"), {"Balance", "right"}}) {
        Obey(hint, control);
        game.Until(
            "the roll to be completed", [] { return Bike().isAutoBalance; }, 15);
        Resume(control);
    }
    game.Until(
        "the race's end", [&] { return game.Status() != "Playing"; }, 30);
    EXPECT_EQ(game.Status(), "Finish");
}

INSTANTIATE_TEST_SUITE_P(, TutorialLevelTest,
                         testing::Values(Pupil{60, 0.2}, Pupil{60, 0.8}, Pupil{60, 8}, Pupil{30, 2.5}));

}  // namespace
