#pragma once

#include "platform/scene/Component.h"
#include "platform/services/StoreService.h"

class UiText;

/// Makes the `UiButton` on its object buy a product. A purchase whose button is taken away before the player has
/// confirmed is cancelled, so that nothing is paid for that nobody would deliver.
class PurchaseButton : public Component {
public:
    std::string productId;
    bool consumePurchase = true;       ///< false for what is bought once and kept
    Ref<UiText> titleText, priceText;  ///< optional; filled as soon as the store is ready
    /// Asked at each press, which buys nothing while it answers false. Optional.
    std::function<bool()> isOnSale;
    Event<const StoreProduct&> onPurchaseComplete;
    Event<const StoreProduct&, const PurchaseFailure&> onPurchaseFailed;

    /// A restore that tells nobody: each live button of a kept product with a receipt completes its purchase again.
    static void RedeliverPurchases();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine FillLabels();
    void Buy();
    void Finish(const std::optional<PurchaseFailure>& failure);
    StoreProduct Product() const;

    bool isBuying_ = false;
};
