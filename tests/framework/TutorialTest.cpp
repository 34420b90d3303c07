/*
 * Plays the riding tutorials in a running game, using scripted input and waits on text, time scale
 * and bike state. A lesson shows a hint, slows time, blocks the other controls and ends by a
 * press, a reached lean goal, a landing or the end of the race. Some tests start a lesson directly
 * in another level, while others ride through the tutorial level in its fixed order: gas, stop,
 * roll, balance. After nearly every ending the shared check confirms that time, popups and flags
 * are back to normal.
 */
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"
#include "support/CurrentBike.h"
#include "support/GameTest.h"
#include "support/Journal.h"

using namespace ZorvGame::Ultilities;

namespace {

class Tutorials : public GameTest {
protected:
    /// The controls that a finger would reach.
    static std::string FreeControls() {
        // Names come in a fixed order, each followed by a space, so expected strings need that
        // trailing space too.
        std::string free;
        for (const char* name : {"Gas", "Reverse", "LeanLeft", "LeanRight"}) {
            const Ref<SceneObject> control = UiQuery::FindControl(name);
            // A control counts only if a touch at its own screen point lands on it; an overlay in
            // front makes it drop out.
            if (control && UiQuery::TargetAt(UiQuery::ScreenPoint(*control)) == control)
                free += std::string(name) + " ";
        }
        return free;
    }

    void UntilSlow() {
        game.Until(
            "slow motion", [] { return Time::Scale() < 1; }, 30);
    }

    static void ExpectNoTutorial() {
        EXPECT_EQ(Time::Scale(), 1);
        // Checked along with the scale, because physics would keep running at another step if only
        // the scale were restored.
        EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
        EXPECT_FALSE(GameManager::Instance().isTimeLeanSlowMotion);
        EXPECT_FALSE(PopupManager::Instance().IsPresent(POPUP::Tutorial));
        EXPECT_FALSE(PopupManager::Instance().IsPresent(POPUP::BlackFade));
    }

    /// Waits for the hint, then holds the control until the tutorial is over. Tells whether a lean reached its goal.
    bool DoAsTold(const std::string& hint, const std::string& control) {
        game.Run("until text " + hint);
        UntilSlow();
        game.Wait(0.3);
        game.Hold(control, true);
        // Pressing either ends the slow motion at once or, for a lean, first reaches the goal and
        // starts the auto balance.
        game.Until("the tutorial to end", [] { return Time::Scale() == 1 || Bike().isAutoBalance; });
        // Must be read before the wait for normal speed, by which time the flag may have been
        // cleared. The control is still held on return, and releasing it is up to the caller.
        const bool reachedGoal = Bike().isAutoBalance;
        game.Until("normal speed", [] { return Time::Scale() == 1; });
        return reachedGoal;
    }

    // Expects the gas to be held on entry and leaves it held, so the ride goes on to the next
    // hint. Reverse stays down for 1.5 s after the lesson.
    void BrakeAtTheSign() {
        game.Run("until text Stop when\nrelease gas");
        DoAsTold("Stop when", "reverse");
        game.Run("wait 1.5\nrelease reverse\nwait 2\nhold gas");
    }

    const std::string allControls = "Gas Reverse LeanLeft LeanRight ";
};

TEST_F(Tutorials, GasLetsOnlyItsOwnButtonThroughAndEndsWithThePress) {
    game.Level("Level_GasStation_02");
    int ends = 0;
    GUIManager::Instance().endGasEvent = [&] { ++ends; };
    GUIManager::Instance().ShowGasTutorial(true);
    UntilSlow();
    // Nobody presses anything for 5 s: the lesson must go on waiting at 0.15 speed.
    game.Wait(5);
    EXPECT_EQ(FreeControls(), "Gas ");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);

    // The second press comes after the lesson has ended and must not raise its end event again.
    game.Run("hold gas\nwait 0.1\nrelease gas\nwait 0.1\nhold gas\nwait 1");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FreeControls(), allControls);
    ExpectNoTutorial();
}

TEST_F(Tutorials, AControlHeldFromTheStartPassesTheGasLessonAsAPressOnlyIfItIsTheGas) {
    const struct {
        const char* hold;
        bool passes;
    } cases[] = {{"hold gas", true}, {"key W down", true}, {"hold reverse", false}, {"key S down", false}};
    int clicks = 0;
    for (const auto& [hold, passes] : cases) {
        SCOPED_TRACE(hold);
        game.Level(kTutorialLevel);
        // The control has to go down before the lesson starts, otherwise this would test an
        // ordinary press.
        ASSERT_EQ(Time::Scale(), 1) << "the lesson is waiting already";
        game.Run(hold);
        game.Wait(3);
        EXPECT_EQ(game.HasText("Press the Gas button"), !passes);
        EXPECT_EQ(Time::Scale(), passes ? 1 : 0.15f);
        clicks += passes;
        // The journal outlives the restart, so the count adds up over the cases: 1, 2, 2, 2.
        EXPECT_EQ(CountInJournal(dataDir, "tutorial_click_gas"), clicks);
        game.Restart();
    }
}

TEST_F(Tutorials, ALeanBegunOnTheGroundIsAbandonedWithoutEverSlowingDown) {
    game.Level("Level_GasStation_02");
    int ends = 0;
    GUIManager::Instance().endLeanLeftEvent = [&] { ++ends; };
    GUIManager::Instance().ShowLeanLeftTutorial(true);
    // Looks at each frame, since a brief slowdown would be over by the time a single check at the
    // end was made.
    for (int frame = 0; frame < 90; ++frame) {
        game.Frame();
        ASSERT_EQ(Time::Scale(), 1);
    }
    // An abandoned lesson still raises its end once, so whatever waits for it is not left hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Bike().cantLean);
    EXPECT_FALSE(Scenes::FindByName("RollArrowLeft"));
    EXPECT_EQ(FreeControls(), allControls);
    ExpectNoTutorial();
}

TEST_F(Tutorials, WhateverEndsTheRaceEndsTheTutorial) {
    const std::pair<const char*, Action> endings[] = {
        {"crash", [] { Bike().PerformCrash(); }},
        {"finish", [] { GameManager::Instance().finish = true; }},
        {"restart", [] { GameManager::Instance().RestartGame(); }},
        {"leaving", [] { GameManager::Instance().LoadHomeFromPause(); }},
    };
    for (const auto& [name, endRace] : endings) {
        // At 0 s the race ends before the lesson has run a single frame, at 1 s when it is under
        // way.
        for (const double after : {0.0, 1.0}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, after));
            game.Level("Level_GasStation_02");
            GUIManager::Instance().ShowReverseTutorial(true);
            game.Wait(after);
            endRace();
            game.Wait(1.5);
            ExpectNoTutorial();
            game.Restart();
        }
    }
}

TEST_F(Tutorials, ARollThatIsNeverBegunIsAbandonedOnLanding) {
    game.Level(kTutorialLevel);
    DoAsTold("Press the Gas button", "gas");
    BrakeAtTheSign();
    game.Run("until text button to Roll");
    UntilSlow();
    EXPECT_EQ(FreeControls(), "LeanLeft ");
    // The control is reachable but the lean stays locked as long as the player has not begun the
    // roll.
    EXPECT_TRUE(Bike().cantLean);

    // Left is deliberately not pressed, so the hint can go away only by the bike coming down.
    game.Run("until no text button to Roll\nwait 0.3");
    EXPECT_FALSE(Bike().cantLean);
    EXPECT_FALSE(Scenes::FindByName("RollArrowLeft"));
    ExpectNoTutorial();
}

TEST_F(Tutorials, ACompletedRollRaisesItsEndOnceAndGivesTheLeanBackWithTheFirstWheelDown) {
    game.Level(kTutorialLevel);
    DoAsTold("Press the Gas button", "gas");
    BrakeAtTheSign();
    game.Run("until text button to Roll");
    int ends = 0;
    // Adds a listener and keeps those the level itself may have registered; assigning would
    // replace them.
    GUIManager::Instance().endLeanLeftEvent.Add([&] { ++ends; });
    UntilSlow();
    game.Hold("left", true);
    game.Until("the goal", [] { return Bike().isAutoBalance; });
    game.Hold("left", false);
    // Reaching the goal does not return the lean; that waits for the touchdown checked next.
    EXPECT_TRUE(Bike().cantLean);

    game.Until("the landing", [] { return Bike().isGrounded(); });
    EXPECT_FALSE(Bike().cantLean);
    // Leaves room for a late second end event, which the count would then show.
    game.Wait(0.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Tutorials, ANewPlayerWhoDoesAsToldCompletesAllFourAndGetsHome) {
    game.Launch();
    DoAsTold("Press the Gas button", "gas");
    EXPECT_EQ(GameDatas::FirstTimePlaying(), "true");
    EXPECT_FALSE(game.HasButton("Pause"));
    BrakeAtTheSign();
    EXPECT_TRUE(DoAsTold("button to Roll", "left"));
    // DoAsTold leaves the control held, and a lean carried on would spoil the next lesson.
    game.Hold("left", false);
    EXPECT_TRUE(DoAsTold("button to Balance", "right"));
    game.Hold("right", false);

    game.Run("until status Finish\nrelease gas");
    // A crash would have used up a revive, so the full 2 shows a clean ride.
    EXPECT_EQ(LevelManager::Instance().LevelFreeRevive(), 2) << "the bike crashed on the way";
    ExpectNoTutorial();
    game.Run("until scene Home\nuntil button Garage");
}

}  // namespace
