/*
 * Runs a timed offer with two choices, a rewarded ad or a combo purchase, then a panel on which
 * the player claims the prize. A reward from either choice goes through Earn, which notes the debt
 * in claimPanel_ and owed_ before it swaps the panels. Claiming, closing and timing out go through
 * Leave, which ends the offer once and pays the debt before the elements close. The finish screen
 * follows after a short delay.
 */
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

using enum DonateAds::Element;

const Indexes kAllButChoices{kAdClaim, kComboClaim, kRemoveAdsButton};
constexpr Vec2 kAdButtonPlace{-311, 74};

// Seconds.
constexpr float kOfferStays = 9;
constexpr float kStaysAfterFailure = 5;
constexpr float kChoicesClose = 0.25f;

/// Everything but that claim panel and the close button.
Indexes AllButClaim(DonateAds::Element panel) {
    return {kAdButton, kRemoveAdsButton, panel == kAdClaim ? kComboClaim : kAdClaim, kComboButton};
}

bool IsFailure(AdEvent event) {
    using enum AdEvent;
    return event == LoadNotAvaiable || event == LoadNoInternet || event == ShowFailed || event == ShowNoInternet ||
           event == ShowNotAvailable || event == ShowNotTime;
}

}  // namespace

void DonateAds::OnStart() {
    // The close button watcher runs apart from currentCour, because Earn stops that routine and
    // the claim panel still needs a working close button.
    currentCour = Start(InitCour());
    Start(WaitCloseBtn());
}

Routine DonateAds::InitCour() {
    popup->ShowPopup(kAllButChoices, kAdButtonPlace, {kAdButton});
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
        // While the button is absent, bound keeps its old value. A new object differs from it just
        // once, so it gets one handler and not one a frame.
        if (present && std::exchange(bound, present) != present) OnPress(kCloseButton, [this] { CloseDonateAds(); });
    }
}

Routine DonateAds::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    if (GUIManager::Instance().allowPressButton()) CloseDonateAds();
}

void DonateAds::Donate1Video() {
    if (!IsOpen()) return;
    SoundManager::Instance().PlayUIClickSound();
    ZorvHelper::LogEvent("Donate_2_ads");
    ShowRewardedAd("ad_videoreward_donatevideo", [this](AdEvent event) {
        if (IsFailure(event)) FailedDonateAds();
        if (event == AdEvent::ShowSuccess) Start(IDonateVideo());
    });
}

void DonateAds::LogIAP() {
    if (!IsOpen()) return;
    SoundManager::Instance().PlayUIClickSound();
    // With both countdowns stopped, the offer can't time out during the purchase. If the purchase
    // fails, FailedIAP starts the five-second one.
    StopInitCour();
    StopSecondCour();
    ZorvHelper::LogEvent("Donate_2_IAP");
}

void DonateAds::FailedDonateAds() {
    // A second failure during the countdown doesn't start another, so secondCour keeps hold of the
    // one that StopSecondCour has to stop.
    if (IsOpen() && !secondCour.IsRunning()) secondCour = Start(IFaildBuy());
}

Routine DonateAds::IFaildBuy() {
    return CloseAfter(kStaysAfterFailure);
}

Routine DonateAds::IDonateVideo() {
    return Earn(kAdClaim, kAdPrizes, &DonateAds::ClaimFreeVideo);
}

Routine DonateAds::IIAPRemoveAdsCombo() {
    return Earn(kComboClaim, kComboPrizes, &DonateAds::ClaimIAPRemove);
}

/// The claim panel takes the place of the choices.
Routine DonateAds::Earn(Element claimPanel, std::span<const Prize> prizes, void (DonateAds::*claim)()) {
    if (!IsOpen()) co_return;
    // From here on IsOpen is false, so a second reward, a late failure or another press on a
    // choice is ignored.
    claimPanel_ = claimPanel;
    owed_ = prizes;
    for (const Prize& prize : prizes) CurrencyManager::SetUnclaimed(prize.type, prize.value);
    StopInitCour();
    StopSecondCour();
    UnlistPurchase();
    popup->ClosePopup(kAllButChoices);
    co_await Seconds(kChoicesClose);
    // The offer can end during the quarter second, and the debt is then already paid, so the claim
    // panel must not come up.
    if (HasEnded()) co_return;
    popup->ShowPopup(AllButClaim(claimPanel));
    co_await UntilPresent(popup, claimPanel);
    OnPress(claimPanel, Bind(*this, claim));
}

void DonateAds::Claim(Element panel) {
    if (claimPanel_ != panel || !Leave(AllButClaim(panel))) return;
    GUIManager::Instance().SpawnConffetiEffect();
    ToFinish(1);
}

void DonateAds::IIAPRemoveAds() {
    if (!Leave({kAdClaim, kComboClaim, kComboButton})) return;
    GUIManager::Instance().SpawnConffetiEffect();
    ToFinish(0.5f);
}

void DonateAds::CloseDonateAds() {
    if (!Leave(claimPanel_ ? AllButClaim(*claimPanel_) : kAllButChoices)) return;
    ZorvHelper::LogEvent("Donate_2_autoclose");
    ToFinishAuto(0.5f);
}

bool DonateAds::Leave(const Indexes& dontClose) {
    // Ending comes first and succeeds once, so a claim and a close that follow each other can't
    // both pay or both open the finish screen.
    if (!End()) return false;
    StopSecondCour();
    // Payment comes before the closing because the prizes take their starting points from the
    // claim panel's children.
    PayWhatIsOwed();
    popup->ClosePopup(dontClose);
    return true;
}

void DonateAds::ToFinish(float wait) {
    GameManager::Instance().SwitchGameStatus(GAMESTATUS::Finish);
    GameManager::Instance().DelayFucn(wait, [] {
        PopupManager::Instance().ClosePopup(POPUP::DonateAds);
        OpenFinishScreen();
    });
}

void DonateAds::PayWhatIsOwed() {
    int mark = 0;
    // The exchange empties owed_, so another call pays nothing. For the combo, mark runs 2, 4, 6:
    // money flies from child 2, diamonds from child 4 and energy from child 6. Earn sets
    // claimPanel_ together with owed_, so it has a value whenever this loop runs.
    for (const Prize& prize : std::exchange(owed_, {})) {
        CurrencyManager::SetUnclaimed(prize.type, 0);
        mark += 2;
        const Ref<SceneObject> panel = ElementOf(*popup, *claimPanel_);  // absent if closed before it has arrived
        prize.FlyIn((panel ? panel->Child(mark) : Object()).Position(), /*toCounter=*/false);
    }
}
