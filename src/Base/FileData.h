#pragma once

#include <exception>

#include "Base/SavedRecord.h"

/// Records in the player's folder, one MS-NRBF stream to a file named `fileName` + ".gd". Nothing here throws.
class FileData {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    FileData() = delete;

    /// Nothing, after a log line, when the file is missing, damaged or holds another class.
    /// A field that the file lacks is zero, false or empty, not its usual default; one that it holds as another type
    /// keeps its usual default, with a warning.
    template <class T>
    static std::optional<T> Load(const std::string& fileName) {
        std::optional<T> data = T();
        if (!LoadRecord(fileName, data->Describe())) data.reset();
        return data;
    }
    /// A save that fails leaves the previous file whole.
    template <class T>
    static void Save(const std::string& fileName, T data, const ErrorHandler& error = {}) {
        SaveRecord(fileName, data.Describe(), error);
    }
    static void Delete(const std::string& fileName);

private:
    static bool LoadRecord(const std::string& fileName, const SavedRecord& record);
    static void SaveRecord(const std::string& fileName, const SavedRecord& record, const ErrorHandler& error);
};
