#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// Parses text that anybody may have written. Throws unless it is one JSON object, nested to a sensible depth.
nlohmann::json ParseJsonObject(std::string_view text);
/// Never throws: bytes that are not UTF-8 are replaced. A negative `indent` gives one line.
std::string JsonText(const nlohmann::json& value, int indent = -1);
