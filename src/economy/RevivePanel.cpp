/*
 * Runs the revive offer: a banner, a second's pause, then a countdown that ends in the lose
 * screen. The time left is a member, so stopping the routine pauses the countdown and
 * ResumeCountdown carries on from there. While enabled, the panel is registered with the GUI
 * manager.
 */
#include "economy/RevivePanel.h"

#include "ads/AdsManager.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SmallPopup.h"
#include "platform/time/Time.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;
using namespace Base::Ads;

void RevivePanel::OnEnable() {
    GUIManager::Instance().revivePanel = popup;
    GUIManager::Instance().reviveGUI = this;
    popup->ShowPopup();
}

void RevivePanel::OnStart() {
    currentCour = Start(InitCour());
}

void RevivePanel::OnDisable() {
    AdsManager::HideBanner();
    GUIManager::Instance().revivePanel = nullptr;
    GUIManager::Instance().reviveGUI = nullptr;
}

void RevivePanel::StopInitCour() {
    currentCour.Stop();
}

// The check prevents a second countdown, which would drain the same time twice as fast. The banner
// and the opening pause are not repeated.
void RevivePanel::ResumeCountdown() {
    if (!currentCour.IsRunning()) currentCour = Start(CountDown());
}

Routine RevivePanel::InitCour() {
    AdsManager::ShowBanner();
    co_await Seconds(1);
    co_await CountDown();
}

Routine RevivePanel::CountDown() {
    while (timeAutoClose >= 0) {
        timeAutoClose -= Time::SmoothDelta();
        // The cast drops the fraction: 7.9 shows as 7, and the last step just below zero as 0.
        textCountDown->SetText(std::to_string(static_cast<int>(timeAutoClose)));
        co_await NextFrame();
    }
    // A button pressed at the last moment is still bouncing, and has yet to act.
    while (!GUIManager::Instance().allowPressButton()) co_await NextFrame();

    GUIManager& gui = GUIManager::Instance();
    gui.RequestInterstitial("ad_interstitial_reviveautoclose");
    gui.ShowReviveGUI(false);
    // The callback captures nothing and is handed to the game manager, so it does not need this
    // panel.
    GameManager::Instance().DelayFucn(1, [] { PopupManager::Instance().ShowPopup(POPUP::LosePanel); });
}
