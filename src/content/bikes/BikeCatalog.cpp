/*
 * Holds the table of bikes and works out the figures that describe each one. The rows are built
 * once, on the first call of All, and Find searches the same rows by name. Stats derives speed and
 * sprint time from the tuning and geometry that a row gives, so changing a row changes its figures
 * too. Names are what the player's files store, so a renamed bike or skin makes a stored choice
 * unknown.
 */
#include "content/bikes/BikeCatalog.h"

#include <fmt/core.h>

#include <stdexcept>

#include "gameplay/BikeController.h"

namespace {

/// Of the air and the tyres, in newtons for each m/s.
constexpr float kResistance = 1.75f;
constexpr float kMass = 6.5f;              // kg, with the rider
// This is 13.9 m/s. A bike's top speed has to stay above it, or the logarithm in Stats has no
// finite result.
constexpr float kSprintSpeed = 50 / 3.6f;  // m/s

/// The three skins of a bike, from their two colours each. They cost more on a later bike.
std::vector<SkinDef> Skins(int number, std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> paints) {
    std::vector<SkinDef> skins;
    for (const auto& [primary, secondary] : paints) {
        // Name and price follow from the place in the list. For bike 4 the step is 250 + 50 * 4 =
        // 450, so Body_Bike_04A is free, B costs 450 or one ad, and C costs 900 or two. Reordering
        // the paints gives a stored skin name other colours.
        const int index = static_cast<int>(skins.size());
        skins.push_back({.name = fmt::format("Body_Bike_{:02}{:c}", number, 'A' + index),
                         .primary = Color::Hex(primary),
                         .secondary = Color::Hex(secondary),
                         .price = index * (250 + 50 * number),
                         .adsToUnlock = index});
    }
    return skins;
}

// A clean win pays about 700 coins, so each bike is about five levels after the one before. The sale of Bike_04 works
// its discount out from 3500.
std::vector<BikeDef> MakeRows() {
    // A field that a row leaves out keeps its struct's default, so Bike_01 has the default
    // geometry and tuning, and changing a default changes the rows that rely on it. At 700 coins a
    // win, the prices from 3000 to 4200 take between five and six wins.
    return {
        {.name = "Bike_01",
         .displayName = "Dust Devil",
         .skins = Skins(1, {{0xFF6A13, 0xF5F5F0}, {0x2F7BFF, 0xFFD23F}, {0x7A3CE0, 0xC6F432}})},
        {.name = "Bike_02",
         .displayName = "Grasshopper",
         .price = 3000,
         .adsToUnlock = 3,
         .geometry = {.wheelbase = 1.6f, .tyreWidth = 0.18f, .steeringHead{0.5f, 0.72f, 0}, .seat{-0.24f, 0.56f, 0}},
         .tuning = {.wheelSpeed = 47, .pull = 5.2f, .accelerationTime = 0.4f, .flipRate = 7.6f, .suspension = 0.9f},
         .skins = Skins(2, {{0x7ED321, 0xF5F5F0}, {0xFF4F9A, 0x23262E}, {0x19C6D1, 0xFFB400}})},
        {.name = "Bike_03",
         .displayName = "Old Thunder",
         .price = 3200,
         .adsToUnlock = 4,
         .geometry = {.wheelbase = 1.84f,
                      .tyreWidth = 0.23f,
                      .steeringHead{0.52f, 0.7f, 0},
                      .seat{-0.3f, 0.52f, 0},
                      .grip{0.34f, 1, 0.36f},
                      .peg{0.06f, 0.02f, 0.26f},
                      .exhaust{-1.05f, 0.2f, -0.2f}},
         .tuning = {.wheelSpeed = 49, .pull = 4, .accelerationTime = 0.6f, .flipRate = 6.25f, .grip = 4.6f},
         .skins = Skins(3, {{0xB3202C, 0xE9DCC0}, {0x23262E, 0xFF8A1E}, {0x1F7A6D, 0xE9DCC0}})},
        {.name = "Bike_04",
         .displayName = "Street Hawk",
         .price = 3500,
         .adsToUnlock = 5,
         .geometry = {.wheelbase = 1.72f,
                      .wheelRadius = 0.38f,
                      .tyreWidth = 0.22f,
                      .steeringHead{0.56f, 0.66f, 0},
                      .grip{0.48f, 0.8f, 0.3f},
                      .peg{-0.24f, 0.08f, 0.24f}},
         .tuning = {.wheelSpeed = 52.5f, .pull = 4.4f, .flipRate = 6.9f, .grip = 3.8f, .suspension = 1.2f},
         .skins = Skins(4, {{0xE8232E, 0xF5F5F0}, {0xFFD21F, 0x23262E}, {0x2450E6, 0xF5F5F0}})},
        {.name = "Bike_05",
         .displayName = "Big Paw",
         .price = 3700,
         .adsToUnlock = 6,
         .geometry = {.wheelbase = 1.78f, .wheelRadius = 0.43f, .tyreWidth = 0.3f, .steeringHead{0.54f, 0.76f, 0}},
         .tuning = {.wheelSpeed = 44, .pull = 5.4f, .accelerationTime = 0.4f, .grip = 5.6f, .suspension = 0.85f},
         .skins = Skins(5, {{0xF2B705, 0x33373F}, {0x5E7B3A, 0xD9C9A0}, {0x8E44E0, 0x7CF05A}})},
        {.name = "Bike_06",
         .displayName = "Dune Runner",
         .price = 3900,
         .adsToUnlock = 7,
         .geometry =
             {.wheelbase = 1.76f, .wheelRadius = 0.41f, .steeringHead{0.55f, 0.75f, 0}, .seat{-0.26f, 0.65f, 0}},
         .tuning = {.wheelSpeed = 48.5f, .pull = 5, .accelerationTime = 0.4f, .flipRate = 7.2f, .grip = 5},
         .skins = Skins(6, {{0x1C9BF0, 0xF5F5F0}, {0xF5F5F0, 0xE8232E}, {0xD99A3D, 0x3B2A20}})},
        {.name = "Bike_07",
         .displayName = "Zorv One",
         .price = 4200,
         .adsToUnlock = 8,
         .geometry = {.wheelbase = 1.76f,
                      .tyreWidth = 0.26f,
                      .steeringHead{0.55f, 0.66f, 0},
                      .seat{-0.28f, 0.58f, 0},
                      .grip{0.46f, 0.82f, 0.3f},
                      .peg{-0.22f, 0.06f, 0.25f}},
         .tuning = {.wheelSpeed = 50.5f, .pull = 5.5f, .accelerationTime = 0.3f, .flipRate = 7.8f, .grip = 5.2f},
         .skins = Skins(7, {{0x2A2F45, 0x2EF2FF}, {0xF5F5F0, 0xFF3D9A}, {0xF0B429, 0xA64DFF}})},
    };
}

}  // namespace

BikeStats BikeDef::Stats() const {
    // Wheel speed times radius is the speed of the tyre's tread. For Bike_05, 5.4 * 44 * 0.43
    // gives 102 N before the push is added.
    const float drive = tuning.pull * tuning.wheelSpeed * geometry.wheelRadius + BikeController::kGasPush;  // from rest
    const float topSpeed = drive / (tuning.pull + kResistance);
    // The first four are places on a scale from 0 to 1, whose ends are set to suit the bikes in
    // the table: a grip of 3.8 gives (3.8 - 2.5) / 3.2, about 0.41. A bike tuned beyond them needs
    // wider ends.
    return {.speed = InverseLerp(16.2f, 18.9f, topSpeed),
            .acceleration = InverseLerp(75, 140, drive),
            .agility = InverseLerp(5, 7.9f, tuning.flipRate),
            .grip = InverseLerp(2.5f, 5.7f, tuning.grip),
            .topSpeed = topSpeed,
            .sprintSeconds = tuning.accelerationTime / 2 +
                             kMass * topSpeed / drive * std::log(topSpeed / (topSpeed - kSprintSpeed))};
}

std::span<const BikeDef> BikeCatalog::All() {
    // Being static, the rows keep their address for the whole run, so spans and references to them
    // stay valid.
    static const std::vector<BikeDef> rows = MakeRows();
    return rows;
}

const BikeDef& BikeCatalog::Find(std::string_view name) {
    // Each call of All gives a new span, but over the same rows, so the iterator outlives its span
    // and can be compared with the end of another.
    const auto found = std::ranges::find(All(), name, &BikeDef::name);
    // An unknown name throws, so callers get a reference to a real bike and need no check for
    // null.
    if (found == All().end()) throw std::out_of_range(fmt::format("there is no bike {}", name));
    return *found;
}
