/*
 * Builds the list that ties each button's name and screen to the actions it runs. Pressed makes
 * click entries, Held makes press-and-release entries, and Throttle makes a pair with common
 * state. Three functions group the entries, and ButtonTable joins them. Many actions keep
 * references to the two managers, so both must outlive the table.
 */
#include "content/scenes/ButtonTable.h"

#include "framework/GUIManager.h"
#include "framework/GameManager.h"

using namespace ZorvGame::Ultilities;

namespace {

using enum ButtonName;
using Table = std::vector<ButtonData>;

/// A button that takes its steps in order, once pressed.
ButtonData Pressed(ButtonName name, FROM from, std::initializer_list<Action> steps = {}) {
    ButtonData data{std::string(ToString(name)), from};
    for (const Action& step : steps) data.OnPointerClick.Add(step);
    return data;
}

/// A control that acts for as long as it is held.
ButtonData Held(ButtonName name, const Action& press, const Action& release) {
    // No click steps are passed, so these entries act through press and release alone.
    ButtonData data = Pressed(name, FROM::Game);
    data.OnPointerPress = press;
    data.OnPointerRelease = release;
    return data;
}

/// Gas and reverse share one flag of the bike. Whichever is let go, the other goes on if it is still held.
std::pair<ButtonData, ButtonData> Throttle(GUIManager& gui) {
    struct Pedals {
        bool gas = false, reverse = false;
    };
    // The four closures made from this share one Pedals through the pointer. With a copy each,
    // releasing one pedal could not tell whether the other is still down.
    const auto set = [&gui, pedals = std::make_shared<Pedals>()](bool Pedals::*pedal, bool held) {
        return [&gui, pedals, pedal, held] {
            (*pedals).*pedal = held;
            // Reverse wins while both are held. If reverse is pressed during gas, Gas is not
            // called; on letting reverse go, Reverse(false) comes first and Gas(true) then
            // restores the drive.
            gui.Reverse(pedals->reverse);
            if (!pedals->reverse) gui.Gas(pedals->gas);
        };
    };
    return {Held(Gas, set(&Pedals::gas, true), set(&Pedals::gas, false)),
            Held(Reverse, set(&Pedals::reverse, true), set(&Pedals::reverse, false))};
}

Table HomeButtons(GameManager& game, GUIManager& gui) {
    // The panel is checked at the click, not when the table is built. Keep this step first in its
    // list, before one that may switch panels. The closure stores only the pointer, so `button`
    // must be a literal or live as long.
    const auto log = [&](const char* button) {
        return [&game, &gui, button] {
            if (gui.currentPanel == PANEL::Main) game.LogHomeClick(button);
        };
    };
    const FROM home = FROM::Home;
    return {
        Pressed(None, FROM::Loading),
        Pressed(Play, home, {log("play"), Bind(game, &GameManager::LetsRace)}),
        Pressed(BackToMain, home, {Bind(gui, &GUIManager::BackToMain)}),
        Pressed(Bike, home, {log("bike"), Bind(gui, &GUIManager::BikeGUI)}),
        Pressed(Character, home, {log("character"), Bind(gui, &GUIManager::CharacterGUI)}),
        Pressed(ToStoreGUI, home, {log("store"), Bind(gui, &GUIManager::StoreGUI)}),
        Pressed(ToSettingPanel, home, {log("setting"), Bind(gui, &GUIManager::ShowSettingPanel, true)}),
        Pressed(BackToMainFromSetting, home, {Bind(gui, &GUIManager::CloseSettingPanel)}),
        Pressed(GetFreeCoin, home, {log("free_coin")}),  // the button itself says where the coins fly from
        Pressed(BuyBikeWithCoins, home, {Bind(gui, &GUIManager::BuyBikeAndSkinWithCoins)}),
        Pressed(BikeBikeWithAds, home, {Bind(gui, &GUIManager::BuyBikeAndSkinWithAds)}),
        Pressed(BuyCharWithCoins, home, {Bind(gui, &GUIManager::BuyCharacterAndSkinWithCoins)}),
        Pressed(BuyCharacterWithAds, home, {Bind(gui, &GUIManager::BuyCharacterAndSkinWithAds)}),
    };
}

Table RaceButtons(GameManager& game, GUIManager& gui) {
    // The race can end while a button is still bouncing.
    const auto whileRacing = [&](Action step) {
        // `step` is captured by value because the parameter is gone by the time the button is
        // pressed.
        return [&game, step] {
            if (game.IsRaceRunning()) step();
        };
    };
    // This step has no race check, so Restart hides the pause panel even if the race has ended and
    // the restart itself is skipped.
    const Action resume = Bind(gui, &GUIManager::ShowPausePanel, false);
    const Action restart = whileRacing(Bind(game, &GameManager::RestartGame));
    const Action leave = Bind(game, &GameManager::LoadHomeFromPause);
    // Both pedals must come from a single call, since a second one would create separate Pedals.
    const auto [gas, reverse] = Throttle(gui);
    const FROM race = FROM::Game;
    return {
        gas,
        reverse,
        Held(LeanLeft, Bind(gui, &GUIManager::LeanLeft, true), Bind(gui, &GUIManager::LeanLeft, false)),
        Held(LeanRight, Bind(gui, &GUIManager::LeanRight, true), Bind(gui, &GUIManager::LeanRight, false)),
        Pressed(Pause, race, {whileRacing(Bind(gui, &GUIManager::ShowPausePanel, true))}),
        Pressed(UnPause, race, {resume}),
        Pressed(RestartGame, race, {restart}),
        Pressed(Restart, race, {resume, restart}),
        Pressed(LoadHomeFromPause, race, {leave}),
        Pressed(TutorialRestart, race, {whileRacing(Bind(game, &GameManager::RestartTrial))}),
        Pressed(TutorialToHome, race, {leave}),
    };
}

Table ResultButtons(GameManager& game, GUIManager& gui) {
    // The flag is read at the click, so the same button logs nothing while it is false.
    const auto log = [&](const char* button) {
        return [&game, &gui, button] {
            if (gui.isFinishGUI) game.LogWinClick(button);
        };
    };
    // Runs after the log and before the game's own step in the three entries that use it.
    const Action stopCountdowns = Bind(gui, &GUIManager::PressNextFinish, true);
    const FROM race = FROM::Game;
    return {
        Pressed(FinishEnd, race, {log("skip"), Bind(gui, &GUIManager::ShowLevelTextInfo, true)}),
        Pressed(x3FinishMoney, race, {log("x3"), stopCountdowns, Bind(game, &GameManager::x3FinishMoney, false)}),
        Pressed(x3FinishMoneyFirstTIme, race,
                {log("x3_free"), stopCountdowns, Bind(game, &GameManager::x3FinishMoney, true)}),
        Pressed(LoadHomeFromFinishAndLose, race,
                {log("next"), stopCountdowns, Bind(game, &GameManager::LoadHomeFromFinishAndLose)}),
        Pressed(RestartFromFinishAndLose, race, {log("restart"), Bind(game, &GameManager::RestartFromFinishAndLose)}),
        Pressed(CheckPointRevive, race,
                {Bind(game, &GameManager::LogReviveLevel), Bind(game, &GameManager::CheckPointRevive)}),
        Pressed(RestartFromRevive, race, {Bind(game, &GameManager::RestartFromRevive)}),
    };
}

}  // namespace

Table ButtonTable(GameManager& game, GUIManager& gui) {
    Table table;
    // The list deduces one function pointer type, so a new group must have the same signature. The
    // order here is the order of the table, and nothing removes a name that appears twice.
    for (const auto part : {HomeButtons, RaceButtons, ResultButtons}) {
        // Each group is a temporary, so its entries can be moved out, sparing a copy of their
        // strings and actions.
        std::ranges::move(part(game, gui), std::back_inserter(table));
    }
    return table;
}
