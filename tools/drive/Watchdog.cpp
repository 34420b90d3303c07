/*
 * Watches a running game for states that last too long and reports them as a fault. Each `Look`
 * gets the seconds to add, tests a set of conditions and passes them to `Note`, which keeps one
 * clock per condition and resets it when the condition fails to hold. Passing moments such as a
 * change of screen are thus tolerated up to a limit. Scenes and popups that come into view are
 * counted in `sights_` along the way.
 */
#include "drive/Watchdog.h"

#include <fmt/core.h>

#include <array>

#include "drive/Driver.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"

using namespace ZorvGame::Ultilities;

namespace {

// Seconds.
constexpr double kLongestChangeOfScreen = 15;
constexpr double kLongestLoading = 60;
constexpr double kLongestInOneScene = 1800;
constexpr double kLongestAfterARace = 180;

bool IsUp(POPUP popup) {
    return PopupManager::Instance().IsPresent(popup);
}

bool IsAtHome() {
    return Scenes::ActiveName() == "Home";
}

bool IsInLevel() {
    return Scenes::ActiveName().starts_with("Level_");
}

bool IsRacing() {
    return IsInLevel() && GameManager::Instance().IsRaceRunning();
}

bool IsPaused() {
    return Time::Scale() == 0;
}

/// Whether the game is where that popup may stay for as long as the player likes.
bool MayStay(POPUP popup) {
    const PANEL panel = GUIManager::Instance().currentPanel;
    const auto isHomePanel = [&](PANEL wanted) { return IsAtHome() && panel == wanted; };
    // With the settings open over it, the main panel no longer counts, so the popups that belong
    // to it are expected to leave.
    const bool isOnMain = isHomePanel(PANEL::Main) && !IsUp(POPUP::SettingPanel);
    // Derived from the race not running, so it says nothing of how the race ended; `finish` tells
    // the cases apart below.
    const bool isRaceOver = IsInLevel() && !IsRacing();
    switch (popup) {
        case POPUP::MainPanel:
        case POPUP::PlayerInfoPanel: return isOnMain;
        case POPUP::LetsRace: return isOnMain || isHomePanel(PANEL::Theme) || isHomePanel(PANEL::Level);
        case POPUP::ThemePanel:
            return (IsAtHome() && panel != PANEL::Main) || panel == PANEL::Store;  // its back button
        case POPUP::LevelPanel: return isHomePanel(PANEL::Level);
        case POPUP::BikePanel: return isHomePanel(PANEL::Bike);
        case POPUP::CharacterPanel: return isHomePanel(PANEL::Character);
        case POPUP::StorePanel: return panel == PANEL::Store;
        case POPUP::SettingPanel: return isHomePanel(PANEL::Main) || IsPaused();
        case POPUP::CurrencyInfoPanel: return IsAtHome() || isRaceOver;
        case POPUP::GamePanel: return IsRacing() && !IsPaused();
        case POPUP::Tutorial:
        case POPUP::BlackFade: return IsRacing();
        case POPUP::PausePanel: return IsPaused();
        case POPUP::FinishPanel:
        case POPUP::DonateAds:
        case POPUP::TryNewBike: return isRaceOver && GameManager::Instance().finish;
        case POPUP::LosePanel: return isRaceOver && !GameManager::Instance().finish;
        // The losing screen takes over from the offer to revive, so both together are not
        // accepted.
        case POPUP::RevivePanel: return isRaceOver && panel == PANEL::Revive && !IsUp(POPUP::LosePanel);
        default: return IsPaused();  // messages and curtains go by themselves, in game time
    }
}

/// A panel that the player can go on from, as against the bars and buttons that stand around one.
bool IsAScreenUp() {
    using enum POPUP;
    // `ThemePanel` may be up on other panels too, where it serves as a back button, so it counts
    // as a screen on its own panel alone.
    const bool isThemeList = GUIManager::Instance().currentPanel == PANEL::Theme && IsUp(ThemePanel);
    return isThemeList || std::ranges::any_of(std::array{MainPanel, LevelPanel, BikePanel, CharacterPanel, StorePanel,
                                                         SettingPanel, GamePanel, FinishPanel, LosePanel, RevivePanel,
                                                         DonateAds, TryNewBike, LoadingPanel},
                                              IsUp);
}

bool CanTouchAControl() {
    return UiQuery::IsInputOn() && std::ranges::any_of(UiQuery::VisibleControls(), [](const Ref<SceneObject>& control) {
               // A visible control counts if the touch at its own point lands on it, which rules
               // out one covered by something else.
               return UiQuery::TargetAt(UiQuery::ScreenPoint(*control)) == control;
           });
}

}  // namespace

std::string Watchdog::Look(double seconds) {
    step_ = seconds;
    const std::string scene = Scenes::ActiveName();
    // `scene_` is updated in the same step, so a change is seen in one look and counted once.
    const bool isNewScene = std::exchange(scene_, scene) != scene;
    if (isNewScene) ++sights_[scene];
    // A new scene makes the condition false for one look, which sets its clock back to zero.
    Note("the game stays in this scene", !isNewScene, kLongestInOneScene);
    Note("no control can be touched", !CanTouchAControl(), kLongestLoading);
    // What is under a full-screen ad stands still, and cannot be blamed for it.
    Note("game time is held without an ad", Time::IsHeld() && !UiQuery::FindControl("CloseAd"), kLongestChangeOfScreen);
    // While this is skipped, the clocks of `LookAtGame` keep their values: they neither grow nor
    // start again.
    if (Driver::IsGameUp() && !Time::IsHeld()) LookAtGame();
    return fault_;
}

void Watchdog::LookAtGame() {
    // A scale of zero is a pause and has its own check, so it is kept out of the second half.
    const bool isSlow = GameManager::Instance().isSloMotion || (!IsPaused() && Time::Scale() != 1);
    Note("the UI is busy", !GUIManager::Instance().allowPressButton(), kLongestLoading);
    Note("it is paused without the menu", IsPaused() && !IsUp(POPUP::PausePanel), kLongestChangeOfScreen);
    Note("slow motion goes on without a tutorial", isSlow && !IsUp(POPUP::Tutorial), kLongestChangeOfScreen);
    Note("no screen is up", (IsAtHome() || IsInLevel()) && !IsAScreenUp(), kLongestChangeOfScreen);
    Note("the end of a race leads nowhere", IsInLevel() && !IsRacing(), kLongestAfterARace);
    Note("the race has no controls", IsRacing() && !IsPaused() && !IsUp(POPUP::GamePanel), kLongestChangeOfScreen);
    for (int index = 0; index < CountOf<POPUP>(); ++index) {
        const auto popup = static_cast<POPUP>(index);
        const std::string name(ToString(popup));
        const bool isUp = IsUp(popup);
        // The exchange has to come first so that it runs on every look; behind `isUp` it would
        // leave a hidden popup marked as seen. Up, up, gone, up counts as two sights.
        if (!std::exchange(inSight_[name], isUp) && isUp) ++sights_[name];
        Note(name + " is left behind", isUp && !MayStay(popup), kLongestChangeOfScreen);
    }
}

void Watchdog::Note(const std::string& state, bool holds, double patience) {
    // The text is both the key of the clock and the end of the message, so it has to stay the same
    // from look to look; a changing number in it would start a new clock each time.
    double& lasted = lasted_[state];
    lasted = holds ? lasted + step_ : 0;
    // The limit has to be passed, not just reached: with looks a second apart and a patience of
    // 15, the sixteenth in a row sets the fault. It is not cleared here when the state ends, and a
    // later one overwrites it.
    if (lasted > patience) fault_ = fmt::format("for {} s, {}", patience, state);
}
