/*
 * Grants the rewards of a purchase and restores earlier ones through a single manager per run. A
 * purchase comes in through the static OnPurchaseSuccess, while a restore compares receipts with
 * the listed products and with the buttons that AddIAP registers. The removal of ads ends in
 * RemoveAds on each path, which makes repeated grants harmless.
 */
#include "economy/IAPManager.h"

#include "economy/IAPButtonExtent.h"
#include "foundation/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/UiControls.h"

namespace {

struct Current {
    Ref<IAPManager> manager;
};

bool RemovesAds(const IAPButtonExtent::IAPReward& reward) {
    return reward.type == CURRENCY::RemoveAds;
}

}  // namespace

Ref<IAPManager> IAPManager::instance() {
    return PerRun<Current>().manager;
}

void IAPManager::OnCreate() {
    // The earlier object goes before the new one is registered, so instance() ends up with the
    // newcomer.
    if (instance()) instance()->Object().Destroy();
    PerRun<Current>().manager = this;
    BindRestoreButtons();
}

void IAPManager::BindRestoreButtons() {
    if (buttonRestore) buttonRestore->onClick.Add(*this, [this] { Restore(); });
    if (buttonRestoreAnyPurchased) buttonRestoreAnyPurchased->onClick.Add(*this, [this] { RestoreAnyPurchased(); });
}

void IAPManager::OnPurchaseSuccess(const IAPButtonExtent& product, Ref<SceneObject> startParticlePosition) {
    if (!instance()) return Log::Error("IAPManager NULL: add the purchase manager to the scene");
    Log::Info("OnPurchaseSuccess: {}", product.Object().name);
    for (const IAPButtonExtent::IAPReward& reward : product.rewards) {
        if (RemovesAds(reward)) {
            RemoveAds();
        } else if (reward.type != CURRENCY::WatchAds) {
            // Rewards before this one stay granted and later ones are lost. With no starting
            // point, Money followed by RemoveAds throws before the ads are removed.
            if (!startParticlePosition) throw std::invalid_argument("a currency has no point to fly from");
            reward.FlyIn(startParticlePosition->Position());
        }
    }
}

void IAPManager::RemoveAds() {
    UserData* user = DataManager::UserData();
    if (!user) throw std::logic_error("the player's data is not loaded");
    // A player without ads needs no second save, so restoring several such products writes once.
    if (user->isRemovedAds()) return;
    user->SetIsRemovedAds(true);
    DataManager::Save();
}

bool IAPManager::CanRestore() {
    using enum RuntimePlatform;
    const RuntimePlatform platform = Device::Platform();
    if (platform == Android) return StoreService::ConfiguredStorefront() == Storefront::Official;
    return platform == WindowsStore || platform == IPhone || platform == MacOS || platform == TvOS;
}

void IAPManager::Restore() {
    if (!CanRestore()) {
        return Log::Warning("{} is not a supported platform for the Codeless IAP restore button",
                            ToString(Device::Platform()));
    }
    // Here the purchases are delivered again through the purchase buttons, and
    // OnTransactionsRestored is not called from this path.
    if (Device::Platform() == RuntimePlatform::WindowsStore) return PurchaseButton::RedeliverPurchases();
    // The answer may come after this manager has been destroyed; the reference is then empty and
    // the answer is dropped.
    StoreService::Restore([self = Ref(*this)](bool success) {
        if (self) self->OnTransactionsRestored(success);
    });
}

void IAPManager::OnTransactionsRestored(bool /*success*/) try {
    for (const ProductAction& action : productRestoreLists) {
        // An action that throws ends the whole restore: the buttons below are not checked and
        // onRestore doesn't run.
        if (StoreService::HasReceipt(action.productId)) action.onRestore();
    }
    for (const Ref<IAPButtonExtent>& button : iapButtonExtents) {
        // The object's name serves as the product id, so renaming a button's object breaks its
        // restore. Empty entries are skipped.
        const bool isBought = button && StoreService::HasReceipt(button->Object().name);
        if (isBought && std::ranges::any_of(button->rewards, RemovesAds)) RemoveAds();
    }
    onRestore();
} catch (const std::exception& error) {
    Log::Error("OnTransactionsRestored: {}", error.what());
}

void IAPManager::RestoreAnyPurchased() try {
    if (std::ranges::any_of(StoreService::Products(), &StoreProduct::hasReceipt)) RemoveAds();
    onRestoreAnyPurchased();
} catch (const std::exception& error) {
    Log::Error("RestoreAnyPurchased: {}", error.what());
}

void AddIAP::OnEnable() {
    // With no manager at this moment the buttons stay unregistered until the screen is enabled
    // again.
    if (IAPManager::instance()) std::ranges::copy(iaps, std::back_inserter(IAPManager::instance()->iapButtonExtents));
}

void AddIAP::OnDisable() {
    if (IAPManager::instance()) IAPManager::instance()->iapButtonExtents.clear();
}
