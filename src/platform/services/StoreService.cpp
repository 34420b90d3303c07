/*
 * Simulates a shop on the device itself. Start and Restore answer after a configured delay, while
 * a purchase waits for its dialog. Products, readiness, receipts and the open dialog share one
 * LocalStore. Each product's flag copies what the receipts say, and is refreshed after every load
 * or sale. No purchase can succeed until Start's answer has arrived.
 */
#include "platform/services/StoreService.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/services/PurchaseDialog.h"
#include "platform/services/Receipts.h"
#include "platform/services/ServicesConfig.h"

namespace {

constexpr double kUsualDelay = 0.2, kLongestDelay = 3600;  // real seconds

struct LocalStore {
    std::vector<StoreProduct> products;
    bool isReady = false;
    Receipts receipts;
    Ref<PurchaseDialog> dialog;
};

LocalStore& Store() {
    return PerRun<LocalStore>();
}

ServiceSettings Settings() {
    return ServicesConfig::Section("store");
}

void Reply(Action answer) {
    Engine::PostAfter(Settings().Number("delay", kUsualDelay, 0, kLongestDelay), std::move(answer));
}

void MarkBoughtProducts() {
    for (StoreProduct& product : Store().products) product.hasReceipt = Store().receipts.Has(product.id);
}

bool FetchReceipts() {
    const bool isWhole = Store().receipts.Load();
    // A failed load refreshes the flags too, so they match whatever the receipts then hold.
    MarkBoughtProducts();
    return isWhole;
}

bool IsReachable() {
    return Store().isReady && Device::IsOnline();
}

std::optional<PurchaseFailure> Obstacle(const std::string& id) {
    using enum PurchaseError;
    // Comes first because the product list is empty until the store is ready, and every id would
    // count as unknown.
    if (!IsReachable()) return PurchaseFailure{StoreUnavailable, "The store cannot be reached"};
    if (!StoreService::Find(id)) return PurchaseFailure{UnknownProduct, "The store does not sell " + id};
    if (Store().dialog) return PurchaseFailure{AlreadyUnderWay, "Another purchase is under way"};
    return std::nullopt;
}

std::optional<PurchaseFailure> Settle(const std::string& id, bool isConfirmed) {
    using enum PurchaseError;
    if (!isConfirmed) return PurchaseFailure{Canceled, "The purchase was cancelled"};
    if (Settings().Bool("declines", false)) return PurchaseFailure{Declined, "The payment was declined"};
    if (!Store().receipts.Add(id)) return PurchaseFailure{ReceiptNotSaved, "The receipt could not be saved"};
    MarkBoughtProducts();
    return std::nullopt;
}

}  // namespace

void StoreService::Start(std::vector<StoreProduct> products) {
    // With no answer posted, `isReady` stays false and purchases end in StoreUnavailable.
    if (!Settings().Bool("available", true)) return;
    Reply([products = std::move(products)] {
        Store().products = products;
        Store().isReady = true;
        // Needs the products in place, since it sets their flags.
        FetchReceipts();
    });
}

bool StoreService::IsReady() {
    return Store().isReady;
}

Storefront StoreService::ConfiguredStorefront() {
    return Settings().Choice("storefront", Storefront::Official);
}

const std::vector<StoreProduct>& StoreService::Products() {
    return Store().products;
}

std::optional<StoreProduct> StoreService::Find(std::string_view id) {
    const auto found = std::ranges::find(Products(), id, &StoreProduct::id);
    return found == Products().end() ? std::nullopt : std::optional(*found);
}

bool StoreService::HasReceipt(std::string_view id) {
    // Goes through the product list, so a receipt for something not on sale counts as none.
    const std::optional<StoreProduct> product = Find(id);
    return product && product->hasReceipt;
}

void StoreService::Purchase(const std::string& id, PurchaseDone done) {
    // Posted, so that `done` cannot run before this returns. Past this line the id is known to be
    // on sale, which `*Find(id)` relies on.
    if (const auto failure = Obstacle(id)) return Engine::Post([done, failure] { done(failure); });
    // The answer is not queued: the app could quit between the receipt and the goods.
    Store().dialog = PurchaseDialog::Open(*Find(id), [id, done](bool isConfirmed) {
        // Cleared before `done` runs, so that `done` can start another purchase without meeting
        // AlreadyUnderWay.
        Store().dialog = nullptr;
        done(Settle(id, isConfirmed));
    });
}

void StoreService::CancelPurchase() {
    if (Store().dialog) Store().dialog->Answer(false);
}

void StoreService::Restore(std::function<void(bool)> done) {
    // Checked when the answer is due, not at the request. Offline, or with `restores` off, nothing
    // is loaded and the flags stay as they were.
    Reply([done] { done(IsReachable() && Settings().Bool("restores", true) && FetchReceipts()); });
}
