#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"

struct StoreProduct {
    std::string id;
    std::string title;  ///< as the store lists it, with the app's name in brackets
    std::string price;  ///< with its currency sign
    bool hasReceipt = false;
};

NAMED_ENUM(PurchaseError, Canceled, StoreUnavailable, UnknownProduct, AlreadyUnderWay, Declined, ReceiptNotSaved);

struct PurchaseFailure {
    PurchaseError reason = PurchaseError::Canceled;
    std::string description;
};

/// Whose store the app came from: that of the platform's maker, or anybody else's.
NAMED_ENUM(Storefront, Official, Other);

/// The shop that sells the app's products. This one is local: it asks the player, charges nothing, and keeps its
/// receipts in receipts.json. The section "store" of services.json sets how it behaves.
namespace StoreService {

/// Hears of a purchase's end: nothing for a success, whose receipt is on the disk by then.
using PurchaseDone = std::function<void(const std::optional<PurchaseFailure>&)>;

/// Connects with the products on sale. The store is ready a moment later, or never.
void Start(std::vector<StoreProduct> products);
bool IsReady();
Storefront ConfiguredStorefront();

/// Empty until the store is ready.
const std::vector<StoreProduct>& Products();
std::optional<StoreProduct> Find(std::string_view id);
bool HasReceipt(std::string_view id);

/// Lets the player confirm or cancel. `done` is called once, and never before this returns.
void Purchase(const std::string& id, PurchaseDone done);
/// Takes the question off the screen, as if the player had cancelled.
void CancelPurchase();

/// Fetches the receipts again, and tells a moment later whether that worked.
void Restore(std::function<void(bool success)> done);

}  // namespace StoreService
