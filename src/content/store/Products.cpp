/*
 * Ties the product table to the store and to the buttons that sell from it. Start-up hands the
 * listings to the store service, then sets what a restored purchase gives back. Each purchase
 * button carries two components that share its labels, one for the purchase and one for the
 * reward, and the product's id links them to the store.
 */
#include "content/store/Products.h"

#include "economy/IAPManager.h"
#include "economy/Inventory.h"
#include "economy/TryNewBike.h"
#include "framework/GUIManager.h"

using ZorvGame::Ultilities::GUIManager;

namespace {

StoreProduct Listing(const ProductDef& product) {
    return {product.id, std::string(product.title) + " (Zorv Stunts)", product.price};
}

void TellOfFailure(const StoreProduct&, const PurchaseFailure& failure) {
    // Cancelling is the player's own choice, so it brings up no error message.
    if (failure.reason != PurchaseError::Canceled) GUIManager::Instance().ShowSomeThingWentWrong();
}

}  // namespace

void AddPurchasing(SceneObject& managers) {
    using namespace Products;
    std::vector listings{Listing(kRemoveAds), Listing(kCombo), Listing(kTriedBike)};
    // A new pack is listed by being in kPacks, but a new single offer must be added to the list
    // above by hand.
    std::ranges::transform(kPacks, std::back_inserter(listings), Listing);
    StoreService::Start(std::move(listings));

    // The offers' buttons are not on the screen when the store's restore button is.
    managers.AddChild("IAPManager").Add<IAPManager>().productRestoreLists = {
        {kCombo.id, IAPManager::RemoveAds},
        {kTriedBike.id, [] { Inventory::Grant(Inventory::Kind::Bike, TryNewBike::kBike); }}};
}

IAPButtonExtent& AddPurchaseButton(Ui ui, const ProductDef& product, ButtonDef place, Ref<UiText> title) {
    // The name, price and colour that the caller set are overwritten; the rest of its layout is
    // kept.
    place.name = product.id;
    place.price = "BUY";  // until the store has named its price
    place.color = Palette::kBuy;
    const ButtonParts parts = ui.Button(place);

    PurchaseButton& purchase = parts.root->Add<PurchaseButton>();
    purchase.productId = product.id;
    // A consumed product can be bought again, while a kept one goes on being owned.
    purchase.consumePurchase = !product.isKept;
    purchase.onPurchaseFailed.Add(TellOfFailure);

    IAPButtonExtent& extent = parts.root->Add<IAPButtonExtent>();
    extent.titleText = purchase.titleText = title;
    extent.priceText = purchase.priceText = parts.price;
    extent.startParticlePosition = parts.root.Object();
    extent.rewards.clear();
    // The tried bike has no reward here, so its list stays empty.
    if (product.reward) extent.rewards.push_back(*product.reward);
    return extent;
}
