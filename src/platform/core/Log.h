#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The console, on standard error.
namespace Log {

enum class Level { Info, Warning, Error };

/// Writes `text` as it stands.
void Write(Level level, std::string_view text);

/// Sends every line to `sink` instead of the console; an empty one gives the console back.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
