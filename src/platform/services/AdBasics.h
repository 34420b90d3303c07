#pragma once

#include <string>

// What both ad services speak of. Sizes and places are in density-independent units (dp) from the top left corner.

struct AdProblem {
    /// The code of an ad that could not load or show for want of a connection.
    static constexpr int kNoConnection = 520;

    int code = 0;
    std::string message;

    std::string Text() const { return std::to_string(code) + ": " + message; }
};

enum class InlineAdSize {
    Standard,   ///< 320 × 50
    FullWidth,  ///< as wide as the screen, 50 high
    Rectangle,  ///< 300 × 250
};

enum class AdAnchor { Top, Bottom, Centre };
