#pragma once

#include "platform/storage/Prefs.h"

// Each declares `Name()` and `SetName(value)` over the preference key "Name".
#define GAME_VALUE(Name, Kind, Result, Argument, fallback) \
    static Result Name() {                                 \
        return Prefs::Get##Kind(#Name, fallback);          \
    }                                                      \
    static void Set##Name(Argument value) {                \
        Prefs::Set##Kind(#Name, value);                    \
    }                                                      \
    static_assert(true)
#define GAME_INT(Name, fallback) GAME_VALUE(Name, Int, int, int, fallback)
#define GAME_FLOAT(Name, fallback) GAME_VALUE(Name, Float, float, float, fallback)
#define GAME_TEXT(Name, fallback) GAME_VALUE(Name, String, std::string, std::string_view, fallback)

namespace ZorvGame::Ultilities {

/// Progress, economy and settings: `GameDatas::Coin()`, `GameDatas::SetCoin(5)`. Nothing is cached.
/// Switches are the texts "true" and "false"; any other text counts as neither.
class GameDatas {
public:
    GameDatas() = delete;

    GAME_FLOAT(MusicValue, 0);  ///< mixer level, dB
    GAME_FLOAT(SoundValue, 0);  ///< mixer level, dB
    GAME_INT(LastBGM, 0);
    GAME_TEXT(LastUsedTheme, "GasStation");
    GAME_TEXT(FirstTimePlaying, "false");  ///< "true" once the first run has spawned its tutorial
    GAME_INT(Coin, 0);
    GAME_INT(Energy, 0);
    GAME_INT(Diamond, 0);
    GAME_TEXT(CurrentBike, "Bike_01");
    GAME_TEXT(LastBGMName, "None");
    GAME_TEXT(CurrentCharacter, "Rider_01");

    GAME_TEXT(Bike_01CurrentSkin, "Body_Bike_01A");
    GAME_TEXT(Bike_02CurrentSkin, "Body_Bike_02A");
    GAME_TEXT(Bike_03CurrentSkin, "Body_Bike_03A");
    GAME_TEXT(Bike_04CurrentSkin, "Body_Bike_04A");
    GAME_TEXT(Bike_05CurrentSkin, "Body_Bike_05A");
    GAME_TEXT(Bike_06CurrentSkin, "Body_Bike_06A");
    GAME_TEXT(Bike_07CurrentSkin, "Body_Bike_07A");
    GAME_TEXT(Rider_01CurrentSkin, "Rider_01_01");
    GAME_TEXT(Rider_02CurrentSkin, "Rider_02_01");
    GAME_TEXT(Rider_03CurrentSkin, "Rider_03_01");
    GAME_TEXT(Rider_04CurrentSkin, "Rider_04_01");
    GAME_TEXT(Rider_05CurrentSkin, "Rider_05_01");
    GAME_TEXT(Rider_06CurrentSkin, "Rider_06_01");

    GAME_TEXT(LastTimeCloseApp, "00:00:00");  ///< local date and time of the last focus loss
    GAME_TEXT(GetTimeForTheFirstTime, "false");
    GAME_TEXT(LastCurrentAddingTime, "00:00:00");  ///< what the energy countdown had left then
    GAME_TEXT(TimeWasCoutingWhenQuit, "false");
    GAME_TEXT(FirstTimeLogEnergyZero, "false");
    GAME_TEXT(FirstTimeEnergy, "false");
    GAME_INT(MaxEnergy, 20);
    GAME_INT(EnergyFirst, 20);     ///< a new installation's energy
    GAME_INT(MaxEnergyFirst, 20);  ///< and its cap

    GAME_TEXT(Shadow, "true");
    GAME_TEXT(Quality, "High");
    GAME_TEXT(GUIShake, "true");
    GAME_TEXT(Effect, "true");

    GAME_TEXT(ShowInterAtStartLevel, "false");
    GAME_INT(ShowInterAtLose, 5);  ///< crashes between two interstitials
    GAME_TEXT(ShowInterAtFinish, "false");
    GAME_TEXT(HigestTheme, "GasStation");
    GAME_TEXT(HasShowDonateAds, "false");
    GAME_TEXT(HasShowTryNewBike, "false");
    GAME_TEXT(LastUsedBikeBeforeTry, "");  ///< the player's own bike while another is on loan
    GAME_INT(LevelPassShowDonate2, 5);     ///< finishes between two donate offers
    GAME_TEXT(x3FinishFirstTime, "false");
};

}  // namespace ZorvGame::Ultilities

#undef GAME_TEXT
#undef GAME_FLOAT
#undef GAME_INT
#undef GAME_VALUE
