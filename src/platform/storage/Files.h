#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. Failures throw `std::system_error`, whose text names the file. Any thread may call them.
namespace Files {

bool Exists(const std::string& path);
/// Nothing when there is no such file. Refuses whatever is not an ordinary file of at most 16 MiB.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file, syncs, then renames: whatever happens, the file is the old one or the new one, whole.
void Replace(const std::string& path, std::string_view bytes);
/// Adds to the end of the file, without waiting for the disk. Returns the file's new size.
std::size_t Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
/// A missing file is no failure.
void Delete(const std::string& path);

}  // namespace Files
