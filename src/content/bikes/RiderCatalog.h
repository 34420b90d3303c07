#pragma once

#include "content/bikes/BikeCatalog.h"

struct RiderSpec {
    std::string name;  ///< "Rider_01"
    std::string displayName;
    int price = 0;  ///< coins
    int adsToUnlock = 0;
    std::vector<SkinSpec> skins;
};

/// The six riders, in the garage's order. They differ in looks only.
namespace RiderCatalog {

std::span<const RiderSpec> All();
/// Throws for an unknown name.
const RiderSpec& Find(std::string_view name);

}  // namespace RiderCatalog
