/*
 * Links remote keys to the live game config and to the GameDatas settings. Init gathers the
 * current values as text and hands them over as defaults; Get fetches, and Apply writes the
 * results back through the same tables. Init must have finished before Get, since a fetch is
 * refused until the defaults are in. A key added to one of the tables therefore takes part in both
 * directions.
 */
#include "analytics/FirebaseRemote.h"

#include <algorithm>

#include "analytics/FirebaseManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameDatas.h"
#include "platform/core/Log.h"

using ZorvGame::Ultilities::GameDatas;

namespace Base {
namespace {

// Seconds for each single wait, not for the whole start-up.
constexpr float kTimeOut = 2.5f;
constexpr double kCacheHours = 12;

/// Keys that tune the `GameConfig` field of the same name, with or without a leading underscore.
constexpr std::string_view kConfigKeys[] = {"bundleVersion",
                                            "FTUE_Play",
                                            "FTUE_Level",
                                            "FTUE_LevelVariant",
                                            "FTUE_Character",
                                            "FTUE_CharacterSelect",
                                            "timePlayToShowAd",
                                            "timePlayToShowAdReduce",
                                            "timePlayToShowOpenAd",
                                            "timeToWaitOpenAd",
                                            "adShowInterFTUE",
                                            "adInterOnComplete",
                                            "adShowFromLevel",
                                            "adUseBackup",
                                            "adUseBackupRewardInter",
                                            "adUseBackupBannerInter",
                                            "adUseOpenBackup",
                                            "adUseNative",
                                            "adUseInPlay",
                                            "forceInterToReward",
                                            "forceRewardToInter",
                                            "forceInterEverywhere",
                                            "adInterOpenUnitId",
                                            "adMrecOpenUnitId"};

// Switches that GameDatas keeps as text: the getter's text becomes the default as it stands, and
// Apply stores "true" or "false".
constexpr struct {
    const char* key;
    std::string (*get)();
    void (*set)(std::string_view);
} kGameSwitches[] = {
    {"ShowInter_StartLevel", GameDatas::ShowInterAtStartLevel, GameDatas::SetShowInterAtStartLevel},
    {"ShowInter_Finish", GameDatas::ShowInterAtFinish, GameDatas::SetShowInterAtFinish},
};

// `fallback` is what Apply stores when the key is unknown or its value unreadable: with "abc" for
// "MaxEnergy", 10 is stored, whatever `get` returns at that moment.
constexpr struct {
    const char* key;
    int (*get)();
    void (*set)(int);
    int fallback;
} kGameNumbers[] = {
    {"ShowInter_Lose", GameDatas::ShowInterAtLose, GameDatas::SetShowInterAtLose, 5},
    {"MaxEnergy", GameDatas::MaxEnergyFirst, GameDatas::SetMaxEnergyFirst, 10},
    {"EnergyFirstTime", GameDatas::EnergyFirst, GameDatas::SetEnergyFirst, 10},
    {"LevelPassShowDonate", GameDatas::LevelPassShowDonate2, GameDatas::SetLevelPassShowDonate2, 5},
};

// Each overload passes the field's current value as the default, so an unknown key or unreadable
// value leaves the field unchanged. The set of overloads also decides which field types
// ForEachConfigField visits.
void Read(const std::string& key, bool& field) {
    field = FirebaseManager::RemoteGetValueBoolean(key, field);
}

void Read(const std::string& key, int& field) {
    field = FirebaseManager::RemoteGetValueInt(key, field);
}

void Read(const std::string& key, float& field) {
    field = FirebaseManager::RemoteGetValueFloat(key, field);
}

void Read(const std::string& key, std::string& field) {
    field = FirebaseManager::RemoteGetValueString(key, field);
}

/// Calls `visit(key, field)` for each tuned field of the live config, if there is one yet.
template <class Visit>
void ForEachConfigField(Visit visit) {
    GameConfig* config = FirebaseRemote::gameConfig();
    // With no config `visit` is not called, and Defaults then holds just the six entries from the
    // two GameDatas tables.
    if (!config) return Log::Error("[Firebase] GameConfig is not loaded");
    config->adShowFromLevel();  // heals it
    const SavedRecord record = config->Describe();
    for (const std::string_view key : kConfigKeys) {
        // The comparison drops one leading underscore, because starts_with gives 1 as the start of
        // substr: "_adUseNative" matches "adUseNative". Each key in kConfigKeys must have such a
        // field, as the result is used without a test for the end.
        const auto field = std::ranges::find(record.fields, key, [](const SavedField& candidate) {
            return candidate.name.substr(candidate.name.starts_with('_'));
        });
        std::visit(
            [&](const auto& held) {
                // A field whose type has no Read overload is passed over without a message, so
                // tuning a new type needs an overload first. `*held` is the config's own field,
                // which lets Apply change it in place.
                if constexpr (requires { Read("", *held); }) visit(std::string(key), *held);
            },
            field->value);
    }
}

RemoteValues Defaults() {
    RemoteValues defaults;
    // Values travel as text: a true field is stored as "true" and 3 as "3".
    ForEachConfigField([&](const std::string& key, const auto& value) { defaults[key] = {fmt::format("{}", value)}; });
    for (const auto& entry : kGameSwitches) defaults[entry.key] = {entry.get()};
    for (const auto& entry : kGameNumbers) defaults[entry.key] = {std::to_string(entry.get())};
    return defaults;
}

void Apply(FirebaseStatus outcome) {
    // On failure, time-out or no connection, the config and settings keep the values they had.
    if (outcome != FirebaseStatus::Success) return;
    ForEachConfigField([](const std::string& key, auto& field) { Read(key, field); });
    for (const auto& entry : kGameSwitches) {
        // Unlike a config field, a switch does not keep its value when the key is unknown or
        // unreadable: it becomes "false".
        entry.set(FirebaseManager::RemoteGetValueBoolean(entry.key, false) ? "true" : "false");
    }
    for (const auto& entry : kGameNumbers) entry.set(FirebaseManager::RemoteGetValueInt(entry.key, entry.fallback));
    // Comes last so that the logged config shows the values just applied.
    FirebaseManager::LogStatus();
}

}  // namespace

Routine FirebaseRemote::Init() {
    // The defaults are the values in force when this line runs, so the config should be loaded by
    // then.
    Routine startUp = FirebaseManager::DoCheckStatus(Defaults(), kTimeOut);
    co_await startUp;
}

Routine FirebaseRemote::Get() {
    // If Init has not completed the defaults, Apply receives Faulted and changes nothing.
    return FirebaseManager::DoFetchRemoteData(Apply, kCacheHours, kTimeOut);
}

GameConfig* FirebaseRemote::gameConfig() {
    return DataManager::GameConfig();
}

}  // namespace Base
