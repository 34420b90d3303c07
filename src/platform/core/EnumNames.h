/*
 * Gives enum values their names as text, taken from the source of the enum's own list.
 * `NAMED_ENUM` defines a `NamesOf` that splits that list once, and the templates below use a
 * value's number as its place in it. The list must therefore hold bare names: an explicit "= 3"
 * would be split into names too.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an enum, numbered from 0, whose values' names can be had as text:
///     NAMED_ENUM(Season, Spring, Summer);   ToString(Season::Spring) == "Spring"
#define NAMED_ENUM(Type, ...)                                                        \
    enum class Type : int { __VA_ARGS__ };                                           \
    inline const std::vector<std::string_view>& NamesOf(Type) {                      \
        static const std::vector<std::string_view> names = SplitNames(#__VA_ARGS__); \
        return names;                                                                \
    }                                                                                \
    static_assert(true)

std::vector<std::string_view> SplitNames(std::string_view commaSeparated);

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

// The value `E{}` only selects the right `NamesOf`.
template <NamedEnum E>
int CountOf() {
    return static_cast<int>(NamesOf(E{}).size());
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view ToString(E value) {
    // A negative value turns into a huge index, so it too counts as nameless.
    const auto index = static_cast<std::size_t>(value);
    return index < NamesOf(value).size() ? NamesOf(value)[index] : std::string_view{};
}

// The match is exact, capitals included.
template <NamedEnum E>
std::optional<E> Parse(std::string_view name) {
    for (int i = 0; i < CountOf<E>(); ++i) {
        if (NamesOf(E{})[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
