/*
 * Lets the player browse models, try skins and unlock either with coins or rewarded ads. Show
 * picks the model that Item() then refers to, and routines bring in the skin row and buy buttons
 * as the popup's elements arrive. Both ways of paying end in GrantItem or GrantSkin, which write
 * the inventory and close the offer. Two values shared through the GUI manager steer this:
 * `isSkinButton` tells whether the buttons sell a skin or the model, and `lastSkinItem` is the
 * owned skin to return to after a trial.
 */
#include "economy/Showroom.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "economy/CurrencyManager.h"
#include "economy/HomeUI.h"
#include "economy/PopupElements.h"
#include "economy/ShowroomItem.h"
#include "economy/SkinButton.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;
using namespace Base::Ads;

namespace {

struct Differences {
    PANEL panel;
    const char* itemSpend;
    const char* skinSpend;
    const char* adPlacement;
};

const Differences& Of(Inventory::Kind kind) {
    static constexpr Differences bike{PANEL::Bike, "Unlock Bike", "Buy Skin Bike", "ad_videoreward_unlockbike"};
    static constexpr Differences rider{PANEL::Character, "Unlock Character", "Buy Skin Character",
                                       "ad_videoreward_unlockcharacter"};
    return kind == Inventory::Kind::Bike ? bike : rider;
}

std::string ViewsText(int views, int needed) {
    return fmt::format("Watch {}/{}", views, needed);
}

/// False, and nothing is taken, when the player has too few coins.
bool Pay(int price, const char* what) {
    // A balance equal to the price is enough. The test comes before the log entry, so a refused
    // purchase is not recorded as spending.
    if (CurrencyManager::Money() < price) return false;
    ZorvHelper::LogSpentVitualCurrencyFBDefault(price, what);
    CurrencyManager::SetMoney(CurrencyManager::Money() - price);
    return true;
}

}  // namespace

void Showroom::OnEnable() {
    // The cards work on their own copy of the count, which CountItemView later raises together
    // with the stored one.
    for (const Ref<SceneObject>& model : Models()) {
        model->Get<ShowroomItem>()->currentWatchAds = Inventory::Views(model->name);
    }
    // Show must come first: it sets `model_`, which Item() dereferences.
    Show(IndexOfCurrent());
    GUIManager::Instance().lastSkinItem = Item().currentSkin();
    skinRowCour_ = Start(GetHoldersTranform());
}

void Showroom::OnDisable() {
    // The garage goes back to showing what the player will ride.
    if (model_) {
        // The trial skin is taken back while `model_` and `lastSkinItem` still describe it. Only
        // then may the current model replace a locked one that was being viewed.
        TakeBackPreview();
        ShowOnly(IndexOfCurrent());
    }
    GUIManager::Instance().lastSkinItem = nullptr;
    GUIManager::Instance().currentArrowGO = nullptr;
    for (const Ref<SceneObject>& arrow : {left, right}) {
        if (arrow) arrow->SetLocalScale(Vec3(0));
    }
}

ShowroomItem& Showroom::Item() const {
    return *model_->Get<ShowroomItem>();
}

int Showroom::IndexOfCurrent() const {
    const std::string current = Inventory::Current(kind_);
    const auto found = std::ranges::find(Models(), current, [](const auto& model) { return model->name; });
    // A saved name that matches no model falls back to the first one.
    return found == Models().end() ? 0 : static_cast<int>(found - Models().begin());
}

void Showroom::ShowOnly(int index) const {
    for (const Ref<SceneObject>& model : Models()) model->SetActive(model == Models()[index]);
}

void Showroom::Show(int index) {
    index_ = index;
    // at() throws on a bad index here, before ShowOnly uses the same index unchecked.
    model_ = Models().at(index);
    ShowOnly(index);
    Present(*model_);
    ArrowVisual();
}

void Showroom::Browse(int step) {
    // The buy buttons of a skin may still be arriving, and could not be closed.
    if (allowPress || !GUIManager::Instance().allowPressButton()) return;
    // Browsing stops at both ends: with three models, a step of 1 from index 2 does nothing. The
    // signed size keeps the comparison with a negative sum correct.
    if (index_ + step < 0 || index_ + step >= std::ssize(Models())) return;
    SoundManager::Instance().PlaySound(SoundName::UIClick, AudioSetting::Default, 1);
    GUIManager::Instance().isSkinButton = false;
    // Despite its name, this being true blocks the arrows. It is cleared when a usable arrow
    // finishes its animation, 0.75 s after it starts.
    allowPress = true;
    // Must run before Show, while Item() is still the model that wears the trial skin.
    TakeBackPreview();
    Show(index_ + step);

    // Both routines are stopped before the popup closes, or they could go on to show buttons and
    // prices of the model just left.
    offerCour_.Stop();
    skinRowCour_.Stop();
    popup->ClosePopup();
    skinRowCour_ = Start(GetHoldersTranform());
    // Reaching an owned model also selects it for the next race. A locked one is only displayed
    // with its offer, and the selection stays.
    if (const ShowroomItem& item = Item(); item.isUnlock()) {
        GUIManager::Instance().lastSkinItem = item.currentSkin();
        Inventory::SetCurrent(kind_, model_->name);
    } else {
        offerCour_ = Start(GetButtonText(item.priceToBuy, ViewsText(item.currentWatchAds, item.watchAds)));
    }
}

/// Only an owned model can be wearing a skin on trial, and only then is the remembered skin one of its own.
void Showroom::TakeBackPreview() {
    const MaterialRef& owned = GUIManager::Instance().lastSkinItem;
    if (owned && Item().isUnlock()) Item().ChangeSkin(owned);
}

void Showroom::ArrowVisual() {
    AnimateArrow(*left, index_ > 0);
    AnimateArrow(*right, index_ + 1 < std::ssize(Models()));
}

void Showroom::AnimateArrow(SceneObject& arrow, bool usable) {
    if (!usable) {
        Tweens::Scale(arrow, 0, 0.25f).SetId(kBusyTweenId);
        return;
    }
    // The arrow overshoots to 1.25 and settles at 1. Browsing is released only after the second
    // step.
    Tweens::Scale(arrow, 1.25f, 0.5f).SetId(kBusyTweenId).OnComplete([self = Ref(this), arrow = Ref(arrow)] {
        Tweens::Scale(*arrow, 1, 0.25f).SetId(kBusyTweenId).OnComplete([self] { self->allowPress = false; });
    });
}

Routine Showroom::GetHoldersTranform() {
    // Waits for the old row to go, since otherwise the wait below would find it and collect slots
    // that are about to vanish.
    co_await UntilGone(popup, kSkinRow);
    holders.clear();
    // The list names the elements to leave out: the buy buttons stay away and the skin row comes.
    // GetButtonText does the reverse.
    popup->ShowPopup({kCoinButton, kAdButton});
    co_await UntilPresent(popup, kSkinRow);
    for (SceneObject* slot : ElementOf(*popup, kSkinRow)->Children()) holders.emplace_back(slot);
    SpawnSkin();
}

void Showroom::SpawnSkin() {
    // Emptying `allSkins` first lets its size serve as the next slot's index in the loop below. A
    // button may already be gone with its old row, hence the check.
    for (const Ref<SceneObject>& button : std::exchange(allSkins, {})) {
        if (button) button->Destroy();
    }
    for (const Template& button : Item().skins) {
        // The first skin goes to slot 0, the second to slot 1. The row needs a slot for each skin,
        // as at() throws beyond the last.
        allSkins.emplace_back(Instantiate(button, holders.at(allSkins.size()).Get()));
    }
}

// The text is taken by value because the routine outlives the call that started it, and a
// reference to the caller's temporary would dangle.
Routine Showroom::GetButtonText(int price, std::string ads) {
    co_await UntilGone(popup, kCoinButton);
    co_await UntilGone(popup, kAdButton);
    GUIManager::Instance().KeepBusy(0.2f);  // a button that has not arrived yet could not be closed again
    popup->ShowPopup({kSkinRow});
    co_await UntilPresent(popup, kCoinButton);
    textMoneyBtn = ElementOf(*popup, kCoinButton)->GetInChildren<UiText>();
    textMoneyBtn->SetText(std::to_string(price));
    co_await UntilPresent(popup, kAdButton);
    textAdsBtn = ElementOf(*popup, kAdButton)->GetInChildren<UiText>();
    textAdsBtn->SetText(ads);
}

void Showroom::Offer(int price, int views, int viewsNeeded) {
    CloseOffer();
    offerCour_ = Start(GetButtonText(price, ViewsText(views, viewsNeeded)));
}

// Stops the routine before closing, so it cannot bring the buttons back. The skin row is left out
// and stays on screen.
void Showroom::CloseOffer() {
    offerCour_.Stop();
    popup->ClosePopup({kSkinRow});
}

void Showroom::BuyWithCoins() {
    GUIManager::Instance().isSkinButton ? BuySkin() : BuyItem();
}

void Showroom::BuyItem() {
    // The ownership test comes first, so an owned model never reaches Pay and is not charged
    // again.
    if (Item().isUnlock() || !Pay(Item().priceToBuy, Of(kind_).itemSpend)) return;
    Celebrate();
    GrantItem();
}

void Showroom::BuySkin() {
    // A skin must be selected here, as the result is dereferenced unchecked. As with models, an
    // owned skin is not charged again.
    if (SelectedSkin()->isUnlock() || !Pay(SelectedSkin()->skinPrice, Of(kind_).skinSpend)) return;
    Celebrate();
    GrantSkin();
}

// Buying also selects the model. Its skin becomes the one to return to, so later trials on it can
// be undone.
void Showroom::GrantItem() {
    GUIManager::Instance().lastSkinItem = Item().currentSkin();
    Inventory::Grant(kind_, model_->name);
    Inventory::SetCurrent(kind_, model_->name);
    CloseOffer();
}

void Showroom::GrantSkin() {
    const Ref<SkinButton> button = SelectedSkin();
    button->lockImage->SetActive(false);
    // From now on TakeBackPreview restores the bought skin, so leaving the model does not undo the
    // purchase.
    GUIManager::Instance().lastSkinItem = button->skin;
    // The skin is filed under the current item and not under `model_`. Browse and GrantItem make
    // an owned model current, which keeps the two together.
    Inventory::GrantSkin(Inventory::Current(kind_), button->skin->name);
    Inventory::SetCurrentSkin(Inventory::Current(kind_), button->skin->name);
    CloseOffer();
}

void Showroom::AdsUnlock() {
    const auto onAnswer = [self = Ref(this)](AdEvent answer, AdType) {
        // The answer may come after the screen is gone, hence the check of `self`. Answers other
        // than a successful showing count for nothing.
        if (!self || answer != AdEvent::ShowSuccess) return;
        GUIManager::Instance().isSkinButton ? self->CountSkinView() : self->CountItemView();
    };
    AdsManager::ShowVideoReward(onAnswer, Of(kind_).adPlacement, fmt::format("CurrentAds{}", Item().currentWatchAds));
}

// The view that unlocks is not counted.

void Showroom::CountItemView() {
    ShowroomItem& item = Item();
    if (item.isUnlock()) return;
    // With three views needed, the first two are stored and shown as "Watch 1/3" and "Watch 2/3",
    // and the third unlocks at once.
    if (item.currentWatchAds + 1 < item.watchAds) {
        Inventory::SetViews(model_->name, ++item.currentWatchAds);
        // The label is empty until the ad button has arrived, and the count must be kept even
        // then.
        if (textAdsBtn) textAdsBtn->SetText(ViewsText(item.currentWatchAds, item.watchAds));
        return;
    }
    if (SelectedSkin()) SelectedSkin()->lockImage->SetActive(false);
    Celebrate();
    GrantItem();
}

void Showroom::CountSkinView() {
    SkinButton& button = *SelectedSkin();
    if (button.isUnlock()) return;
    // Works as for a model, but the count is stored under the skin's own name, so views towards
    // one skin do not help another.
    if (button.currentWatchAdsCount + 1 < button.watchAdsCount) {
        Inventory::SetSkinViews(button.skin->name, ++button.currentWatchAdsCount);
        if (textAdsBtn) textAdsBtn->SetText(ViewsText(button.currentWatchAdsCount, button.watchAdsCount));
        return;
    }
    Celebrate();
    GrantSkin();
}

void Showroom::Celebrate() const {
    GameManager::Instance().homeSceneData->homeUI->UnlockEffect(Of(kind_).panel);
}
