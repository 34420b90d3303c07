#pragma once

#include <gmock/gmock.h>

#include "foundation/GameDatas.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"
#include "support/GameTest.h"

/// The whole game, for a player who has had the one-time offers.
class MenuTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    MenuTest() {
        ZorvGame::Ultilities::GameDatas::SetHasShowTryNewBike("true");
        ZorvGame::Ultilities::GameDatas::Setx3FinishFirstTime("true");
    }

    void Tap(const Names& buttons) {
        for (const std::string& button : buttons) game.Tap(button);
    }

    /// Until nothing has moved for longer than any pause between two steps of a transition.
    void Settle() {
        int stillFrames = 0;
        game.Until(
            "the screen to settle", [&] { return (stillFrames = game.IsIdle() ? stillFrames + 1 : 0) > 120; }, 20);
    }

    /// No more and no fewer, and none twice: whatever a screen leaves behind shows up here.
    void ExpectButtons(Names expected, const Names& more = {}) {
        Settle();
        Names shown;
        for (const Ref<SceneObject>& control : UiQuery::VisibleControls()) shown.push_back(control->name);
        expected.insert(expected.end(), more.begin(), more.end());
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
    }

    void ExpectMainPanel() {
        game.Run("until button Garage");
        ExpectButtons({"Garage", "Riders", "Store", "Settings", "FreeCoins", "LetsRace"}, kCurrencyBar);
    }

    void OpenGasStation() {
        Tap({"LetsRace", "GasStation"});
        game.Run("until button Level_GasStation_05");
    }

    void WatchAd(const std::string& button, bool toItsEnd = true) {
        game.Tap(button);
        game.Run(toItsEnd ? "until text Reward earned" : "until button CloseAd\nwait 1");
        game.Tap("CloseAd");
        game.Run("until no button CloseAd");
    }

    /// Touches each of these in every frame that shows it, busy or not. Returns how many scenes were loaded.
    int Hammer(const Names& buttons, double seconds) {
        const auto loads = std::make_shared<int>(0);
        Scenes::Loaded().Add([loads](const std::string&) { ++*loads; });
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; game.Frame()) {
            for (const std::string& name : buttons) {
                const Ref<SceneObject> button = UiQuery::FindControl(name);
                if (!button) continue;
                Input::FingerDown(0, UiQuery::ScreenPoint(*button));
                Input::FingerUp(0, UiQuery::ScreenPoint(*button));
            }
        }
        return *loads;
    }

    const Names kCurrencyBar{"MoreEnergy", "MoreCoins", "MoreDiamonds"};
};
