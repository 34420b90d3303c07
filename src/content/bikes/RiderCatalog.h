#pragma once

#include "content/bikes/BikeCatalog.h"

struct RiderDef {
    std::string name;  ///< "Rider_01"
    std::string displayName;
    int price = 0;  ///< coins
    int adsToUnlock = 0;
    std::vector<SkinDef> skins;
};

/// The six riders, in the garage's order. They differ in looks only.
namespace RiderCatalog {

std::span<const RiderDef> All();
/// Throws for an unknown name.
const RiderDef& Find(std::string_view name);

}  // namespace RiderCatalog
