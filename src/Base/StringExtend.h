#pragma once

#include "platform/core/Text.h"

namespace StringExtend {

/// "Lova Port" becomes "lova_port".
inline std::string RegexToId(std::string_view value) {
    return ReplaceAll(ReplaceAll(ReplaceAll(ToLower(value), " ", "_"), "-", "_"), "ı", "i");
}

}  // namespace StringExtend
