/*
 * Holds the table of campaign levels and answers lookups in it. Callers get spans into the table
 * itself, which lasts as long as the program, so spans and references to its rows may be kept. A
 * theme's levels are found by binary search, which works only because the rows are sorted by
 * theme.
 */
#include "content/levels/Campaign.h"

#include <algorithm>

using namespace ZorvGame::Ultilities;

namespace {

using enum LEVELTHEME;

constexpr CampaignLevel kLevels[] = {
    {"Level_GasStation_01", "The Begining", GasStation},
    {"Level_GasStation_02", "Full Tank", GasStation},
    {"Level_GasStation_03", "Daily Basis!", GasStation},
    {"Level_GasStation_04", "Over the Canopy", GasStation},
    {"Level_GasStation_05", "No Smoking", GasStation},

    {"Level_Snow_01", "Thin Ice", Snow},
    {"Level_Snow_02", "Ski Jump", Snow},
    {"Level_Snow_03", "Don't Look Down", Snow},
    {"Level_Snow_04", "Going Up", Snow},
    {"Level_Snow_05", "Avalanche", Snow},

    {"Level_Port_01", "Stacked", Port},
    {"Level_Port_02", "Mind the Gap", Port},
    {"Level_Port_03", "Heavy Lifting", Port},
    {"Level_Port_04", "Air Freight", Port},
    {"Level_Port_05", "Last Shipment", Port},

    {"Level_Village_01", "Making Hay", Village},
    {"Level_Village_02", "Rotten Planks", Village},
    {"Level_Village_03", "Tilting at Windmills", Village},
    {"Level_Village_04", "The 9:15", Village},
    {"Level_Village_05", "Harvest Rush", Village},

    {"Level_Desert_01", "Canyon Leap", Desert},
    {"Level_Desert_02", "Short Fuse", Desert},
    {"Level_Desert_03", "Sawmill Gulch", Desert},
    {"Level_Desert_04", "Mayday", Desert},
    {"Level_Desert_05", "End of the Line", Desert},
};
// The order compared is that of the enum's values, so moving an enumerator of LEVELTHEME can stop
// the build here as well.
static_assert(std::ranges::is_sorted(kLevels, {}, &CampaignLevel::theme), "keep the levels of a theme together");

}  // namespace

std::span<const CampaignLevel> Campaign() {
    return kLevels;
}

// Gives an empty span for a theme that has no rows.
std::span<const CampaignLevel> LevelsOf(LEVELTHEME theme) {
    return std::ranges::equal_range(kLevels, theme, {}, &CampaignLevel::theme);
}

// Compares scene names, not addresses, so a copy of a row works too: Level_Snow_03 gives 2.
int PlaceInTheme(const CampaignLevel& level) {
    const auto levels = LevelsOf(level.theme);
    return static_cast<int>(std::ranges::find(levels, level.scene, &CampaignLevel::scene) - levels.begin());
}
