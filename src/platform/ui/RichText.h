#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// A character and what the tags around it ask for.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    float scale = 1;
    bool italic = false;
};

/// Reads the text that `UiText` describes. Bytes that are not UTF-8 become question marks.
std::vector<RichCharacter> ParseRichText(std::string_view text);
std::string EncodeUtf8(char32_t code);
