/*
 * Holds the table of riders and looks them up by name. The table is built at the first call of All
 * and kept until the program ends, so the spans and references handed out stay valid. Names and
 * outfit prices follow from a rider's number and the order of the outfits.
 */
#include "content/bikes/RiderCatalog.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr int kOutfitPrice = 300;

RiderDef Rider(int number, const char* displayName, int price, int ads,
               std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> outfits) {
    RiderDef rider{fmt::format("Rider_{:02}", number), displayName, price, ads};
    for (const auto& [primary, secondary] : outfits) {
        // Taken before the push, so the first outfit gets 0 and is free. Roxy's third has index 2:
        // "Rider_02_03", for 600 coins or 2 ads.
        const int index = static_cast<int>(rider.skins.size());
        rider.skins.push_back({.name = fmt::format("{}_{:02}", rider.name, index + 1),
                               .primary = Color::Hex(primary),
                               .secondary = Color::Hex(secondary),
                               .price = index * kOutfitPrice,
                               .adsToUnlock = index});
    }
    return rider;
}

}  // namespace

std::span<const RiderDef> RiderCatalog::All() {
    // Bikes mount the riders in this order and start with the first row's hips.
    static const RiderDef rows[] = {
        Rider(1, "Max", 0, 0, {{0x2F7BFF, 0xF5F5F0}, {0xE8232E, 0x2B2F3A}, {0xFFD23F, 0x2B2F3A}}),
        Rider(2, "Roxy", 1000, 2, {{0xFF4F9A, 0x2B2F3A}, {0x19C6D1, 0xF5F5F0}, {0x8E44E0, 0xFFD23F}}),
        Rider(3, "Duke", 1500, 3, {{0x3A3230, 0x3F64A0}, {0x8A4B22, 0x2B2F3A}, {0xB3202C, 0x55606E}}),
        Rider(4, "Captain Stunt", 2000, 3, {{0xF5F5F0, 0xE8232E}, {0x2450E6, 0xFFD23F}, {0xF0B429, 0x8E44E0}}),
        Rider(5, "Bones", 2500, 4, {{0x23262E, 0xF0EDE0}, {0x3B1F5E, 0x7CF05A}, {0x6E1414, 0xFFB400}}),
        Rider(6, "Nova", 3000, 5, {{0xE6ECF5, 0xFF8A1E}, {0x2A2F45, 0x2EF2FF}, {0x49C93B, 0xF5F5F0}}),
    };
    return rows;
}

const RiderDef& RiderCatalog::Find(std::string_view name) {
    // Both calls of All view the same static array, so the iterators may be compared. The match is
    // exact, including case.
    const auto found = std::ranges::find(All(), name, &RiderDef::name);
    if (found == All().end()) throw std::out_of_range(fmt::format("there is no rider {}", name));
    return *found;
}
