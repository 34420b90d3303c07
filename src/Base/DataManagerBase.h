#pragma once

#include "Base/FileData.h"
#include "platform/scene/Component.h"

/// Base of a game's data store: one record in one save file.
class DataManagerBase : public Component {
public:
    /// The file's name without its extension: "game" until a data manager is created, then the app's identifier.
    static const std::string& SAVEFILE();

    template <class T>
    static std::optional<T> Load() {
        return FileData::Load<T>(SAVEFILE());
    }
    template <class T>
    static void Save(const T& saveData, const FileData::ErrorHandler& error = {}) {
        FileData::Save(SAVEFILE(), saveData, error);
    }
    /// Deletes every preference and the save file.
    static void Reset();

protected:
    DataManagerBase() = default;
    void OnCreate() override;

    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;
};
