#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
/// Copying and printing recurse, so a deeper document could overflow the stack.
constexpr int kDeepestNesting = 32;
}  // namespace

json ParseJsonObject(std::string_view text) {
    json document = json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
        return true;
    });
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
    return document;
}

std::string JsonText(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}
