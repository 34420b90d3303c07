#include "economy/DonateAds.h"

#include "economy/CurrencyManager.h"
#include "economy/PopupElements.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"

using namespace ZorvGame::Ultilities;
using Base::Ads::AdEvent;

namespace {

constexpr Vec2 kAdButtonPlace{-311, 74};

// Seconds.
constexpr float kOfferStays = 9;
constexpr float kStaysAfterFailure = 5;
constexpr float kChoicesClose = 0.25f;

bool IsFailure(AdEvent event) {
    using enum AdEvent;
    return event == LoadNotAvaiable || event == LoadNoInternet || event == ShowFailed || event == ShowNoInternet ||
           event == ShowNotAvailable || event == ShowNotTime;
}

}  // namespace

void DonateAds::OnStart() {
    currentCour = Start(InitCour());
    Start(WaitCloseBtn());
}

void DonateAds::OnAppQuit() {
    for (const Prize& prize : std::exchange(owed_, {})) CurrencyManager::Credit(prize.type, prize.value);
}

Routine DonateAds::InitCour() {
    popup->ShowPopup({kAdClaim, kComboClaim, kRemoveAdsButton}, kAdButtonPlace, {kAdButton});
    co_await UntilPresent(popup, kAdButton);
    OnPress(kAdButton, [this] { Donate1Video(); });
    co_await UntilPresent(popup, kComboButton);
    OnPress(kComboButton, [this] { LogIAP(); });
    PurchaseButton& combo = ListPurchase(kComboButton);
    combo.onPurchaseComplete.Add(*this, [this](auto&&...) { IAPRemoveCombo(); });
    combo.onPurchaseFailed.Add(*this, [this](auto&&...) { FailedIAP(); });
    co_await CloseAfter(kOfferStays);
}

/// The button is made anew beside a claim panel.
Routine DonateAds::WaitCloseBtn() {
    for (Ref<SceneObject> bound;; co_await NextFrame()) {
        const Ref<SceneObject> present = ElementOf(*popup, kCloseButton);
        if (present && std::exchange(bound, present) != present) OnPress(kCloseButton, [this] { CloseDonateAds(); });
    }
}

Routine DonateAds::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    if (GUIManager::Instance().allowPressButton()) CloseDonateAds();
}

void DonateAds::StopInitCour() {
    currentCour.Stop();
}

void DonateAds::StopSecondCour() {
    secondCour.Stop();
}

void DonateAds::Donate1Video() {
    if (!IsOpen()) return;
    SoundManager::Instance().PlayUIClickSound();
    ZorvHelper::LogEvent("Donate_2_ads");
    ShowRewardedAd("ad_videoreward_donatevideo", [this](AdEvent event) {
        if (IsFailure(event)) FailedDonateAds();
        if (event == AdEvent::ShowSuccess) Earn(kAdClaim, kAdPrizes);
    });
}

void DonateAds::LogIAP() {
    if (!IsOpen()) return;
    SoundManager::Instance().PlayUIClickSound();
    StopInitCour();
    StopSecondCour();
    ZorvHelper::LogEvent("Donate_2_IAP");
}

void DonateAds::IAPRemoveCombo() {
    Earn(kComboClaim, kComboPrizes);
}

void DonateAds::FailedIAP() {
    FailedDonateAds();
}

void DonateAds::FailedDonateAds() {
    if (IsOpen() && !secondCour.IsRunning()) secondCour = Start(CloseAfter(kStaysAfterFailure));
}

void DonateAds::Earn(Element claimPanel, std::span<const Prize> prizes) {
    if (!IsOpen()) return;
    claimPanel_ = claimPanel;
    owed_ = prizes;
    StopInitCour();
    StopSecondCour();
    UnlistPurchase();
    currentCour = Start(ShowClaimPanel(claimPanel));
}

Routine DonateAds::ShowClaimPanel(Element panel) {
    popup->ClosePopup({kRemoveAdsButton, kAdClaim, kComboClaim});
    co_await Seconds(kChoicesClose);
    const bool isForAd = panel == kAdClaim;
    popup->ShowPopup({kAdButton, kRemoveAdsButton, isForAd ? kComboClaim : kAdClaim, kComboButton});
    co_await UntilPresent(popup, panel);
    OnPress(panel, Bind(*this, isForAd ? &DonateAds::ClaimFreeVideo : &DonateAds::ClaimIAPRemove));
}

void DonateAds::ClaimFreeVideo() {
    if (claimPanel_ == kAdClaim) Celebrate(1);
}

void DonateAds::ClaimIAPRemove() {
    if (claimPanel_ == kComboClaim) Celebrate(1);
}

void DonateAds::IAPRemove() {
    Celebrate(0.5f);
}

void DonateAds::Celebrate(float wait) {
    if (!End()) return;
    GUIManager::Instance().SpawnConffetiEffect();
    ToFinish(wait);
}

void DonateAds::CloseDonateAds() {
    if (!End()) return;
    ZorvHelper::LogEvent("Donate_2_autoclose");
    ToFinish(0.5f);
}

void DonateAds::ToFinish(float wait) {
    StopSecondCour();
    PayWhatIsOwed();
    popup->ClosePopup({kRemoveAdsButton});
    GameManager::Instance().SwitchGameStatus(GAMESTATUS::Finish);
    GameManager::Instance().DelayFucn(wait, [] {
        PopupManager::Instance().ClosePopup(POPUP::DonateAds);
        OpenFinishScreen();
    });
}

void DonateAds::PayWhatIsOwed() {
    int mark = 0;
    for (const Prize& prize : std::exchange(owed_, {})) {
        mark += 2;
        const Ref<SceneObject> panel = ElementOf(*popup, *claimPanel_);  // absent if closed before it has arrived
        prize.FlyIn((panel ? panel->Child(mark) : Object()).Position(), /*toCounter=*/false);
    }
}
