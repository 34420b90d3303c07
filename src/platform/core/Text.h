#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text. None depends on the device's language.

/// Of the letters A to Z.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Always at least one piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Never cuts a character in two.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Nothing unless the whole text, white space aside, is one number that a `T` can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isFinite = value - value == 0;
    return error == std::errc() && end == text.data() + text.size() && isFinite ? std::optional(value) : std::nullopt;
}
