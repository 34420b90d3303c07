/*
 * Ties a store product to its button, from checking whether it may be sold to handing its rewards
 * to IAPManager. OnCreate hooks into the purchase button, whose callbacks then report each result
 * and trigger the grant. The object's name doubles as the product id, which restoring relies on to
 * find receipts.
 */
#include "economy/IAPButtonExtent.h"

#include "analytics/FirebaseManager.h"
#include "economy/CurrencyManager.h"
#include "economy/IAPManager.h"
#include "economy/IAPStoreCurrency.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void IAPButtonExtent::IAPReward::FlyIn(Vec3 from, bool toCounter) const {
    GUIManager& gui = GUIManager::Instance();
    switch (type) {
        case CURRENCY::Money: return toCounter ? gui.MoneyEffect(from, value) : gui.MoneyEffect(from, value, {});
        case CURRENCY::Diamond: return toCounter ? gui.DiamondEffect(from, value) : gui.DiamondEffect(from, value, {});
        case CURRENCY::Energy: return toCounter ? gui.EnergyEffect(from, value) : gui.EnergyEffect(from, value, {});
        case CURRENCY::RemoveAds:
        case CURRENCY::WatchAds: return;
    }
}

bool IAPButtonExtent::IAPReward::IsOnSale(std::span<const IAPReward> rewards) {
    const auto isEnergy = [](const IAPReward& reward) { return reward.type == CURRENCY::Energy; };
    // The check for an empty list is needed because all_of is true for one. Energy alone is
    // refused at the maximum, but energy bundled with money stays on sale.
    const bool isEnergyOnly = !rewards.empty() && std::ranges::all_of(rewards, isEnergy);
    return !isEnergyOnly || CurrencyManager::Energy() < GameDatas::MaxEnergy();
}

void IAPButtonExtent::OnCreate() {
    if (!iapButton) iapButton = Object().Get<PurchaseButton>();
    if (!button) button = Object().Get<UiButton>();
    if (!iapButton) return;
    Object().name = iapButton->productId;
    iapButton->isOnSale = [this] { return IsOnSale(); };
    // This handler only gives the refusal feedback; the purchase button consults isOnSale for
    // itself.
    if (button) {
        button->onClick.Add(*this, [this] {
            if (!IsOnSale()) Refuse();
        });
    }
    iapButton->onPurchaseComplete.Add(*this, [this](auto&&...) { OnPurchaseComplete(); });
    iapButton->onPurchaseFailed.Add(*this, [this](auto&&...) { OnPurchaseFailed(); });
}

void IAPButtonExtent::OnEnable() {
    if (!iapButton || !StoreService::IsReady()) return;
    product = StoreService::Find(iapButton->productId);
    // The name is set again because receipts are looked up by it, and productId may have changed
    // since creation.
    Object().name = iapButton->productId;
    Report(IAPEvent::Show);
}

// Stores put the app's name after a title, in brackets.
void IAPButtonExtent::OnLateUpdate() {
    if (!titleText || !product || titleText->Text().find('(') == std::string::npos) return;
    // A product titled "Coin Pack (Game)" becomes "COIN PACK". The new text has no bracket, so
    // later frames stop at the check above until something writes one again.
    titleText->SetText(ToUpper(Trim(Split(product->title, '(').front())));
}

void IAPButtonExtent::Refuse() {
    if (const Ref<IAPUIItem> card = Object().GetInParent<IAPUIItem>()) return card->Refuse();
    GUIManager::Instance().RedWarning();
}

void IAPButtonExtent::OnPurchaseComplete() try {
    Log::Info("onPurchaseComplete {}", Object().name);
    Report(IAPEvent::Success);
    // A product that isn't consumed is bought once, so its button is retired. This comes before
    // the grant and holds even if the grant throws.
    if (!iapButton->consumePurchase) {
        if (priceText) priceText->SetText("Purchased");
        if (button) button->interactable = false;
    }
    IAPManager::OnPurchaseSuccess(*this, startParticlePosition);
} catch (const std::exception& error) {
    Log::Error("onPurchaseComplete: {}", error.what());
}

void IAPButtonExtent::OnPurchaseFailed() {
    Log::Info("onPurchaseFailed {}", Object().name);
    Report(IAPEvent::Failed);
}

void IAPButtonExtent::RestoreSuccess(Ref<SceneObject> transform) try {
    // With the rewards RemoveAds then Money, the ads are removed, the money throws for want of a
    // starting point, and the handler below logs it.
    if (transform && iapButton && StoreService::HasReceipt(transform->name)) IAPManager::OnPurchaseSuccess(*this, {});
} catch (const std::exception& error) {
    Log::Error("Restore: {}", error.what());
}

void IAPButtonExtent::Report(IAPEvent stage) const {
    Base::FirebaseManager::LogEvent(fmt::format("{}_{}", iapButton->productId, ToString(stage)));
}
