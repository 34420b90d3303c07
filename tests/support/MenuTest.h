#pragma once

#include <gmock/gmock.h>

#include "foundation/GameDatas.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"
#include "support/Journal.h"
#include "support/PlayerTest.h"

/// The whole game, for a player who has had the one-time offers.
class MenuTest : public PlayerTest {
protected:
    MenuTest() {
        ZorvGame::Ultilities::GameDatas::SetHasShowTryNewBike("true");
        ZorvGame::Ultilities::GameDatas::Setx3FinishFirstTime("true");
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

    /// Each is an event's name followed by its parameters.
    void ExpectEvents(const Names& events) { EXPECT_THAT(TakeJournal(dataDir), testing::IsSupersetOf(events)); }

    void OpenGasStation() {
        Tap({"LetsRace", "GasStation"});
        game.Run("until button Level_GasStation_05");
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
