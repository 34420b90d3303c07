/*
 * Sells money or energy for diamonds or for watching an ad. BuyTheItem checks that the reward can
 * be sold before either payment begins, and both ways end in Deliver, which sends the reward
 * flying to its counter. A refusal shakes the card and shows the red warning.
 */
#include "economy/IAPStoreCurrency.h"

#include "ads/AdsManager.h"
#include "economy/CurrencyManager.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"

using namespace ZorvGame::Ultilities;
using namespace Base::Ads;

namespace {

void Deliver(const IAPButtonExtent::IAPReward& reward, Vec3 from, const std::string& source) {
    // Just money is reported as earned; energy is delivered without an event.
    if (reward.type == CURRENCY::Money) ZorvHelper::LogEarnVitualCurrencyFBDefault(reward.value, source);
    reward.FlyIn(from);
}

}  // namespace

void IAPUIItem::OnClick() {
    if (GUIManager::Instance().allowPressButton()) UIItem::OnClick();
}

void IAPUIItem::Refuse() {
    OnWarning();
    GUIManager::Instance().RedWarning();
}

void IAPStoreCurrency::OnStart() {
    iapUIItem = Object().Get<IAPUIItem>();
}

void IAPStoreCurrency::BuyTheItem() {
    if (reward.type != CURRENCY::Money && reward.type != CURRENCY::Energy) return;
    if (!IsOnSale()) return iapUIItem->Refuse();
    if (buyWith.type == CURRENCY::Diamond) BuyWithDiamonds();
    if (buyWith.type == CURRENCY::WatchAds) BuyWithAd();
}

void IAPStoreCurrency::BuyWithDiamonds() {
    // An exact balance is enough: 20 diamonds buy an item priced at 20 and leave 0.
    if (CurrencyManager::Diamond() < buyWith.value) {
        GUIManager::Instance().ShowNotEnoughDiamond();
        return iapUIItem->Refuse();
    }
    iapUIItem->OnClick();
    CurrencyManager::SetDiamond(CurrencyManager::Diamond() - buyWith.value);
    Deliver(reward, effectPos->Position(), "IAP");
}

void IAPStoreCurrency::BuyWithAd() const {
    // The reward is due even if the store has closed by the time it comes.
    const auto onAnswer = [earned = reward, from = effectPos->Position()](AdEvent event, AdType) {
        // The reward and its starting point were copied at the press, so nothing here touches the
        // store item. Other events deliver nothing.
        if (event == AdEvent::ShowSuccess) Deliver(earned, from, "Watch Ads Free");
    };
    AdsManager::ShowVideoReward(onAnswer, "ad_videoreward_IAP", "default");
}
