#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A file that the player must not lose to damage from outside. Every write goes to the file and then to its spare,
/// the file's name + ".bak", so that the spare holds the last contents that reached the disk whole. A damaged file is
/// copied to its name + ".damaged" before anything can replace it. Any thread may call these; failures throw
/// `std::system_error` unless said otherwise.
namespace SparedFile {

/// Nothing when there is no spare.
std::optional<std::string> ReadSpare(const std::string& path);
/// Replaces the file, then its spare, with the same bytes. When the file cannot be written, the spare stays as it was.
void Replace(const std::string& path, std::string_view bytes);
/// Keeps a copy of the damaged file until another damaged one takes its place. Logs a failure rather than throwing.
void SetAside(const std::string& path);
/// Deletes the file and its spare.
void Delete(const std::string& path);

}  // namespace SparedFile
