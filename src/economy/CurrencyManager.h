#pragma once

#include "foundation/Singleton.h"
#include "framework/CURRENCY.h"
#include "platform/time/DateTime.h"

/// The player's coins, diamonds and energy, and the wall-clock countdown that gives energy back.
/// Intervals are seconds.
class CurrencyManager : public ZorvGame::Ultilities::Singleton<CurrencyManager> {
public:
    int coutnDownMinute = 5;       ///< minutes for one unit of energy
    DateTime timeOffSet;           ///< when the running countdown began
    DateTime timeStartUp;          ///< when the time away was caught up
    DateTime timeLastClose;        ///< what that was measured from
    DateTime nextFiveMinute;       ///< when the running countdown is due
    double curremtAddTime = 0;     ///< what is left of it
    Ref<SceneObject> textCountTp;  ///< the countdown's panel, which drops into view while it runs
    Vec3 textCountTpInitPos{0};
    bool isCountDown = false;
    bool getFirstTime = false;  ///< the panel of the current countdown label is known
    RoutineHandle currentCountdownCour;

    // Writing a balance refreshes its counter. Whoever spends coins or diamonds tests the balance first.
    static int Money();
    static void SetMoney(int value);
    static int Diamond();
    static void SetDiamond(int value);
    static int Energy();
    /// Stops at the cap. A negative value is ignored.
    static void SetEnergy(int value);
    /// Raises that balance at once, stopping at the limits of an integer. What is not a balance is ignored.
    static void Credit(CURRENCY currency, int amount);
    /// Notes a prize that waits for the player to claim it; 0 settles the note. What is still noted when the game
    /// quits is credited then, and what a killed game has left, at the next start.
    static void SetUnclaimed(CURRENCY currency, int amount);

    /// Never goes below 0, and costs nothing while all items are unlocked.
    void SubtractEnergy(int sub);
    void AddEnergy(int add);
    /// A new countdown label has been registered.
    void ShowEnergyCountDown();
    void StopCountDown();
    /// Once there is a countdown label, places its panel and starts a countdown if one is due, of which `offsetTime`
    /// has already passed.
    Routine EnergyCheck(double offsetTime);
    void ResetTime(double offsetTime);
    /// Credits the whole periods that the game was closed for.
    void ReupdateTimeWhenStartUp();

private:
    void OnStart() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { CreditUnclaimed(); }

    static void CreditUnclaimed();
    Routine CountDownEnergy();
    void SlidePanel(bool intoView);
    double Period() const { return coutnDownMinute * 60.0; }

    double waitingOffset_ = 0;  ///< of the checks that wait for a label: whichever goes on first takes it along
};
