#pragma once

#include "foundation/GameConfig.h"
#include "foundation/UserData.h"

/// The root of the save file. One that was read from a file may lack either half.
struct GameData {
    static constexpr std::string_view kClassName = "GameData";
    static constexpr SavedLibrary kLibrary = SavedLibrary::Game;
    SavedRecord Describe();

    GameData() { userData->name = "YOU"; }

    std::optional<GameConfig> gameConfig = GameConfig();
    std::optional<UserData> userData = UserData();
};
