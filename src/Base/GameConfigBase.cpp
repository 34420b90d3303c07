/*
 * Lists the configuration's fields for saving and loading, pairing each stored name with a pointer
 * to the member that holds the value. The same list serves both directions, so a member left out
 * of it would be neither written nor read back.
 */
#include "Base/GameConfigBase.h"

#include "Base/SavedRecord.h"

// The pointers lead into this very object, so the list must not be used after the object is gone,
// and a copy of the object needs a list of its own.
std::vector<SavedField> GameConfigBase::Fields() {
    using enum SavedField::Access;
    // The strings are the names looked up in existing save files. After a rename, the value under
    // the old name is no longer found and the field loads as zero, false or empty.
    return {
        {"bundleVersion", &bundleVersion},
        {"FTUE_Play", &FTUE_Play},
        {"_FTUE_Character", &_FTUE_Character, Protected},
        {"_FTUE_CharacterSelect", &_FTUE_CharacterSelect, Protected},
        {"_FTUE_Level", &_FTUE_Level, Protected},
        {"_FTUE_LevelVariant", &_FTUE_LevelVariant, Protected},
        {"_timePlayToShowAd", &_timePlayToShowAd, Protected},
        {"_timePlayToShowAdReduce", &_timePlayToShowAdReduce, Protected},
        {"_timeToWaitOpenAd", &_timeToWaitOpenAd, Protected},
        {"_timePlayToShowOpenAd", &_timePlayToShowOpenAd, Protected},
        {"_adShowFromLevel", &_adShowFromLevel, Protected},
        {"_adInterOnComplete", &_adInterOnComplete, Protected},
        {"adShowInterFTUE", &adShowInterFTUE},
        {"adUseBackup", &adUseBackup},
        {"adUseBackupRewardInter", &adUseBackupRewardInter},
        {"adUseBackupBannerInter", &adUseBackupBannerInter},
        {"adUseOpenBackup", &adUseOpenBackup},
        {"adUseNative", &adUseNative},
        {"adUseInPlay", &adUseInPlay},
        {"forceInterToReward", &forceInterToReward},
        {"forceRewardToInter", &forceRewardToInter},
        {"forceInterEverywhere", &forceInterEverywhere},
        {"adMrecOpenUnitId", &adMrecOpenUnitId},
        {"adInterOpenUnitId", &adInterOpenUnitId},
        {"_reviceCountDown", &_reviceCountDown, Protected},
        {"_reviceCountMax", &_reviceCountMax, Protected},
        {"_reviceNoThankCountDown", &_reviceNoThankCountDown, Protected},
        {"_reviceFree", &_reviceFree, Protected},
        {"_reviceType", &_reviceType, Protected},
    };
}
