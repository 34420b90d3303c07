#pragma once

#include "content/ui/UiKit.h"
#include "economy/IAPButtonExtent.h"

/// Something that is sold for money. Players' receipts hold its id, so that never changes.
struct ProductDef {
    const char* id;
    const char* title;
    const char* price;
    std::optional<IAPButtonExtent::IAPReward> reward{};  ///< what its button grants
    bool isKept = false;                                 ///< bought once, not used up
};

namespace Products {

inline constexpr ProductDef kRemoveAds{"remove_ads", "Remove Ads", "$2.99", {{CURRENCY::RemoveAds, 1}}, true};
/// Its currencies are paid by the donate offer's claim.
inline constexpr ProductDef kCombo{"supporter_combo", "Supporter Pack", "$4.99", {{CURRENCY::RemoveAds, 1}}};
/// The try-a-bike offer unlocks the bike.
inline constexpr ProductDef kTriedBike{"bike_04_sale", "Test Ride Bike", "$0.99", {}, true};

/// Each currency's from small to large.
inline constexpr ProductDef kPacks[] = {
    {"coin_pack_1", "Coin Stack", "$0.99", {{CURRENCY::Money, 5000}}},
    {"coin_pack_2", "Coin Heap", "$2.99", {{CURRENCY::Money, 18000}}},
    {"coin_pack_3", "Coin Chest", "$6.99", {{CURRENCY::Money, 50000}}},
    {"diamond_pack_1", "Gem Pinch", "$0.99", {{CURRENCY::Diamond, 20}}},
    {"diamond_pack_2", "Gem Handful", "$1.99", {{CURRENCY::Diamond, 45}}},
    {"diamond_pack_3", "Gem Heap", "$4.99", {{CURRENCY::Diamond, 130}}},
    {"diamond_pack_4", "Gem Chest", "$9.99", {{CURRENCY::Diamond, 300}}},
    {"energy_pack_1", "Half Tank", "$0.29", {{CURRENCY::Energy, 10}}},
    {"energy_pack_2", "Full Tank", "$0.49", {{CURRENCY::Energy, 20}}},
};

}  // namespace Products

/// Connects to the store, and adds the purchase manager under `managers`.
void AddPurchasing(SceneObject& managers);

/// Adds a green button, named like the product, that shows its price and buys it. `title` is optional.
IAPButtonExtent& AddPurchaseButton(Ui ui, const ProductDef& product, ButtonDef place, Ref<UiText> title = {});
