/*
 * Moves the player between the home panels, the settings, the store and the pause menu by opening
 * and closing popups, with currentPanel recording where the player is. A move usually closes the
 * old panel, sets currentPanel straight away and opens the next one through Later, which also has
 * presses ignored until that step has run. The store can be opened from several panels, so
 * StoreGUI notes the origin in lasPanelToStore and LeaveStore goes back there. Pausing stops
 * scaled time, so its own steps use calls that ignore the time scale.
 */
#include "framework/GUIManager.h"

#include "economy/BikeGUI.h"
#include "economy/CharacterGUI.h"
#include "foundation/GameDatas.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SmallPopup.h"
#include "framework/SoundManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"

namespace ZorvGame::Ultilities {
namespace {

// ThemePanel's element 0 is the back button that every home panel shares, 1 is never shown and 2 is the theme list.
const Indexes kAllButBackButton{1, 2};
const Indexes kAllButThemeList{0, 1};
// Passed to Close as the exception, this takes the theme list away but leaves the back button on
// screen, as the level list and the store need.
const Indexes kBackButton{0};
// LevelPanel is shown with this list too, so its element 1 is left out in the same way.
const Indexes kNeverShown{1};
/// The part of SettingPanel that only the pause menu has.
const Indexes kPauseButtons{4};
/// The parts of GamePanel that the tutorial level goes without.
const Indexes kPauseAndRestart{1, 2};

// Seconds between closing the bike or character screen's own popup and closing the panel it
// belongs to.
constexpr float kScreenCloses = 0.15f;

void Show(POPUP popup, const Indexes& skipping = {}) {
    PopupManager::Instance().ShowPopup(popup, skipping);
}

void Close(POPUP popup, const Indexes& except = {}) {
    PopupManager::Instance().ClosePopup(popup, except);
}

void ShowOrClose(POPUP popup, bool show) {
    show ? Show(popup) : Close(popup);
}

void ShowLetsRace() {
    Show(POPUP::LetsRace);
}

// Takes no arguments and reaches the hub through Instance(), so it can be handed to Later as it
// is.
void ShowStore() {
    GUIManager::Instance().ShowStorePanel(true);
}

void ShowBackButton() {
    Show(POPUP::ThemePanel, kAllButBackButton);
}

void ShowStoreWithBackButton() {
    ShowStore();
    ShowBackButton();
}

// The same list serves both directions: ShowBackButton skips elements 1 and 2, and here they are
// the exceptions, so only element 0 closes.
void CloseBackButton() {
    Close(POPUP::ThemePanel, kAllButBackButton);
}

void ShowThemeList() {
    Show(POPUP::ThemePanel, kAllButThemeList);
}

SceneDataHelper& Home() {
    return *GameManager::Instance().homeSceneData;
}

// Rewrites all three priorities on each call, so a camera chosen earlier drops back to 10 and
// cannot tie with the new one at 15.
void GlideTo(const Ref<VirtualCamera>& chosen) {
    for (const Ref<VirtualCamera>& camera : {Home().vCamMain, Home().vCamBike, Home().vCamChar}) {
        camera->priority = camera == chosen ? 15 : 10;
    }
}

}  // namespace

bool GUIManager::allowPressButton() const {
    // A tween that the pause has frozen cannot end before the player resumes, so it must not stop them from doing so.
    return Tweens::CountMoving(kBusyTweenId) == 0;
}

std::string GUIManager::CurrentThemeLevel() const {
    // The pick counts from 0, so pick 0 becomes level 1 in the name.
    return std::string(ToString(currentTheme)) + "_" + std::to_string(currentPickLevelOfTheme + 1);
}

std::string GUIManager::CurrentHigestThemeAndLevel() const {
    // This number already counts from 1, so nothing is added, unlike in CurrentThemeLevel.
    return GameDatas::HigestTheme() + "_" + std::to_string(currentHightestMapOfTheme);
}

/// A later step of a change of panel. Presses wait for it: they would act on a panel that is not there yet.
void GUIManager::Later(float delay, Action step) {
    // A step due in 0.5 s holds presses off for 0.6 s.
    KeepBusy(delay + 0.1f);  // until the step's own popups have started to move
    GameManager::Instance().DelayFucn(delay, std::move(step));
}

void GUIManager::KeepBusy(float seconds) {
    // The tween changes nothing on screen. It exists to carry kBusyTweenId, which allowPressButton
    // counts.
    Tweens::Number(this, 0, 1, seconds, [](float) {}).SetId(kBusyTweenId);
}

void GUIManager::ChangeGUI(GUITEMPLATE gui) {
    currentGUI = gui;
    // ToGame sets this flag, and StoreGUI and BackToMain refuse to act while it is set. Clearing
    // it here opens navigation again.
    isLevelChosen = false;
    // For any other template only the record changes, and both roots stay as they are.
    if (gui != GUITEMPLATE::Home && gui != GUITEMPLATE::Game) return;
    const bool home = gui == GUITEMPLATE::Home;
    (home ? HomeGUI : GameGUI)->SetActive(true);
    (home ? GameGUI : HomeGUI)->SetActive(false);
}

void GUIManager::ChangePanel(PANEL panel) {
    currentPanel = panel;
}

void GUIManager::InitHomeUI(bool init) {
    if (init) return InitHomeUIToMain();
    Show(POPUP::CurrencyInfoPanel);
    // Reads and clears the flag in one step, so an unlocked theme leads to the theme list once and
    // later returns open the level list.
    if (std::exchange(LevelManager::Instance().recentlyUnlockNewTheme, false)) {
        currentPanel = PANEL::Theme;
        ShowThemePanel(true);
    } else {
        currentPanel = PANEL::Level;
        // The back button belongs to ThemePanel, so ShowLevelPanel does not bring it along.
        ShowBackButton();
        ShowLevelPanel(true);
    }
    Later(1, ShowLetsRace);
}

void GUIManager::InitHomeUIToMain() {
    Show(POPUP::CurrencyInfoPanel);
    currentPanel = PANEL::Main;
    ShowMainPanel(true);
}

void GUIManager::ToThemePanel() {
    Close(POPUP::LetsRace);
    GameManager::Instance().LogThemePanel();
    currentPanel = PANEL::Theme;
    ShowMainPanel(false);
    Later(0.5f, [this] { ShowThemePanel(true); });
    Later(1, ShowLetsRace);
}

void GUIManager::ToLevelPanel() {
    Close(POPUP::LetsRace);
    GameManager::Instance().LogLevelPanel();
    currentPanel = PANEL::Level;
    Close(POPUP::ThemePanel, kBackButton);
    ShowLevelPanel(true);
    Later(1, ShowLetsRace);
}

void GUIManager::ToGame() {
    GameManager& game = GameManager::Instance();
    // Set before the rest, because currentPanel stays at Level during the wait and BackToMain
    // would otherwise still react to it.
    isLevelChosen = true;
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlaySound(SoundName::MotorStartUp, AudioSetting::Default, 1);
    game.gameStatus = GAMESTATUS::Start;
    CloseCurrencyBar();
    ShowLevelPanel(false);
    CloseBackButton();
    Home().ChracterHomeJump();
    // The setting is text, and any value other than exactly "true" means that no ad is requested
    // here.
    if (GameDatas::ShowInterAtStartLevel() == "true") RequestInterstitial("ad_interstitial_startlevel");
    game.DelayFucns(2, 0.5f, Bind(*this, &GUIManager::ShowLoadingPanel, true),
                    [] { LevelManager::Instance().SpawnLevel(4, /*showText=*/true, /*startUpCam=*/true); });
}

// Goes one step forward: from the theme list to the level list, and from there into the race. On
// any other panel it does nothing.
void GUIManager::LetsRaceThemeAndLevel() {
    if (currentPanel == PANEL::Level) return ToGame();
    if (currentPanel == PANEL::Theme) return ToLevelPanel();
}

void GUIManager::BikeGUI() {
    Close(POPUP::LetsRace);
    currentPanel = PANEL::Bike;
    ShowMainPanel(false);
    // The camera sets off after 0.8 s and the bike panel follows at 1.8 s, which leaves the camera
    // a second to travel.
    Later(0.8f, [this] { ToBikeCam(); });
    Later(1.8f, [this] {
        ShowBikePanel(true);
        ShowBackButton();
    });
}

void GUIManager::CharacterGUI() {
    Close(POPUP::LetsRace);
    currentPanel = PANEL::Character;
    ShowMainPanel(false);
    Later(1.1f, [this] {
        ShowCharacterGUI(true);
        ShowBackButton();
        Home().charLookAt->SetTrigger("ToChar");
        ToCharCam();
    });
}

void GUIManager::StoreGUI() {
    // Opening the store from the store would record Store as the place to return to, and
    // LeaveStore could not leave it again.
    if (currentPanel == PANEL::Store || isLevelChosen) return;
    if (currentPanel == PANEL::Revive && !reviveGUI) return;  // the offer has just run out
    lasPanelToStore = currentPanel;
    if (currentPanel == PANEL::TryNewBike) return;
    // Changed before the delayed steps run, so a second call during the wait stops at the first
    // check.
    currentPanel = PANEL::Store;
    switch (lasPanelToStore) {
        case PANEL::Main:
            ShowMainPanel(false);
            Close(POPUP::LetsRace);
            // Main and Revive have no back button on screen, so the store brings one. The theme
            // list, level list, bike and character screens leave theirs standing.
            return Later(1.1f, ShowStoreWithBackButton);
        case PANEL::Theme:
            Close(POPUP::LetsRace);
            Close(POPUP::ThemePanel, kBackButton);
            return Later(0.75f, ShowStore);
        case PANEL::Level:
            Close(POPUP::LetsRace);
            ShowLevelPanel(false);
            return Later(0.5f, ShowStore);
        case PANEL::Character:
            ShowCharacterGUI(false);
            Later(0.5f, ShowStore);
            return Later(1.5f, [] { Home().DisableCharToMain(); });
        case PANEL::Bike: ShowBikePanel(false); return Later(0.5f, ShowStore);
        case PANEL::Revive: ShowReviveGUI(false); return Later(0.5f, ShowStoreWithBackButton);
        case PANEL::Store:
        case PANEL::TryNewBike: return;
    }
}

// Goes one step back, which is not always the main panel: the level list returns to the theme
// list, and the store to the panel it was opened from. Main, Revive and TryNewBike have no step
// back.
void GUIManager::BackToMain() {
    if (isLevelChosen) return;
    // currentPanel changes at once and only the opening of the panel waits for the delay.
    const auto toMainPanel = [this](float delay) {
        currentPanel = PANEL::Main;
        Later(delay, [this] { ShowMainPanel(true); });
    };
    switch (currentPanel) {
        case PANEL::Theme:
            Close(POPUP::LetsRace);
            // Closes ThemePanel without exceptions, so the back button goes with it. The bike and
            // character cases have to close it separately.
            ShowThemePanel(false);
            return toMainPanel(0.65f);
        case PANEL::Level:
            Close(POPUP::LetsRace);
            currentPanel = PANEL::Theme;
            Later(0.5f, [this] { ShowLevelPanel(false); });
            // The back button is still up from the level list, so only the list itself is added.
            Later(0.5f, ShowThemeList);
            return Later(0.65f, ShowLetsRace);
        case PANEL::Character:
            Home().DisableCharToMain();
            ShowCharacterGUI(false);
            CloseBackButton();
            ToMainCam();
            Home().charLookAt->SetTrigger("ToMain");
            // Even a delay of 0 goes through Later and holds presses off for 0.1 s.
            return toMainPanel(0);
        case PANEL::Bike:
            ShowBikePanel(false);
            CloseBackButton();
            ToMainCam();
            return toMainPanel(1);
        case PANEL::Store: return LeaveStore();
        case PANEL::Main:
        case PANEL::Revive:
        case PANEL::TryNewBike: return;
    }
}

void GUIManager::LeaveStore() {
    if (lasPanelToStore == PANEL::Store || lasPanelToStore == PANEL::TryNewBike) return;
    ShowStorePanel(false);
    currentPanel = lasPanelToStore;
    switch (currentPanel) {
        // The back button came with the store in this case and for Revive, so it leaves with it.
        // ShowMainPanel also opens LetsRace, which the theme and level lists have to show
        // themselves.
        case PANEL::Main: CloseBackButton(); return ShowMainPanel(true);
        case PANEL::Theme: Later(0.5f, ShowThemeList); return Later(1, ShowLetsRace);
        case PANEL::Level: Later(0.5f, [this] { ShowLevelPanel(true); }); return Later(1, ShowLetsRace);
        case PANEL::Character: return Later(0.5f, [this] { ShowCharacterGUI(true); });
        case PANEL::Bike: return Later(0.5f, [this] { ShowBikePanel(true); });
        case PANEL::Revive: CloseBackButton(); return ShowReviveGUI(true);
        case PANEL::Store:
        case PANEL::TryNewBike: return;
    }
}

void GUIManager::ShowMainPanel(bool show) {
    ShowOrClose(POPUP::MainPanel, show);
    // Opening the main panel brings LetsRace, but closing it does not take LetsRace away, so
    // callers that leave the main panel close that popup themselves.
    if (show) ShowLetsRace();
}

void GUIManager::ShowThemePanel(bool show) {
    show ? Show(POPUP::ThemePanel, kNeverShown) : Close(POPUP::ThemePanel);
}

void GUIManager::ShowLevelPanel(bool show) {
    show ? Show(POPUP::LevelPanel, kNeverShown) : Close(POPUP::LevelPanel);
}

void GUIManager::ShowLoadingPanel(bool show) {
    ShowOrClose(POPUP::LoadingPanel, show);
}

void GUIManager::ShowStorePanel(bool show) {
    ShowOrClose(POPUP::StorePanel, show);
}

void GUIManager::ShowBikePanel(bool show) {
    if (show) return Show(POPUP::BikePanel);
    // Closing needs currentBikeGUI to be registered. Its popup goes first and the panel follows
    // 0.15 s later.
    currentBikeGUI->popup->ClosePopup();
    Later(kScreenCloses, [] { Close(POPUP::BikePanel); });
}

void GUIManager::ShowCharacterGUI(bool show) {
    if (show) return Show(POPUP::CharacterPanel);
    currentCharacterGUI->popup->ClosePopup();
    Later(kScreenCloses, [] { Close(POPUP::CharacterPanel); });
}

void GUIManager::CloseCurrencyBar() {
    PopupManager::Instance().ClosePopupIgnoreDelay(POPUP::CurrencyInfoPanel, {0, 1, 2}, {0, 0, 0});
}

void GUIManager::ShowSettingPanel(bool show) {
    // Closed in both directions. On the way back ShowMainPanel opens it again after 0.3 s.
    Close(POPUP::LetsRace);
    if (show) {
        Close(POPUP::CurrencyInfoPanel);
        ShowMainPanel(false);
        Later(1.1f, [] { Show(POPUP::SettingPanel, kPauseButtons); });
    } else {
        Close(POPUP::SettingPanel, kPauseButtons);
        Later(0.3f, [this] {
            Show(POPUP::CurrencyInfoPanel);
            ShowMainPanel(true);
        });
    }
}

void GUIManager::CloseSettingPanel() {
    // SettingPanel serves both home and the pause menu, so currentGUI decides which of the two is
    // being left.
    currentGUI == GUITEMPLATE::Home ? ShowSettingPanel(false) : ShowPausePanel(false);
}

void GUIManager::ShowPausePanel(bool show) {
    show ? Pause() : Resume();
}

void GUIManager::Pause() {
    SoundManager::Instance().SetSoundVolume(0);
    // From here on anything that follows scaled time stands still, which is why the steps below
    // use the variants that ignore it.
    Time::SetScale(0);
    PopupManager::Instance().ClosePopupIgnoreTimeScale(POPUP::GamePanel);
    const auto showMenu = [] {
        PopupManager::Instance().ShowPopupIgnoreTimeScale(POPUP::PausePanel);
        PopupManager::Instance().ShowPopupIgnoreTimeScale(POPUP::SettingPanel);
    };
    // Without ignoreTimeScale this delay would not run out while the scale is 0, and the menu
    // would not appear.
    GameManager::Instance().DelayFucn(0.5f, showMenu, /*ignoreTimeScale=*/true);
}

void GUIManager::Resume() {
    // Time has to run again first, because the closing and the delays below are the ordinary,
    // scaled ones.
    Time::SetScale(1);
    SoundManager::Instance().SetSoundVolume(1);
    Close(POPUP::SettingPanel);
    const auto bringBackHud = [this] {
        // Checked when the step runs, not when the player resumes, so the HUD stays away if no
        // race is running by then.
        if (GameManager::Instance().IsRaceRunning()) ShowGamePanel();
    };
    GameManager::Instance().DelayFucns(
        0.25f, 0.5f, [] { Close(POPUP::PausePanel); }, bringBackHud);
}

void GUIManager::ShowGamePanel() {
    Show(POPUP::GamePanel, currentLevelName == kTutorialLevel ? kPauseAndRestart : Indexes{});
}

void GUIManager::ToBikeCam() {
    GlideTo(Home().vCamBike);
}

void GUIManager::ToMainCam() {
    GlideTo(Home().vCamMain);
}

void GUIManager::ToCharCam() {
    GlideTo(Home().vCamChar);
}

// This purchase and the three below are carried out by the registered screen, so
// currentCharacterGUI or currentBikeGUI has to be set before the call.
void GUIManager::BuyCharacterAndSkinWithCoins() {
    currentCharacterGUI->BuyCharacterAndSkinWithCoins();
}

void GUIManager::BuyCharacterAndSkinWithAds() {
    currentCharacterGUI->AdsUnlock();
}

void GUIManager::BuyBikeAndSkinWithCoins() {
    currentBikeGUI->BuyBikeAndSkinWithCoins();
}

void GUIManager::BuyBikeAndSkinWithAds() {
    currentBikeGUI->AdsUnlock();
}

}  // namespace ZorvGame::Ultilities
