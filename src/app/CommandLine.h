/*
 * Adds the size option and the error format to a CLI11 parser, before it parses.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "platform/core/Math.h"

/// Adds `--size WxH`, in pixels.
inline void AddSizeOption(CLI::App& app, Vec2i& size) {
    const auto read = [&size](const std::string& text) {
        char more = 0;
        // The last %c matches only if text follows the height, so "1280x720p" counts 3 and fails,
        // as does "1280x" with 1. Five digits at most keep each number within an int.
        const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) == 2;
        if (!wellFormed || std::min(size.x, size.y) < 64 || std::max(size.x, size.y) > 8192) {
            throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 1280x720");
        }
    };
    app.add_option_function<std::string>("--size", read, "The screen's size in pixels")->type_name("WxH");
}

/// Makes a bad command line fail with one line.
inline void FailInOneLine(CLI::App& app) {
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
}
