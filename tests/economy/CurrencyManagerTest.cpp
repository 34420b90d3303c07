/*
 * Checks how energy is spent, refilled over time and caught up after an absence. StartGame builds
 * the manager and a counter for it, and QuitWhileCounting leaves a known state in the preferences
 * for the next start to pick up. The clock moves only by Advance and Restart, which makes waits of
 * minutes exact enough to compare.
 */
#include "economy/CurrencyManager.h"

#include <climits>

#include "economy/AddTextCurrency.h"
#include "foundation/GameDatas.h"
#include "framework/GameManager.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr double kMinute = 60;

class Energy : public EngineTest {
protected:
    /// As in the game, the counter turns up a little after the manager.
    void StartGame() {
        CurrencyManager::Instance();
        Frames(2);
        panel = SceneObject::Create("Panel");
        countdown = panel->AddChild("Countdown").Add<UiText>();
        SceneObject& label = SceneObject::Create("Counter");
        // Inactive while the component gets its currency and countdown, so that it finds both in
        // place when it is activated.
        label.SetActive(false);
        counter = label.Add<UiText>();
        AddTextCurrency& registrar = label.Add<AddTextCurrency>();
        registrar.currency = CURRENCY::Energy;
        registrar.energyCountDownText = countdown;
        label.SetActive(true);
        Frames(2);
    }

    /// Leaves a game with 3 energy and 3.5 minutes to wait for the next.
    void QuitWhileCounting(double secondsAway) {
        Prefs::DeleteAll();
        Restart();
        // Closing the previous game in Restart can store its state again, so the preferences are
        // emptied a second time before the new start.
        Prefs::DeleteAll();
        StartGame();
        // Of the 20 units 3 remain. A unit takes 5 minutes, so after 1.5 of them 3.5 are left.
        CurrencyManager::Instance().SubtractEnergy(17);
        Advance(1.5 * kMinute);
        Restart(secondsAway);
    }

    double SecondsLeft() const { return CurrencyManager::Instance().curremtAddTime; }

    Ref<SceneObject> panel;
    Ref<UiText> countdown, counter;
};

TEST_F(Energy, RefillsOneUnitAPeriodAndShowsTheCountdownUntilFull) {
    GameDatas::SetEnergyFirst(5);
    GameDatas::SetMaxEnergyFirst(5);
    StartGame();
    EXPECT_EQ(counter->Text(), "5/5");
    EXPECT_FALSE(CurrencyManager::Instance().isCountDown);

    CurrencyManager::Instance().SubtractEnergy(1);
    // Spending again while the countdown runs must not start a second one: the energy is now 3 and
    // two full periods bring it back to 5.
    CurrencyManager::Instance().SubtractEnergy(1);
    Advance(0.6);
    EXPECT_EQ(countdown->Text(), "04:59");
    // The panel moves down by 60 while the countdown shows and returns to 0 when the energy is
    // full.
    EXPECT_EQ(panel->LocalPosition().y, -60);
    Advance(5 * kMinute);
    EXPECT_EQ(counter->Text(), "4/5");
    Advance(5 * kMinute + 1);
    EXPECT_EQ(counter->Text(), "5/5");
    EXPECT_EQ(panel->LocalPosition().y, 0);
    EXPECT_FALSE(CurrencyManager::Instance().isCountDown);
}

TEST_F(Energy, CatchesUpTheTimeAway) {
    const struct {
        double minutesAway;
        int energy;
        // Two minutes are less than the 3.5 left, so no unit arrives and 1.5 remain. Absences of 4
        // and 7 minutes bring one unit, 12 minutes bring two.
        double minutesLeft;
    } cases[] = {{2, 3, 1.5}, {4, 4, 3.5}, {7, 4, 3.5}, {12, 5, 3.5}, {-30, 3, 33.5}};
    for (const auto& [minutesAway, energy, minutesLeft] : cases) {
        SCOPED_TRACE(minutesAway);
        QuitWhileCounting(minutesAway * kMinute);
        StartGame();
        EXPECT_EQ(CurrencyManager::Energy(), energy);
        EXPECT_NEAR(SecondsLeft(), minutesLeft * kMinute, 1.5);
    }
}

TEST_F(Energy, CopesWithOddStoredTimes) {
    const struct {
        const char* closed;
        const char* remainder;
        int energy;
        // An unreadable closing time counts as no time away, so the stored 3.5 minutes stand. An
        // unreadable remainder starts a full period of 5. A closing time in the year 1 fills the
        // energy up to 20.
        double minutesLeft;
    } cases[] = {{"yesterday", "00:03:30", 3, 3.5}, {"", "soon", 3, 5}, {"01/01/0001 00:00:00", "00:03:30", 20, 0}};
    for (const auto& [closed, remainder, energy, minutesLeft] : cases) {
        SCOPED_TRACE(closed);
        QuitWhileCounting(60 * kMinute);
        // Overwrites what closing the game has stored; this must come before StartGame, which
        // reads it.
        GameDatas::SetLastTimeCloseApp(closed);
        GameDatas::SetLastCurrentAddingTime(remainder);
        StartGame();
        EXPECT_EQ(CurrencyManager::Energy(), energy);
        EXPECT_NEAR(SecondsLeft(), minutesLeft * kMinute, 1.5);
    }
}

TEST_F(Energy, StaysBetweenZeroAndTheCap) {
    StartGame();
    CurrencyManager& currency = CurrencyManager::Instance();
    // With everything unlocked, spending costs nothing.
    GameManager::Instance().unlockAllItems = true;
    currency.SubtractEnergy(1);
    EXPECT_EQ(CurrencyManager::Energy(), 20);

    GameManager::Instance().unlockAllItems = false;
    currency.SubtractEnergy(25);
    EXPECT_EQ(CurrencyManager::Energy(), 0);
    EXPECT_EQ(GameDatas::FirstTimeLogEnergyZero(), "true");

    CurrencyManager::SetEnergy(4);
    // A negative amount is ignored and leaves the 4, whereas one above the cap is cut down to 20.
    CurrencyManager::SetEnergy(-1);
    EXPECT_EQ(CurrencyManager::Energy(), 4);
    CurrencyManager::SetEnergy(99);
    EXPECT_EQ(CurrencyManager::Energy(), 20);
    EXPECT_TRUE(currency.isCountDown) << "only landing exactly on the cap stops the countdown";

    // Adding this to 20 in an int would overflow, so it also shows that the sum is limited without
    // wrapping round.
    currency.AddEnergy(INT_MAX);
    EXPECT_EQ(CurrencyManager::Energy(), 20);
    EXPECT_FALSE(currency.isCountDown);
}

}  // namespace
