/*
 * Carries the player between screens: into a level, through restarts, revives and the finish
 * screen's tripled reward, and back home. A move checks its guards first, then closes the current
 * screen and leaves the rest to timers, so these methods return long before the move is complete.
 * Level spawns, checkpoint respawns and the trip home happen under the loading panel;
 * BehindLoadingPanel sets that timing, and TravelHome builds on it. ShowRewardedAd turns an ad's
 * events into a reward or no-reward call and shares the unansweredAd_ timer with LeaveResults,
 * which stops it when the player leaves.
 */
#include "ads/AdsManager.h"
#include "economy/CurrencyManager.h"
#include "economy/FinishGUI.h"
#include "economy/LevelUIItem.h"
#include "economy/RevivePanel.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SmallPopup.h"
#include "framework/SoundManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/time/Time.h"

namespace ZorvGame::Ultilities {
namespace {

using namespace Base::Ads;
using enum FinishGUI::EndElement;

// Seconds.
constexpr float kLoadingPanelArrives = 0.5f;
// Counted from the moment the Home scene has loaded, so the panel also covers the switch of the UI
// root.
constexpr float kLoadingPanelStaysAtHome = 4;
constexpr float kFinishScreenCloses = 0.5f;
constexpr float kLoseScreenCloses = 0.75f;
constexpr float kAdHasComeAndGone = 1.5f;

constexpr int kRevivesPerAd = 2;

// The setting is text, and only "false" means the offer is still open. LeaveResults writes "true"
// when the player leaves the finish screen.
bool HasFreeX3() {
    return GameDatas::x3FinishFirstTime() == "false";
}

/// Warns the player who has none.
bool RequireEnergy() {
    if (CurrencyManager::Energy() >= 1) return true;
    GUIManager::Instance().RedWarning();
    GUIManager::Instance().ShowNomoreEnergy();
    return false;
}

/// The button starts the picked level, so its card says why it does not.
void WarnOfPickedLevel() {
    // The picked index may lie beyond the list or point at a card that is gone; the general red
    // warning stands in for both.
    GUIManager& gui = GUIManager::Instance();
    const int picked = gui.currentPickLevelOfTheme;
    if (picked < std::ssize(gui.levelItems) && gui.levelItems[picked]) return gui.levelItems[picked]->Warn();
    gui.RedWarning();
}

/// The x3 button has stopped the finish screen's countdown, so without its reward the player needs a way out.
void OfferNextButton() {
    if (const Ref<FinishGUI> screen = GUIManager::Instance().finishGUI) screen->ShowNextButton();
}

/// Unless the player has left the screen meanwhile.
void ResumeReviveCountdown() {
    if (const Ref<RevivePanel> screen = GUIManager::Instance().reviveGUI) screen->ResumeCountdown();
}

void CloseFinishBackground() {
    GUIManager::Instance().startFinishPanel->ClosePopup({1, 2, 3, 4, 5, 6});
}

void RestartLevel() {
    LevelManager::Instance().SpawnLevel(2, /*showText=*/true, /*startUpCam=*/true);
}

void OpenMainPanelWithMusic() {
    SoundManager::Instance().PlayBGM(1);
    GUIManager::Instance().InitHomeUI(true);
}

/// The finish screen has started the music already.
void OpenHomeAfterWin() {
    GUIManager& gui = GUIManager::Instance();
    gui.currentLevelName == kTutorialLevel ? gui.InitHomeUIToMain() : gui.InitHomeUI(false);
}

}  // namespace

void GameManager::FINISH() {
    PopupManager::Instance().ClosePopup(POPUP::GamePanel);
    GUIManager::Instance().ShowFinishGUI(true);
}

// One press advances one panel, from Main to Theme to Level, and only a press on Level starts the
// game. Once a level is chosen, further presses do nothing, so energy is not spent twice.
void GameManager::LetsRace() {
    GUIManager& gui = GUIManager::Instance();
    if (gui.currentPanel == PANEL::Main) return gui.ToThemePanel();
    if (gui.currentPanel == PANEL::Theme) return gui.ToLevelPanel();
    if (gui.currentPanel != PANEL::Level || gui.isLevelChosen) return;
    if (!LevelUIItem::HasEnergy()) return WarnOfPickedLevel();
    PopupManager::Instance().ClosePopup(POPUP::LetsRace);
    CurrencyManager::Instance().SubtractEnergy(1);
    gui.ToGame();
}

/// A request is answered several times. `onNoReward` hears of every ending that has brought no reward.
void GameManager::ShowRewardedAd(const std::string& placement, Action onReward, Action onNoReward) {
    // A timer left from an earlier request would otherwise report no reward in the middle of this
    // one.
    unansweredAd_.Stop();
    // The flag is shared, so every copy of this callback sees that the reward has been paid and
    // none pays it again.
    const auto onAnswer = [game = Ref(*this), onReward, onNoReward, rewarded = std::make_shared<bool>(false)](
                              AdEvent event, AdType) {
        // An early no-reward answer does not set the flag, so a success that comes after it still
        // pays. For the same reason `onNoReward` may run more than once for one request and must
        // tolerate that.
        if (*rewarded || event == AdEvent::ShowRequest || event == AdEvent::Click) return;
        game->unansweredAd_.Stop();
        if (event == AdEvent::Show) {
            // A video that is closed early gives no further answer. Game time stands still for as long as it is up.
            game->unansweredAd_ = game->After(kAdHasComeAndGone, onNoReward);
            return;
        }
        *rewarded = event == AdEvent::ShowSuccess;
        *rewarded ? onReward() : onNoReward();
    };
    AdsManager::ShowVideoReward(onAnswer, placement, "default");
}

// With `firstTime` the reward is paid at once; otherwise an ad must bring it. The ad path picks
// the elements to keep when the button is pressed, not when the reward arrives.
void GameManager::x3FinishMoney(bool firstTime) {
    const Indexes allButFreeX3{kCashBreakdown, kNextButton, kPaidX3Button};
    if (firstTime) return PayX3(HasFreeX3() ? allButFreeX3 : Indexes{kCashBreakdown, kNextButton, kFreeX3Button});

    // Without the free offer the next button is not in the kept list here, while the direct path
    // above keeps it.
    const Indexes dontClose = HasFreeX3() ? allButFreeX3 : Indexes{kCashBreakdown, kFreeX3Button};
    ShowRewardedAd("ad_videoreward_x3Finish", Bind(*this, &GameManager::PayX3, dontClose), OfferNextButton);
}

// Stops the timer of the next button before closing elements, then sends the money flying from the
// button to the total. If the button's target is gone, the effect starts from the origin.
void GameManager::PayX3(Indexes dontClose) {
    GUIManager& gui = GUIManager::Instance();
    if (gui.finishGUI) gui.finishGUI->nextButtonCour.Stop();
    if (gui.endFinishPanel) gui.endFinishPanel->ClosePopup(std::move(dontClose));
    const Vec3 from = gui.x3ButtonTarget ? gui.x3ButtonTarget->Position() : Vec3(0);
    gui.SpawnEffect(CURRENCY::Money, gui.getMoneyEffect, from, gui.moneyFinishTarget, x3Money);
    DelayFucn(1.25f, Bind(gui, &GUIManager::MoneyX3TotalCashEffect));
}

// The countdown is stopped before the ad is requested, so it cannot run out during the video. A
// failed ad resumes it; a reward leads on to ReviveAtCheckPoint.
void GameManager::CheckPointRevive() {
    const Ref<RevivePanel> screen = GUIManager::Instance().reviveGUI;
    if (!screen) return;  // its countdown ran out while the button was bouncing
    screen->StopInitCour();
    ShowRewardedAd("ad_videoreward_revive", Bind(*this, &GameManager::ReviveAtCheckPoint), ResumeReviveCountdown);
}

void GameManager::ReviveAtCheckPoint() {
    LevelManager& level = LevelManager::Instance();
    GUIManager::Instance().ShowReviveGUI(false);
    // Adds to what is left instead of replacing it: with 1 free revive remaining the player now
    // has 3.
    level.SetLevelFreeRevive(level.LevelFreeRevive() + kRevivesPerAd);
    // The panel rises after 1 s and the respawn follows 0.5 s later, at 1.5 s.
    BehindLoadingPanel(1, Bind(level, &LevelManager::Respawn, 2.0f));
}

void GameManager::RestartFromRevive() {
    // The screen is checked first, so a late press neither warns about energy nor spends it.
    if (!GUIManager::Instance().reviveGUI || !RequireEnergy()) return;
    CurrencyManager::Instance().SubtractEnergy(1);
    GUIManager::Instance().ShowReviveGUI(false);
    BehindLoadingPanel(1, RestartLevel);
}

// Serves both result screens and tells them apart by `isFinishGUI`, which is therefore cleared
// only after the finish branch has been taken. The level spawns 1.25 s after the press: 0.75 s
// until the panel rises and 0.5 s for it to arrive.
void GameManager::RestartFromFinishAndLose() {
    if (!RequireEnergy()) return;
    CurrencyManager::Instance().SubtractEnergy(1);
    GUIManager& gui = GUIManager::Instance();
    if (gui.isFinishGUI) {
        gui.PressNextFinish(/*x3=*/true);  // only now: a refused restart must leave the screen's own ways out
        CloseFinishBackground();
        gui.endFinishPanel->ClosePopup();
        DelayFucn(kFinishScreenCloses, Bind(gui, &GUIManager::ShowFinishGUI, false));
        gui.isFinishGUI = false;
    } else {
        CloseLoseScreen();
    }
    BehindLoadingPanel(0.75f, RestartLevel);
}

void GameManager::RestartGame() {
    // The crash test comes first, so a press after a crash is ignored without an energy warning.
    if (LevelManager::Instance().currentBikeController->crashed || !RequireEnergy()) return;
    isRestart = true;
    PopupManager::Instance().ClosePopup(POPUP::Tutorial);
    PopupManager::Instance().ClosePopup(POPUP::GamePanel);
    BehindLoadingPanel(0.5f, RestartLevel);
}

void GameManager::RestartTrial() {
    PopupManager::Instance().ClosePopup(POPUP::GamePanel);
    // The second delay counts from the first, so the respawn comes 3 s after the press.
    DelayFucns(1, 2, Bind(GUIManager::Instance(), &GUIManager::ShowLoadingPanel, true),
               Bind(LevelManager::Instance(), &LevelManager::Respawn, 3.0f));
}

void GameManager::LoadHomeFromPause() {
    isLeavingLevel = true;
    // The delays below run in game time and would not elapse while the scale is 0.
    Time::SetScale(1);
    SoundManager::Instance().SetSoundVolume(1);
    RestoreOwnBike();
    GUIManager::Instance().RequestInterstitial("ad_interstitial_homepause");
    PopupManager::Instance().ClosePopup(POPUP::PausePanel);
    PopupManager::Instance().ClosePopup(POPUP::SettingPanel);
    TravelHome(0.5f, OpenMainPanelWithMusic);
}

void GameManager::LoadHomeFromFinishAndLose() {
    LeaveResults(/*afterScreenHasClosed=*/false);
}

void GameManager::LoadHomeFromFinishCountdown() {
    LeaveResults(/*afterScreenHasClosed=*/true);
}

// Both results leave through here. `afterScreenHasClosed` holds the loading panel back until the
// screen's closing time has passed: a lost level waits 1.5 s instead of 0.75 s, a won one 1.25 s.
void GameManager::LeaveResults(bool afterScreenHasClosed) {
    // An ad still waiting for its answer must not act on a screen the player has left.
    unansweredAd_.Stop();
    GUIManager& gui = GUIManager::Instance();
    const auto loadingDelay = [&](float closing) { return 0.75f + (afterScreenHasClosed ? closing : 0); };
    if (!gui.isFinishGUI) {
        CloseLoseScreen();
        return TravelHome(loadingDelay(kLoseScreenCloses), OpenMainPanelWithMusic);
    }

    CloseFinishBackground();
    // The offer is read here before the next line uses it up; the other order would skip the wrong
    // buttons.
    gui.endFinishPanel->ClosePopup(HasFreeX3() ? Indexes{kNextButton, kPaidX3Button} : Indexes{kFreeX3Button});
    if (HasFreeX3()) GameDatas::Setx3FinishFirstTime("true");

    // This way out does not travel home: the try-out popup takes over once the finish screen's
    // closing time has passed.
    if (gui.currentLevelName == kLevelBeforeTry && GameDatas::HasShowTryNewBike() == "false") {
        isTryingNewBike = true;
        return DelayFucn(kFinishScreenCloses, [] { PopupManager::Instance().ShowPopup(POPUP::TryNewBike); });
    }
    DelayFucn(kFinishScreenCloses, Bind(gui, &GUIManager::ShowFinishGUI, false));
    TravelHome(loadingDelay(kFinishScreenCloses), OpenHomeAfterWin);
}

void GameManager::CloseLoseScreen() {
    GUIManager& gui = GUIManager::Instance();
    gui.losePanel->ClosePopup();
    // The screen is hidden only after its closing animation has had time to play.
    DelayFucn(kLoseScreenCloses, Bind(gui, &GUIManager::ShowLoseGUI, false));
}

/// Raises the loading panel after `delay`, and acts once it covers the screen.
void GameManager::BehindLoadingPanel(float delay, Action action) {
    DelayFucns(delay, kLoadingPanelArrives, Bind(GUIManager::Instance(), &GUIManager::ShowLoadingPanel, true),
               std::move(action));
}

// Once the scene has loaded, the UI root changes under the panel, the panel goes after 4 s, and
// `onArrival` runs 0.5 s after that. The callbacks hold copies of `onArrival` because they run
// after this method has returned.
void GameManager::TravelHome(float delay, Action onArrival) {
    const auto onLoaded = [this, onArrival] {
        GUIManager& gui = GUIManager::Instance();
        gui.ChangeGUI(GUITEMPLATE::Home);
        DelayFucns(kLoadingPanelStaysAtHome, 0.5f, Bind(gui, &GUIManager::ShowLoadingPanel, false), onArrival);
    };
    BehindLoadingPanel(delay, [this, onLoaded] { LoadAsyncScene("Home", onLoaded); });
}

}  // namespace ZorvGame::Ultilities
