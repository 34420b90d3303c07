/*
 * Builds the description through which the settings are saved, pairing each stored name with the
 * address of its member. The names are part of the file format, so renaming one cuts it off from
 * values already saved.
 */
#include "foundation/GameConfig.h"

SavedRecord GameConfig::Describe() {
    const std::vector<SavedField> own = {
        {"_rewardLevel", &_rewardLevel},
        {"_sugessionOnLoseStreak", &_sugessionOnLoseStreak},
        {"_vehiclePriceBase", &_vehiclePriceBase},
        {"_vehicleUnlockType", &_vehicleUnlockType},
        {"_aiAutoCenterDistance", &_aiAutoCenterDistance},
        {"_controlFxDrift", &_controlFxDrift},
        {"_controlFxSpinOut", &_controlFxSpinOut},
        {"_controlSpeedIdle", &_controlSpeedIdle},
        {"_aiSpeedScaleDelta", &_aiSpeedScaleDelta},
        {"_adBoostReward", &_adBoostReward},
        {"_adBoostInPlay", &_adBoostInPlay},
        {"_isFakePlayer", &_isFakePlayer},
        {"_isNeedInternetToPlay", &_isNeedInternetToPlay},
        {"_isCountDownStart", &_isCountDownStart},
        {"_rankCompele", &_rankCompele},
    };
    // The inherited fields are listed separately, under the name of the base class that declares
    // them.
    return SavedRecord::Of<GameConfig>(own).Inheriting("GameConfigBase", Fields());
}
