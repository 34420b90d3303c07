#pragma once

#include <string>
#include <string_view>

/// The player's preferences: integers, floats and texts by key, kept in prefs.json.
///
/// What changes in one frame is stored together and reaches the disk within a second, off the game thread.
/// A key that is missing, or holds another type, reads as the fallback.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has this frame's changes written as soon as the frame ends. Never waits for the disk.
void Save();
/// Writes everything now and waits for the disk. False, after a logged error, when that failed.
bool Flush();

}  // namespace Prefs
