#pragma once

#include "Base/DataManagerBase.h"
#include "foundation/GameData.h"

/// Keeps the live settings and user records: loads them at start-up, and saves them on pause, on quit and on request.
class DataManager : public DataManagerBase {
public:
    int bundleVersion = 1;  ///< the app's build number
    /// What was last read or written; until then, what a new installation starts with.
    GameData gameData;
    Binding onLoadCompleted;

    static Ref<DataManager> instance();
    /// The live records: null until the first load starts, then at the same address for the whole run.
    static ::GameConfig* GameConfig();
    static ::UserData* UserData();
    static bool IsLoaded();
    static Binding& OnLoaded();
    /// 0 without an instance.
    static int BundleVersion();
    static bool InReview() { return false; }

    /// Runs the instance's `Load`, if there is an instance.
    static Routine DOLoad();
    /// Reads the file at once, and announces it at the end of the frame.
    Routine Load();
    /// Refused, with an error line, until the first load has finished.
    static void Save();
    void ResetData();
    void UpdateVersionInfo() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void ReadRecords();
    void StampVersions(::UserData& user) const;
    void AnnounceLoaded() const;
};
