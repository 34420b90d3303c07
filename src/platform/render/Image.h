#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// Pixels in memory: four bytes each (sRGB and straight alpha), top row first.
struct Image {
    Vec2i size{0};
    std::vector<std::uint8_t> rgba;

    static Image Filled(Vec2i size, Color color);
    /// A PNG or JPEG file. Empty when it is missing or damaged.
    static std::optional<Image> Read(const std::string& path);

    /// `y` counts down from the top.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    std::string EncodePng() const;
    /// False, after logging why, when the file could not be written whole.
    [[nodiscard]] bool WritePng(const std::string& path) const;
    [[nodiscard]] bool WriteJpeg(const std::string& path) const;
};
