#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/EnumNames.h"

namespace Base {

/// The value of an event's parameter or of a user property: a number, a text, a boolean, a named enum, or nothing.
class EventValue {
public:
    /// A boolean or enum as text: unlike other texts, it is never rewritten.
    struct Word {
        std::string text;
    };
    using Held = std::variant<std::monostate, std::int64_t, double, std::string, Word>;

    EventValue() = default;
    EventValue(bool value) : held(Word{value ? "True" : "False"}) {}
    template <std::integral T>
    EventValue(T value) : held(static_cast<std::int64_t>(value)) {}
    EventValue(double value) : held(value) {}
    EventValue(std::string value) : held(std::move(value)) {}
    EventValue(std::string_view value) : held(std::string(value)) {}
    EventValue(const char* value) : held(value ? Held(std::string(value)) : Held()) {}
    template <NamedEnum E>
    EventValue(E value) : held(Word{std::string(ToString(value))}) {}

    bool IsMissing() const { return std::holds_alternative<std::monostate>(held); }
    std::string Text() const;

    Held held;
};

/// An event's parameters by name, in order: {{"placement", place}, {"level", 3}}.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace Base
