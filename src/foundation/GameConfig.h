/*
 * Holds tunable settings with their defaults and guards them mostly on reading. Setters generally
 * store whatever they get, and getters with a restricted range pass the field through Healed with
 * a test for bad values and a replacement. A bad number from a save file or a caller is therefore
 * dealt with at its next read. Settings without such a test are returned as they are.
 */
#pragma once

#include "Base/GameConfigBase.h"
#include "Base/SavedRecord.h"

/// The settings half of the save file.
class GameConfig : public GameConfigBase {
public:
    static constexpr std::string_view kClassName = "GameConfig";
    static constexpr SavedLibrary kLibrary = SavedLibrary::Game;
    SavedRecord Describe();

    // A stored 0 or -5 meets the test and reads as 10, while 3 reads as 3.
    int rewardLevel() { return Healed(_rewardLevel, _rewardLevel <= 0, 10); }
    // Unlike the other setters, this one refuses a value that is not positive and keeps the
    // current one.
    void SetRewardLevel(int value) { _rewardLevel = value > 0 ? value : _rewardLevel; }
    // The field starts at 0, which the test rejects, so an untouched setting reads as 2.
    int sugessionOnLoseStreak() { return Healed(_sugessionOnLoseStreak, _sugessionOnLoseStreak <= 0, 2); }
    void SetSugessionOnLoseStreak(int value) { _sugessionOnLoseStreak = value; }
    int vehiclePriceBase() { return Healed(_vehiclePriceBase, _vehiclePriceBase <= 0, 500); }
    void SetVehiclePriceBase(int value) { _vehiclePriceBase = value; }
    int vehicleUnlockType() const { return _vehicleUnlockType; }
    void SetVehicleUnlockType(int value) { _vehicleUnlockType = value; }
    float aiAutoCenterDistance() const { return _aiAutoCenterDistance; }
    void SetAiAutoCenterDistance(float value) { _aiAutoCenterDistance = value; }
    bool controlFxDrift() const { return _controlFxDrift; }
    void SetControlFxDrift(bool value) { _controlFxDrift = value; }
    bool controlFxSpinOut() const { return _controlFxSpinOut; }
    void SetControlFxSpinOut(bool value) { _controlFxSpinOut = value; }
    // Zero is a valid speed here, so only negative values are replaced.
    float controlSpeedIdle() { return Healed(_controlSpeedIdle, _controlSpeedIdle < 0, 0.0f); }
    void SetControlSpeedIdle(float value) { _controlSpeedIdle = value; }
    // A delta of 0 is kept as well; -0.5 would read as 0.1.
    float aiSpeedScaleDelta() { return Healed(_aiSpeedScaleDelta, _aiSpeedScaleDelta < 0, 0.1f); }
    void SetAiSpeedScaleDelta(float value) { _aiSpeedScaleDelta = value; }
    // The accessor says Booster, but the field and its saved name say Boost.
    int adBoosterReward() { return Healed(_adBoostReward, _adBoostReward <= 0, 1); }
    void SetAdBoosterReward(int value) { _adBoostReward = value; }
    bool adBoosterInPlay() const { return _adBoostInPlay; }
    void SetAdBoosterInPlay(bool value) { _adBoostInPlay = value; }
    bool isFakePlayer() const { return _isFakePlayer; }
    void SetIsFakePlayer(bool value) { _isFakePlayer = value; }
    // An int despite its name, so callers get the stored number and not a yes or no.
    int isNeedInternetToPlay() const { return _isNeedInternetToPlay; }
    void SetIsNeedInternetToPlay(int value) { _isNeedInternetToPlay = value; }
    bool isCountDownStart() const { return _isCountDownStart; }
    void SetIsCountDownStart(bool value) { _isCountDownStart = value; }
    int rankCompele() { return Healed(_rankCompele, _rankCompele <= 0, 6); }
    void SetRankCompele(int value) { _rankCompele = value; }

protected:
    // These initial values match the replacements in the getters, except for
    // _sugessionOnLoseStreak. Change both places together, or a new save and a healed one will
    // differ.
    int _rewardLevel = 10;
    int _sugessionOnLoseStreak = 0;
    int _vehiclePriceBase = 500;
    int _vehicleUnlockType = 1;
    float _aiAutoCenterDistance = 50;
    bool _controlFxDrift = false;
    bool _controlFxSpinOut = false;
    float _controlSpeedIdle = 0;
    float _aiSpeedScaleDelta = 0.1f;
    int _adBoostReward = 1;
    bool _adBoostInPlay = true;
    bool _isFakePlayer = false;
    int _isNeedInternetToPlay = 9999;
    bool _isCountDownStart = false;
    int _rankCompele = 6;
};
