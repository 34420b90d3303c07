/*
 * Holds tunable game settings with their starting values, and hands them out through plain members
 * or getter and setter pairs. Setters store what they are given unchecked; for four of the
 * integers the range is enforced later, when the getter runs and repairs the field itself. A
 * derived class gets the field list from `Fields` to describe the record for storage. Since
 * reading can change the object, code that holds a const reference cannot call the repairing
 * getters.
 */
#pragma once

#include <string>
#include <vector>

#include "Base/CurrencyType.h"

// A declaration is enough here, as the type appears only as the element of a returned vector. Code
// that calls `Fields` needs the full definition from Base/SavedRecord.h.
struct SavedField;

/// Ad, first-time and revive settings. Remote config tunes all but the last. Times are seconds.
/// A getter that is not const heals: it stores its fallback in place of a value that is out of range.
class GameConfigBase {
public:
    int bundleVersion = 999999999;
    bool FTUE_Play = true;
    int adShowInterFTUE = 1;  ///< how many starts of the app get an interstitial
    bool adUseBackup = false;
    bool adUseBackupRewardInter = false;
    bool adUseBackupBannerInter = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseInPlay = false;
    bool forceInterToReward = false;
    bool forceRewardToInter = false;
    bool forceInterEverywhere = false;
    std::string adMrecOpenUnitId;
    std::string adInterOpenUnitId;

    const std::string& FTUE_Character() const { return _FTUE_Character; }
    void SetFTUE_Character(std::string value) { _FTUE_Character = std::move(value); }
    bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
    void SetFTUE_CharacterSelect(bool value) { _FTUE_CharacterSelect = value; }
    const std::string& FTUE_Level() const { return _FTUE_Level; }
    void SetFTUE_Level(std::string value) { _FTUE_Level = std::move(value); }
    const std::string& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
    void SetFTUE_LevelVariant(std::string value) { _FTUE_LevelVariant = std::move(value); }
    float timePlayToShowAd() const { return _timePlayToShowAd; }
    void SetTimePlayToShowAd(float value) { _timePlayToShowAd = value; }
    float timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
    void SetTimePlayToShowAdReduce(float value) { _timePlayToShowAdReduce = value; }
    float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
    void SetTimeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
    float timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
    void SetTimePlayToShowOpenAd(float value) { _timePlayToShowOpenAd = value; }
    // A stored -3 returns 0 and leaves 0 in the field, so a later save writes the repaired value.
    // The fallback differs from the starting value, which is 1.
    int adShowFromLevel() { return Healed(_adShowFromLevel, _adShowFromLevel < 0, 0); }
    void SetAdShowFromLevel(int value) { _adShowFromLevel = value; }
    bool adInterOnComplete() const { return _adInterOnComplete; }
    void SetAdInterOnComplete(bool value) { _adInterOnComplete = value; }
    // Only negative values are replaced: -1 becomes 5, while 0 is kept and returned.
    int reviceCountDown() { return Healed(_reviceCountDown, _reviceCountDown < 0, 5); }
    void SetReviceCountDown(int value) { _reviceCountDown = value; }
    // A negative maximum falls back to 0, not to the starting value of 3.
    int reviceCountMax() { return Healed(_reviceCountMax, _reviceCountMax < 0, 0); }
    void SetReviceCountMax(int value) { _reviceCountMax = value; }
    int reviceNoThankCountDown() { return Healed(_reviceNoThankCountDown, _reviceNoThankCountDown < 0, 2); }
    void SetReviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }
    // Not range-checked, so a negative value is returned as it is.
    int reviceFree() const { return _reviceFree; }
    void SetReviceFree(int value) { _reviceFree = value; }
    CurrencyType reviceType() const { return _reviceType; }
    void SetReviceType(CurrencyType value) { _reviceType = value; }

protected:
    std::vector<SavedField> Fields();

    template <class T>
    static T Healed(T& field, bool isOutOfRange, T fallback) {
        // The caller works out the range test before the call. The field is taken by reference, so
        // the fallback lands in the object and the next call finds a value in range.
        if (isOutOfRange) field = fallback;
        return field;
    }

    // These starting values hold for a new object. A load through FileData sets a listed field
    // that the file lacks to zero instead: a missing `_reviceCountDown` becomes 0, which its
    // getter accepts, so 5 does not come back.
    std::string _FTUE_Character = "talvero";
    bool _FTUE_CharacterSelect = false;
    std::string _FTUE_Level;
    std::string _FTUE_LevelVariant;
    float _timePlayToShowAd = 15;
    // Negative from the start, so its getter must not treat values below zero as out of range.
    float _timePlayToShowAdReduce = -5;
    float _timeToWaitOpenAd = 3.5f;
    float _timePlayToShowOpenAd = 5;
    int _adShowFromLevel = 1;
    bool _adInterOnComplete = true;
    int _reviceCountDown = 5;
    int _reviceCountMax = 3;
    int _reviceNoThankCountDown = 2;
    int _reviceFree = 1;
    CurrencyType _reviceType = CurrencyType::Level;
};
