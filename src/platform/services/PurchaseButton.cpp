/*
 * Runs a store button: it fills the labels once the store is ready, buys on a click and reports
 * the outcome through its callbacks. While enabled it also listens for redelivery, which hands
 * owned products out again after a successful restore.
 */
#include "platform/services/PurchaseButton.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

namespace {

struct Redelivery {
    Binding toLiveButtons;
};

}  // namespace

void PurchaseButton::RedeliverPurchases() {
    StoreService::Restore([](bool success) {
        if (success) PerRun<Redelivery>().toLiveButtons();
    });
}

void PurchaseButton::OnCreate() {
    Object().Get<UiButton>()->onClick.Add(*this, [this] { Buy(); });
}

void PurchaseButton::OnEnable() {
    Start(FillLabels());
    PerRun<Redelivery>().toLiveButtons.Add(*this, [this] {
        // Products that are consumed on purchase are left out, as is anything without a receipt.
        if (!consumePurchase && StoreService::HasReceipt(productId)) onPurchaseComplete(Product());
    });
}

void PurchaseButton::OnDisable() {
    PerRun<Redelivery>().toLiveButtons.Remove(*this);
    if (isBuying_) StoreService::CancelPurchase();
}

Routine PurchaseButton::FillLabels() {
    co_await Until(StoreService::IsReady);
    const std::optional<StoreProduct> product = StoreService::Find(productId);
    if (product && titleText) titleText->SetText(product->title);
    if (product && priceText) priceText->SetText(product->price);
}

void PurchaseButton::Buy() {
    if (isOnSale && !isOnSale()) return;
    if (std::exchange(isBuying_, true)) return;
    // The answer may come after the button has gone; the Ref then tests false and the answer is
    // dropped.
    StoreService::Purchase(productId, [self = Ref(*this)](const std::optional<PurchaseFailure>& failure) {
        if (self) self->Finish(failure);
    });
}

void PurchaseButton::Finish(const std::optional<PurchaseFailure>& failure) {
    // Cleared before the callbacks, so that a listener finds the button ready to buy again.
    isBuying_ = false;
    failure ? onPurchaseFailed(Product(), *failure) : onPurchaseComplete(Product());
}

StoreProduct PurchaseButton::Product() const {
    // Without a store entry, listeners still learn the product's id.
    return StoreService::Find(productId).value_or(StoreProduct{.id = productId});
}
