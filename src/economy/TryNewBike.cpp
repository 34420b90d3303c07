/*
 * Runs the trial of a better bike in two stages, chosen from the hub's state when the screen
 * starts. Before the race, `Invite` waits for a press that notes the player's own bike, lends the
 * new one and spawns the level. After it, `Sell` shows a price and counts down until the player
 * buys, watches an ad, closes the screen or runs out of time. Keeping the bike goes through
 * `KeepBike` and `ToFinish`, declining through `CloseTryNewBike`; both meet in `CloseThenFinish`.
 */
#include "economy/TryNewBike.h"

#include "economy/CurrencyManager.h"
#include "economy/Inventory.h"
#include "economy/PopupElements.h"
#include "economy/Progress.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "gameplay/LevelManager.h"
#include "platform/services/PurchaseButton.h"
#include "platform/time/Time.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;
using Base::Ads::AdEvent;

namespace {

using enum TryNewBike::Element;

// Each stage hands the other stage's list to `ShowPopup` and then waits for elements from its own.
const Indexes kBeforeRace{kInvitation, kTryButton};
const Indexes kAfterRace{kSaleHeadline, kSaleTerms, kPurchaseButton, kAdButton, kCloseButton};
constexpr Vec2 kShowcasePlace{-0.5f, 15};
constexpr Vec2 kClosePlace{771, 232};
enum AdButtonChild { kPriceLabel = 0, kCountdownLabel = 3, kPercentageLabel = 4 };

constexpr int kTryLevelNumber = 3;
constexpr int kCoinsLeft = 100;
constexpr double kFullPrice = 3500;
constexpr float kElementsClose = 0.5f;  // seconds

void SetLabel(const SmallPopup& popup, AdButtonChild child, std::string text) {
    ElementOf(popup, kAdButton)->Child(child).GetInChildren<UiText>()->SetText(std::move(text));
}

void CloseScreen() {
    PopupManager::Instance().ClosePopup(POPUP::TryNewBike);
}

void StartTryRace() {
    GUIManager& gui = GUIManager::Instance();
    gui.currenLevelTextName = "Daily Basis!";
    ++gui.currentPickLevelOfTheme;
    gui.currentLevelName = kTryBikeLevel;
    LevelManager::Instance().SpawnLevel(4, /*showText=*/true, /*startUpCam=*/true);
}

void MarkTryOver() {
    GameDatas::SetHasShowTryNewBike("true");
    GameManager::Instance().isTryingNewBike = false;
}

}  // namespace

void TryNewBike::OnEnable() {
    GUIManager::Instance().currentPanel = PANEL::TryNewBike;
}

void TryNewBike::OnStart() {
    currentCour = Start(StartCour());
    Start(WaitCloseTryNewBike());
}

void TryNewBike::OnDisable() {
    GUIManager::Instance().currentPanel = PANEL::Level;
}

Routine TryNewBike::StartCour() {
    if (GUIManager::Instance().currentLevelName == kLevelBeforeTry) {
        co_await Invite();
    } else if (GameManager::Instance().isTryingNewBike) {
        co_await Sell();
    }
}

Routine TryNewBike::Invite() {
    GUIManager::Instance().ShowRectangleBanner(false);
    popup->ShowPopup(kAfterRace, kShowcasePlace, {kShowcase});
    // The button has to be there before a press can be bound to it, hence the wait.
    co_await UntilPresent(popup, kTryButton);
    OnPress(kTryButton, [this] { TestLevel(); });
}

Routine TryNewBike::Sell() {
    popup->ShowPopup(kBeforeRace, kClosePlace, {kCloseButton});
    co_await UntilPresent(popup, kPurchaseButton);
    ListPurchase(kPurchaseButton).onPurchaseComplete.Add(*this, [this](const StoreProduct&) { IAPUnlockBike(); });
    OnPress(kPurchaseButton, [this] { OnPressIAP(); });
    co_await UntilPresent(popup, kAdButton);
    OnPress(kAdButton, [this] { WatchAdsUnlockBike(); });
    ShowPrice();

    for (timeAutoClose = kCountdownSeconds; timeAutoClose > 0;) {
        timeAutoClose -= Time::SmoothDelta();
        // The cast drops the fraction: after a first frame of 0.02 s, 9.98 is left and the label
        // reads 9. During the last second it reads 0.
        SetLabel(*popup, kCountdownLabel, std::to_string(static_cast<int>(timeAutoClose)));
        co_await NextFrame();
    }
    // Running out of time counts as declining, so it takes the same path as the close button.
    if (GUIManager::Instance().allowPressButton()) CloseTryNewBike();
}

// Runs apart from `currentCour`, so the close button still gets its handler if `OnPressIAP` stops
// the countdown routine.
Routine TryNewBike::WaitCloseTryNewBike() {
    co_await UntilPresent(popup, kCloseButton);
    OnPress(kCloseButton, [this] { CloseTryNewBike(); });
}

void TryNewBike::ShowPrice() {
    // The price leaves the player 100 coins: 2600 coins give 2500. With 100 or fewer it is 0,
    // never negative.
    priceToBuy = std::max(GameDatas::Coin(), kCoinsLeft) - kCoinsLeft;
    // A price of 2500 is 71.4% of 3500, cut to 71, so the label shows 29%. Prices above 3500 would
    // give a negative discount and are held at 0%.
    const int percentOff = std::max(0, 100 - static_cast<int>(priceToBuy / kFullPrice * 100));
    SetLabel(*popup, kPriceLabel, std::to_string(priceToBuy));
    SetLabel(*popup, kPercentageLabel, std::to_string(percentOff) + "%");
}

void TryNewBike::TestLevel() {
    if (!End()) return;
    SoundManager::Instance().PlayUIClickSound();
    SoundManager::Instance().StopBGM();
    Progress::SetNew(false, LEVELTHEME::GasStation, kTryLevelNumber);
    CurrencyManager::Instance().SubtractEnergy(1);
    // Must precede the next line, or the lent bike would be noted as the player's own.
    GameDatas::SetLastUsedBikeBeforeTry(GameDatas::CurrentBike());
    GameDatas::SetCurrentBike(kBike);
    popup->ClosePopup(kAfterRace);

    GameManager& game = GameManager::Instance();
    GUIManager& gui = GUIManager::Instance();
    // The game manager runs these steps because the first of them closes this screen.
    game.DelayFucn(kElementsClose, CloseScreen);
    game.DelayFucn(kElementsClose, Bind(gui, &GUIManager::ShowFinishGUI, false));
    game.DelayFucns(0.75f, 0.5f, Bind(gui, &GUIManager::ShowLoadingPanel, true), StartTryRace);
}

void TryNewBike::OnPressIAP() {
    SoundManager::Instance().PlayUIClickSound();
    // The countdown lives in this routine, so stopping it keeps the offer from expiring while the
    // purchase is under way.
    currentCour.Stop();
    Unbind(kPurchaseButton);
}

void TryNewBike::IAPUnlockBike() {
    KeepBike();
}

void TryNewBike::WatchAdsUnlockBike() {
    SoundManager::Instance().PlayUIClickSound();
    ShowRewardedAd("ad_videoreward_buybiketrysale", [this](AdEvent event) {
        if (event == AdEvent::ShowSuccess) KeepBike();
    });
}

void TryNewBike::KeepBike() {
    // This only checks whether the offer has ended; ending it is left to `ToFinish`, which makes
    // its own `End` call before going on.
    if (HasEnded()) return;
    Inventory::Grant(Inventory::Kind::Bike, kBike);
    GameManager::Instance().hasJustShowAds = true;
    GameDatas::SetLastUsedBikeBeforeTry("");
    // Charges the price worked out when the offer was shown: a balance of 2600 and a price of 2500
    // leave 100.
    CurrencyManager::SetMoney(CurrencyManager::Money() - priceToBuy);
    ToFinish(0.5f);
}

void TryNewBike::ToFinish(float wait) {
    if (!End()) return;
    MarkTryOver();
    Start(IFinish(wait));
}

Routine TryNewBike::IFinish(float wait) {
    GUIManager::Instance().SpawnConffetiEffect();
    co_await Seconds(wait);
    // The same wait serves twice, once for the confetti and again as a delay in the closing steps.
    CloseThenFinish(wait);
}

void TryNewBike::CloseTryNewBike() {
    if (!End()) return;
    GameManager::Instance().RestoreOwnBike();
    MarkTryOver();
    CloseThenFinish(0.5f);
}

/// The last steps outlive this screen, so they are the game manager's.
void TryNewBike::CloseThenFinish(float wait) {
    popup->ClosePopup(kBeforeRace);
    GUIManager::Instance().CloseCurrencyBar();
    // Captures nothing from this component, so it can still run once the screen has gone.
    const auto leave = [] {
        CloseScreen();
        GameManager::Instance().SwitchGameStatus(GAMESTATUS::Finish);
    };
    GameManager::Instance().DelayFucns(kElementsClose, wait, leave, OpenFinishScreen);
}
