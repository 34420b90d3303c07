#pragma once

#include "platform/core/EnumNames.h"

namespace ZorvGame::Ultilities {

NAMED_ENUM(GAMESTATUS, None, Loading, Start, Playing, Lose, Finish);

/// The home panel on show.
NAMED_ENUM(PANEL, Main, Theme, Level, Character, Bike, Store, Revive, TryNewBike);

/// In the order they unlock. The names are part of preference keys.
NAMED_ENUM(LEVELTHEME, GasStation, Snow, Port, Village, Desert);

/// The UI root on show.
NAMED_ENUM(GUITEMPLATE, Home, Game);

/// While a tween with this id plays the UI is busy, and buttons and cards ignore presses. Idle motion never uses it.
inline constexpr int kBusyTweenId = 1;

/// The level that teaches the controls.
inline constexpr const char* kTutorialLevel = "Level_GasStation_01";
/// The level after which a new bike is offered for a try, and the level on which it is tried.
inline constexpr const char* kLevelBeforeTry = "Level_GasStation_02";
inline constexpr const char* kTryBikeLevel = "Level_GasStation_03";

}  // namespace ZorvGame::Ultilities
