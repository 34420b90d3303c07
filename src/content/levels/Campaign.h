#pragma once

#include <span>
#include <string_view>

#include "framework/HubEnums.h"

/// One level of the campaign. Its track is in assets/levels/<scene>.json.
struct CampaignLevel {
    std::string_view scene;  ///< also the name of its card
    std::string_view title;  ///< without the quotation marks that the banner shows
    ZorvGame::Ultilities::LEVELTHEME theme;
};

/// Every level, in the order of play.
std::span<const CampaignLevel> Campaign();
std::span<const CampaignLevel> LevelsOf(ZorvGame::Ultilities::LEVELTHEME theme);

/// Its place among the levels of its theme, from 0.
int PlaceInTheme(const CampaignLevel& level);

/// Registers a scene for each level, and the templates that levels load by key.
void RegisterLevels();
