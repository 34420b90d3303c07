/*
 * Turns whichever alternative is held into text; a missing value and an empty text both give "",
 * so use IsMissing to tell them apart.
 */
#include "analytics/EventValue.h"

#include <fmt/core.h>

namespace Base {
namespace {

struct ToText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const EventValue::Word& word) const { return word.text; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string EventValue::Text() const {
    return std::visit(ToText(), held);
}

}  // namespace Base
