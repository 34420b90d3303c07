#pragma once

#include <string>

#include "platform/scene/Component.h"

class IAPButtonExtent;
class UiButton;

/// What a restore does for a product that has a receipt.
struct ProductAction {
    std::string productId;
    Binding onRestore;
};

/// Grants what has been bought, and restores it. The last one created replaces the object of any earlier one.
class IAPManager : public Component {
public:
    std::vector<ProductAction> productRestoreLists;
    /// The purchase buttons on the screen, whose removal of ads a restore grants again.
    std::vector<Ref<IAPButtonExtent>> iapButtonExtents;
    Ref<UiButton> buttonRestore, buttonRestoreAnyPurchased;  ///< optional
    Binding onRestore, onRestoreAnyPurchased;

    static Ref<IAPManager> instance();

    /// Grants the button's rewards in order. Throws at the first currency if there is nowhere for it to fly from.
    static void OnPurchaseSuccess(const IAPButtonExtent& product, Ref<SceneObject> startParticlePosition);
    /// Sets the flag, and saves it at once.
    static void RemoveAds();

    /// Runs at creation. A screen that brings the buttons later calls it once it has set them.
    void BindRestoreButtons();
    /// Whether `Restore` does more than warn on this platform.
    static bool CanRestore();
    void Restore();
    /// Goes by the receipts at hand, whatever `success` says. Currencies are not granted again.
    void OnTransactionsRestored(bool success);
    /// Removes the ads for a player who has bought anything at all.
    void RestoreAnyPurchased();

private:
    void OnCreate() override;
};

/// Registers a screen's purchase buttons with the manager while it is enabled. Leaving, it empties the whole list.
class AddIAP : public Component {
public:
    std::vector<Ref<IAPButtonExtent>> iaps;

private:
    void OnEnable() override;
    void OnDisable() override;
};
