#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The head of a WAVE file that holds 16-bit samples or IMA ADPCM blocks.
struct WaveInfo {
    bool compressed = false;
    int channels = 0;
    int rate = 0;
    int blockBytes = 0;
    int framesPerBlock = 1;
    std::uint32_t dataOffset = 0, dataBytes = 0;

    /// Empty when the file is missing or of another kind.
    static std::optional<WaveInfo> Read(const std::string& path);
    /// Those blocks as 16-bit samples, the channels interleaved; compressed ones are decoded.
    std::vector<std::int16_t> ReadBlocks(const std::string& path, int first, int count) const;
    int Blocks() const { return dataBytes / blockBytes; }
    double BlockSeconds() const { return static_cast<double>(framesPerBlock) / rate; }
    double Seconds() const { return static_cast<double>(Blocks()) * framesPerBlock / rate; }
};
