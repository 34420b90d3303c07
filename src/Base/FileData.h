#pragma once

#include <exception>

#include "Base/SavedRecord.h"

/// Records in the player's folder, one MS-NRBF stream to a file named `fileName` + ".gd", with a spare copy of the last
/// save beside it. Nothing here throws.
class FileData {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    FileData() = delete;

    /// A damaged file, or one that differs from the spare, is set aside and the spare is read in its place. Nothing,
    /// after a log line, when the file is missing, or when it is damaged or holds another class and the spare does
    /// not help. A field that the file lacks is zero, false or empty, not its usual default; one that it holds as
    /// another type keeps its usual default, with a warning.
    template <class T>
    static std::optional<T> Load(const std::string& fileName) {
        std::optional<T> data = T();
        if (!LoadRecord(fileName, data->Describe())) data.reset();
        return data;
    }
    /// A save that fails leaves the previous file and its spare whole.
    template <class T>
    static void Save(const std::string& fileName, T data, const ErrorHandler& error = {}) {
        SaveRecord(fileName, data.Describe(), error);
    }
    static void Delete(const std::string& fileName);

private:
    static bool LoadRecord(const std::string& fileName, const SavedRecord& record);
    static void SaveRecord(const std::string& fileName, const SavedRecord& record, const ErrorHandler& error);
};
