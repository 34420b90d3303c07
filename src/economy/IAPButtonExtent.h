#pragma once

#include <span>

#include "framework/CURRENCY.h"
#include "platform/core/Math.h"
#include "platform/services/PurchaseButton.h"

class UiButton;

/// The stages of a purchase, as the endings of its analytics events.
NAMED_ENUM(IAPEvent, Show, Click, Success, Failed);

/// The game's side of a purchase button: it names the object after the product, reports the purchase's stages, tidies
/// the title and lists what the product gives.
class IAPButtonExtent : public Component {
public:
    struct IAPReward {
        CURRENCY type = CURRENCY::Money;
        int value = 0;

        /// Lets coins, diamonds or energy burst from a point, towards their counter or nowhere, and credits them later.
        void FlyIn(Vec3 from, bool toCounter = true) const;
        /// Energy alone is not sold to a full tank, whose cap would take all of it.
        static bool IsOnSale(std::span<const IAPReward> rewards);
    };

    // Both are taken from the same object when they are not set.
    Ref<PurchaseButton> iapButton;
    Ref<UiButton> button;
    Ref<UiText> titleText, priceText;
    Ref<SceneObject> startParticlePosition;
    std::vector<IAPReward> rewards{{CURRENCY::Money, 5000}};
    std::optional<StoreProduct> product;  ///< looked up when enabled, if the store is ready by then

    /// While it is not, a press opens no purchase and shakes the card instead.
    bool IsOnSale() const { return IAPReward::IsOnSale(rewards); }

    /// Grants the rewards again if the product named like `transform` has a receipt. Currencies have nowhere to fly
    /// from, so it stops at the first of them.
    void RestoreSuccess(Ref<SceneObject> transform);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Refuse();
    void OnPurchaseComplete();
    void OnPurchaseFailed();
    void Report(IAPEvent stage) const;
};
