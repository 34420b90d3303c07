/*
 * Loads, stamps and saves the settings and user records. The live copies belong to the run, not to
 * the component, and callers reach them through static accessors. `Load` reads the records and
 * stamps the versions at once, then marks them loaded and tells the listeners at the end of the
 * frame. `Save` copies the live records back into `gameData` and writes that.
 */
#include "foundation/DataManager.h"

#include "Base/SoleInstance.h"
#include "platform/core/Log.h"

namespace {

struct LiveRecords {
    std::optional<GameConfig> config;
    std::optional<UserData> user;
    bool isLoaded = false;
    Binding loaded;
};

LiveRecords& Live() {
    return PerRun<LiveRecords>();
}

}  // namespace

Ref<DataManager> DataManager::instance() {
    return SoleInstance<DataManager>::Get();
}

GameConfig* DataManager::GameConfig() {
    return Live().config ? &*Live().config : nullptr;
}

UserData* DataManager::UserData() {
    return Live().user ? &*Live().user : nullptr;
}

bool DataManager::IsLoaded() {
    return Live().isLoaded;
}

Binding& DataManager::OnLoaded() {
    return Live().loaded;
}

int DataManager::BundleVersion() {
    return instance() ? instance()->bundleVersion : 0;
}

Routine DataManager::DOLoad() {
    if (instance()) co_await instance()->Load();
}

Routine DataManager::Load() {
    if (IsLoaded()) AnnounceLoaded();
    ReadRecords();
    // `ReadRecords` has just filled the user record, so the pointer is not null here.
    StampVersions(*UserData());
    const Ref<DataManager> self = this;  // the routine may be another component's
    co_await EndOfFrame();
    // Set before the announcement, so that a listener may already call `Save`. It is set even if
    // this component has gone meanwhile.
    Live().isLoaded = true;
    if (self) AnnounceLoaded();
}

/// The live records are copies, so that the second of two overlapping loads does not take the first one's stamp for a
/// returning player's.
void DataManager::ReadRecords() {
    LiveRecords& live = Live();
    // Starting values come first; a stored file then replaces just the records it contains.
    live.config = gameData.gameConfig.value_or(::GameConfig());
    live.user = gameData.userData.value_or(*GameData().userData);
    const std::optional<GameData> stored = DataManagerBase::Load<GameData>();
    if (stored) {
        gameData = *stored;
        if (stored->gameConfig) live.config = stored->gameConfig;
        if (stored->userData) live.user = stored->userData;
    }
    live.user->SetIsFirstTime(!stored);
}

void DataManager::StampVersions(::UserData& user) const {
    // An install version of 0 marks a new player. With build 7 it becomes 7, so once saved, the
    // next load finds 7 and treats the player as returning.
    user.SetIsNew(user.versionInstall() == 0);
    if (user.isNew()) {
        user.SetVersionInstall(bundleVersion);
    } else {
        // Matters when no file was found but the starting record already has an install version.
        user.SetIsFirstTime(false);
    }
    user.SetVersionCurrent(bundleVersion);
}

void DataManager::AnnounceLoaded() const {
    OnLoaded()();
    onLoadCompleted();
}

void DataManager::Save() {
    if (!instance()) return Log::Error("DataManager NULL");
    // Before the first load finishes, a save could overwrite the stored file with empty or
    // starting records.
    if (!IsLoaded()) return Log::Error("DataManager IsLoaded: False");
    GameData& data = instance()->gameData;
    data.gameConfig = Live().config;
    data.userData = Live().user;
    DataManagerBase::Save(data);
}

void DataManager::ResetData() {
    Reset();
    Log::Info("ResetData DONE!");
}

void DataManager::OnCreate() {
    // A duplicate that fails to claim the place skips the base set-up; `OnStart` likewise loads
    // only for the claimed instance.
    if (SoleInstance<DataManager>::Claim(*this)) DataManagerBase::OnCreate();
}

void DataManager::OnStart() {
    if (instance().Get() == this && loadOnStart && !IsLoaded()) Start(Load());
}

void DataManager::OnAppPause(bool paused) {
    if (paused && saveOnPause) Save();
}

void DataManager::OnAppQuit() {
    Save();
}
