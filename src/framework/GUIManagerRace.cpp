/*
 * Carries the state of a race to the screen and the player's presses to the bike. The update
 * methods copy values into texts and images that may be absent, the control methods write flags on
 * the current bike, and the Show methods open and close popups and ads. Popups that must wait go
 * through GameManager's timed steps. ShowFinishGUI raises isFinishGUI, without which
 * PressNextFinish does nothing.
 */
#include "ads/AdsManager.h"
#include "economy/FinishGUI.h"
#include "economy/Progress.h"
#include "economy/RevivePanel.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SmallPopup.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace ZorvGame::Ultilities {
namespace {

using namespace Base::Ads;

const Vec2i kRectangleAdOffset{24, 0};

/// A control is also let go when its button is taken away, which may be after the bike has gone.
void SetControl(bool Motorbike::*control, bool held) {
    // Without a bike the change is dropped, not kept for the next one.
    if (const Ref<BikeController> bike = LevelManager::Instance().currentBikeController) (*bike).*control = held;
}

// The popup manager is looked up when the action runs, not when it is built, which suits a delayed
// step.
Action Showing(POPUP popup) {
    return [popup] { PopupManager::Instance().ShowPopup(popup); };
}

Action Closing(POPUP popup) {
    return [popup] { PopupManager::Instance().ClosePopup(popup); };
}

void ShowRectangle(bool show, bool hideSmallBanner) {
    // hideSmallBanner counts only when showing; both public variants hide in the same way.
    if (!show) return AdsManager::HideMRec(/*showSmallBanner=*/false);
    AdsManager::ShowMRec(BannerPos::LeftCenter, kRectangleAdOffset, hideSmallBanner);
}

}  // namespace

void GUIManager::UpdatePlayerPosGUI(float value) {
    if (!playerImageFill || !playerPosProgessionBar) return;
    playerImageFill->SetFillAmount(value);
    // The marker sits at the edge of the fill: an image 400 wide and filled to 0.25 puts it at x =
    // 100. Its y stays as it was.
    const float filledWidth = playerImageFill->Object().Get<UiRect>()->Width() * playerImageFill->FillAmount();
    playerPosProgessionBar->SetAnchoredPosition({filledWidth, playerPosProgessionBar->AnchoredPosition().y});
}

void GUIManager::UpdateLevelTimeGUI(float time) {
    // Passed on in whole thousandths, rounded to the nearest: 12.3456 becomes 12346.
    if (timeLevelText) timeLevelText->SetText(Progress::RaceTimeText(static_cast<int>(std::lround(time * 1000.0))));
}

void GUIManager::UpdateLevelMoneyGUI() {
    if (levelMoneyText) levelMoneyText->SetText(std::to_string(LevelManager::Instance().levelMoney));
}

void GUIManager::UpdateLevelLoseTimeGUI() {
    // What is printed is levelFreeRevive as a plain number, not a formatted time.
    if (levelRestartTimeText) levelRestartTimeText->SetText(std::to_string(LevelManager::Instance().levelFreeRevive));
}

void GUIManager::ShowLevelText() {
    PopupManager::Instance().ShowPopup(POPUP::LevelName);
}

void GUIManager::Gas(bool gas) {
    SetControl(&Motorbike::accelerate, gas);
}

void GUIManager::Reverse(bool reverse) {
    // Reverse is both flags together. Gas writes accelerate as well, so the later call decides
    // that flag.
    SetControl(&Motorbike::accelerate, reverse);
    SetControl(&Motorbike::brake, reverse);
}

void GUIManager::LeanLeft(bool leanLeft) {
    SetControl(&Motorbike::left, leanLeft);
}

void GUIManager::LeanRight(bool leanRight) {
    SetControl(&Motorbike::right, leanRight);
}

void GUIManager::ShowFinishGUI(bool show) {
    // Set before the panel is up, so during the wait PressNextFinish already depends on finishGUI
    // alone.
    isFinishGUI = show;
    if (!show) return PopupManager::Instance().ClosePopup(POPUP::FinishPanel);
    GameManager& game = GameManager::Instance();
    game.DelayFucn(game.timeWaitShowFinishGUI, Showing(POPUP::FinishPanel));
}

void GUIManager::ShowLoseGUI(bool show) {
    if (!show) return PopupManager::Instance().ClosePopup(POPUP::LosePanel);
    GameManager& game = GameManager::Instance();
    // Both delays run on game time, so slow motion stretches the wait before the lose panel.
    game.DelayFucns(0, game.timeWaitShowLoseGUI, Closing(POPUP::GamePanel), Showing(POPUP::LosePanel));
}

void GUIManager::ShowReviveGUI(bool show) {
    if (show) {
        // Changes at once, whereas the two popups open a second after the game panel was told to
        // close.
        currentPanel = PANEL::Revive;
        GameManager::Instance().DelayFucns(0, 1, Closing(POPUP::GamePanel), [] {
            PopupManager::Instance().ShowPopup(POPUP::CurrencyInfoPanel);
            PopupManager::Instance().ShowPopup(POPUP::RevivePanel);
        });
        return;
    }
    CloseCurrencyBar();
    // Its countdown would open the lose screen over whatever comes next, and its buttons no longer count.
    if (reviveGUI) std::exchange(reviveGUI, {})->StopInitCour();
    if (revivePanel) revivePanel->ClosePopup();
    // The popup manager is told half a second after the panel received its own ClosePopup.
    GameManager::Instance().DelayFucn(0.5f, Closing(POPUP::RevivePanel));
}

// False opens endFinishPanel. True moves the finish screen into its end phase: the payout waits
// for kStarsClose, but ShowNextButton is called straight away.
void GUIManager::ShowLevelTextInfo(bool show) {
    if (!show) return endFinishPanel->ShowPopup();
    finishGUI->StartEndPhase();
    finishGUI->startCour.Stop();
    startFinishPanel->ClosePopup({FinishGUI::kBackground});
    GameManager::Instance().DelayFucn(FinishGUI::kStarsClose, Bind(*finishGUI, &FinishGUI::ShowPayout));
    finishGUI->ShowNextButton();
}

void GUIManager::PressNextFinish(bool x3) {
    if (!isFinishGUI || !finishGUI) return;
    // Both ways of moving on stop endCour; only the x3 one stops nextButtonCour too.
    if (x3) finishGUI->nextButtonCour.Stop();
    finishGUI->endCour.Stop();
}

void GUIManager::RequestInterstitial(const std::string& placement) {
    // The empty callback discards the ad's outcome, so callers learn nothing about it from here.
    AdsManager::ShowInterstitial([](AdEvent, AdType) {}, placement, "CurrentLevel " + CurrentThemeLevel());
}

void GUIManager::ShowRectangleBanner(bool show) {
    ShowRectangle(show, /*hideSmallBanner=*/true);
}

void GUIManager::ShowRectangleBannerWithSmallBanner(bool show) {
    ShowRectangle(show, /*hideSmallBanner=*/false);
}

float GUIManager::SafeAreaOffsetVertical() const {
    // The distance the reference has moved from its recorded start, without sign: from 0 to -40
    // gives 40. The reference must exist when this is called.
    return std::abs(initOffsetReffrenceVertical - offsetReffrenceVertical->Object().LocalPosition().y);
}

float GUIManager::SafeAreaOffsetHorizontal() const {
    return std::abs(initOffsetReffrenceHorizontal - offsetReffrenceHorizontal->Object().LocalPosition().x);
}

}  // namespace ZorvGame::Ultilities
