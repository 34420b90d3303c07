/*
 * Keeps the balances in GameDatas and refreshes the matching counter after a change. Energy below
 * its cap is refilled in a loop: EnergyCheck waits for a countdown label, ResetTime sets a due
 * time, CountDownEnergy runs until the clock passes it, and AddEnergy adds one unit and starts the
 * next check. On start, unclaimed prizes are credited before the time away is made up for. Losing
 * focus stores the close time and the remainder that the next start reads.
 */
#include "economy/CurrencyManager.h"

#include <fmt/core.h>

#include <cstdio>
#include <limits>

#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kPanelDrop = 60;  // canvas units
constexpr float kPanelSeconds = 0.5f;

int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int Sum(int balance, int amount) {
    // Adding as doubles cannot overflow: 2147483647 plus 1 ends at 2147483647.
    return Saturated(static_cast<double>(balance) + amount);
}

std::string IntervalText(double seconds) {
    const auto milliseconds = static_cast<long long>(seconds * 1000);
    // 245.5 seconds become 00:04:05.500, the form that StoredRemainder reads back.
    return fmt::format("{:02}:{:02}:{:02}.{:03}", milliseconds / 3'600'000, milliseconds / 60'000 % 60,
                       milliseconds / 1000 % 60, milliseconds % 1000);
}

/// What the countdown had left when the game last lost focus.
std::optional<double> StoredRemainder() {
    int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    const std::string text = GameDatas::LastCurrentAddingTime();
    // Hours, minutes and seconds are required and the milliseconds optional; with fewer than three
    // fields there is no remainder, and the callers choose their own fallback.
    if (std::sscanf(text.c_str(), "%8d:%2d:%2d.%3d", &hours, &minutes, &seconds, &milliseconds) < 3) return {};
    return hours * 3600.0 + minutes * 60 + seconds + milliseconds / 1000.0;
}

/// The default text is a bare time, which would read as last midnight.
std::optional<DateTime> StoredCloseTime() {
    return Prefs::HasKey("LastTimeCloseApp") ? DateTime::Parse(GameDatas::LastTimeCloseApp()) : std::nullopt;
}

std::string CountdownText(double secondsLeft) {
    const auto seconds = static_cast<long long>(secondsLeft);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void ReportFirstEmptyTank() {
    if (GameDatas::FirstTimeLogEnergyZero() != "false") return;
    const GUIManager& gui = GUIManager::Instance();
    const bool inRace = gui.currentGUI == GUITEMPLATE::Game;
    ZorvHelper::LogFB2("EnergyZero", inRace ? "currentscene" : "level", inRace ? gui.CurrentThemeLevel() : "Home",
                       "highestlevel", gui.CurrentHigestThemeAndLevel());
    GameDatas::SetFirstTimeLogEnergyZero("true");
}

std::string UnclaimedKey(CURRENCY currency) {
    return fmt::format("Unclaimed{}", ToString(currency));
}

}  // namespace

int CurrencyManager::Money() {
    return GameDatas::Coin();
}

void CurrencyManager::SetMoney(int value) {
    GameDatas::SetCoin(value);
    GUIManager::Instance().UpdateCoins();
}

int CurrencyManager::Diamond() {
    return GameDatas::Diamond();
}

void CurrencyManager::SetDiamond(int value) {
    GameDatas::SetDiamond(value);
    GUIManager::Instance().UpdateDiamond();
}

int CurrencyManager::Energy() {
    return GameDatas::Energy();
}

void CurrencyManager::SetEnergy(int value) {
    // A negative value skips the write, but the counter is still refreshed.
    if (value >= 0) GameDatas::SetEnergy(std::min(value, GameDatas::MaxEnergy()));
    GUIManager::Instance().UpdateEnergy();
    if (value == 0) ReportFirstEmptyTank();
    if (value == GameDatas::MaxEnergy()) Instance().StopCountDown();
}

void CurrencyManager::Credit(CURRENCY currency, int amount) {
    if (currency == CURRENCY::Money) SetMoney(Sum(Money(), amount));
    if (currency == CURRENCY::Diamond) SetDiamond(Sum(Diamond(), amount));
    if (currency == CURRENCY::Energy) SetEnergy(Sum(Energy(), amount));
}

void CurrencyManager::SetUnclaimed(CURRENCY currency, int amount) {
    Prefs::SetInt(UnclaimedKey(currency), amount);
}

void CurrencyManager::CreditUnclaimed() {
    for (const CURRENCY currency : {CURRENCY::Money, CURRENCY::Diamond, CURRENCY::Energy}) {
        const int amount = Prefs::GetInt(UnclaimedKey(currency));
        if (amount <= 0) continue;
        // Clearing the note after the credit means that a second pass, such as the one on
        // quitting, finds 0 and adds nothing.
        Credit(currency, amount);
        SetUnclaimed(currency, 0);
    }
}

void CurrencyManager::SubtractEnergy(int sub) {
    if (Energy() == 0 || GameManager::Instance().unlockAllItems) return;
    SetEnergy(Saturated(std::max(0.0, static_cast<double>(Energy()) - sub)));
    Start(EnergyCheck(0));
}

void CurrencyManager::AddEnergy(int add) {
    // Capped before the call, so that a full tank matches SetEnergy's test for the maximum and
    // stops the countdown.
    SetEnergy(std::min(Sum(Energy(), add), GameDatas::MaxEnergy()));
    Start(EnergyCheck(0));
}

void CurrencyManager::ShowEnergyCountDown() {
    getFirstTime = false;
    Start(EnergyCheck(0));
}

void CurrencyManager::StopCountDown() {
    currentCountdownCour.Stop();
    isCountDown = false;
    SlidePanel(false);
}

Routine CurrencyManager::EnergyCheck(double offsetTime) {
    waitingOffset_ += offsetTime;
    while (!GUIManager::Instance().energyCountDownText) co_await NextFrame();
    // Takes the sum and leaves 0 for the other waiting checks. If one waits with 120 seconds and
    // another with 0, the first to go on carries 120, and a full period of 300 starts with 180
    // left.
    offsetTime = std::exchange(waitingOffset_, 0);

    if (!getFirstTime) {
        textCountTp = GUIManager::Instance().energyCountDownText->Object().Parent();
        textCountTpInitPos = textCountTp->LocalPosition();
        getFirstTime = true;
    }
    const bool isRefilling = Energy() >= 0 && Energy() < GameDatas::MaxEnergy();
    if (isRefilling) GUIManager::Instance().UpdateEnergy();
    SlidePanel(isRefilling);
    if (isRefilling && !isCountDown) ResetTime(offsetTime);
}

/// A panel that is still on its way is left alone.
void CurrencyManager::SlidePanel(bool intoView) {
    if (!textCountTp) return;
    // Out of view is the height the panel was found at, in view is 60 lower: 400 and 340, for
    // example.
    const float up = textCountTpInitPos.y, down = up - kPanelDrop;
    const Vec3 position = textCountTp->LocalPosition();
    if (position.y != (intoView ? up : down)) return;
    Tweens::LocalMove(*textCountTp, {position.x, intoView ? down : up, position.z}, kPanelSeconds).SetId(kBusyTweenId);
}

void CurrencyManager::ResetTime(double offsetTime) {
    double length = Period();
    // The stored remainder serves one countdown only, as the flag is cleared with it. With 200
    // seconds left at closing and 50 spent away, the new one is due in 150.
    if (GameDatas::TimeWasCoutingWhenQuit() != "false") {
        length = StoredRemainder().value_or(length);
        GameDatas::SetTimeWasCoutingWhenQuit("false");
    }
    timeOffSet = DateTime::Now();
    nextFiveMinute = timeOffSet.AddSeconds(length - offsetTime);
    currentCountdownCour = Start(CountDownEnergy());
}

Routine CurrencyManager::CountDownEnergy() {
    isCountDown = true;
    // Even one that is overdue lasts a frame, or it would start its successor before its own handle had been kept.
    do {
        curremtAddTime = std::max(0.0, nextFiveMinute.SecondsSince(DateTime::Now()));
        GUIManager::Instance().UpdateEnergyText(CountdownText(curremtAddTime));
        co_await NextFrame();
    } while (DateTime::Now() <= nextFiveMinute);
    // Has to be cleared before AddEnergy, whose check starts the next countdown only if none is
    // running.
    isCountDown = false;
    AddEnergy(1);
}

void CurrencyManager::OnStart() {
    // "true" means that the starting values have been written, so this happens once. They go
    // straight to GameDatas, as SetEnergy would cap them at a maximum that is not stored yet.
    if (GameDatas::FirstTimeEnergy() == "false") {
        GameDatas::SetEnergy(GameDatas::EnergyFirst());
        GameDatas::SetMaxEnergy(GameDatas::MaxEnergyFirst());
        GameDatas::SetFirstTimeEnergy("true");
    }
    CreditUnclaimed();
    ReupdateTimeWhenStartUp();
}

void CurrencyManager::ReupdateTimeWhenStartUp() {
    timeStartUp = DateTime::Now();
    ZorvHelper::LogGame("Start Up Time " + timeStartUp.ToString());
    timeLastClose = StoredCloseTime().value_or(timeStartUp);
    ZorvHelper::LogGame("Time Last Close " + timeLastClose.ToString());
    if (GameDatas::GetTimeForTheFirstTime() == "false") {
        timeLastClose = timeStartUp;
        ZorvHelper::LogGame("Time Last Close First" + timeLastClose.ToString());
        GameDatas::SetGetTimeForTheFirstTime("true");
    }

    const double elapsed = timeStartUp.SecondsSince(timeLastClose);
    if (const double periods = elapsed / Period(); periods > 1) {
        ZorvHelper::LogGame(fmt::format("Add {} Energy | Subtract {} Seconds", Saturated(periods), elapsed));
        // The fraction is cut off: 720 seconds away at 300 a unit are 2.4 periods and add 2.
        return AddEnergy(Saturated(periods));
    }
    ZorvHelper::LogGame(fmt::format("Subtract {} Seconds", elapsed));
    const double remainder = StoredRemainder().value_or(0);
    // An absence of no more than one period can still outlast the stored remainder: 200 seconds
    // left and 250 away add one unit.
    if (remainder > 0 && remainder <= elapsed) return AddEnergy(1);
    Start(EnergyCheck(elapsed));
}

void CurrencyManager::OnAppFocus(bool focused) {
    if (focused) return;
    // Saved whenever focus is lost and not only on quitting, so the next start has a close time
    // even if the game is killed in the background.
    GameDatas::SetLastTimeCloseApp(DateTime::Now().ToString());
    ZorvHelper::LogGame("TimeOut " + GameDatas::LastTimeCloseApp());
    GameDatas::SetTimeWasCoutingWhenQuit(isCountDown ? "true" : "false");
    if (isCountDown) GameDatas::SetLastCurrentAddingTime(IntervalText(curremtAddTime));
}
