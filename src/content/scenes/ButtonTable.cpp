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
ButtonData Held(ButtonName name, GUIManager& gui, void (GUIManager::*control)(bool)) {
    ButtonData data = Pressed(name, FROM::Game);
    data.OnPointerPress = Bind(gui, control, true);
    data.OnPointerRelease = Bind(gui, control, false);
    return data;
}

Table HomeButtons(GameManager& game, GUIManager& gui) {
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
        return [&game, step] {
            if (game.IsRaceRunning()) step();
        };
    };
    const Action resume = Bind(gui, &GUIManager::ShowPausePanel, false);
    const Action restart = whileRacing(Bind(game, &GameManager::RestartGame));
    const Action leave = Bind(game, &GameManager::LoadHomeFromPause);
    const FROM race = FROM::Game;
    return {
        Held(Gas, gui, &GUIManager::Gas),
        Held(Reverse, gui, &GUIManager::Reverse),
        Held(LeanLeft, gui, &GUIManager::LeanLeft),
        Held(LeanRight, gui, &GUIManager::LeanRight),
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
    const auto log = [&](const char* button) {
        return [&game, &gui, button] {
            if (gui.isFinishGUI) game.LogWinClick(button);
        };
    };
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
    for (const auto part : {HomeButtons, RaceButtons, ResultButtons}) {
        std::ranges::move(part(game, gui), std::back_inserter(table));
    }
    return table;
}
