#include "platform/storage/SparedFile.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace {

std::string SpareOf(const std::string& path) {
    return path + ".bak";
}

}  // namespace

std::optional<std::string> SparedFile::ReadSpare(const std::string& path) {
    return Files::Read(SpareOf(path));
}

void SparedFile::Replace(const std::string& path, std::string_view bytes) {
    Files::Replace(path, bytes);
    Files::Replace(SpareOf(path), bytes);
}

/// Copies rather than moves: a kill before the next write must not make this look like a new installation.
void SparedFile::SetAside(const std::string& path) {
    try {
        Files::Replace(path + ".damaged", Files::Read(path).value_or(""));
    } catch (const std::exception& error) {
        Log::Error("{} could not be set aside: {}", std::filesystem::path(path).filename().string(), error.what());
    }
}

void SparedFile::Delete(const std::string& path) {
    Files::Delete(path);
    Files::Delete(SpareOf(path));
}
