/*
 * Walks the chunks of a WAVE file to learn its format and where its samples lie, and later reads
 * any run of blocks from there as 16-bit samples. Both formats are counted in blocks: an
 * uncompressed block is a single frame, a compressed one holds many. The file is opened anew for
 * each read, so nothing stays open in between.
 */
#include "platform/audio/Wave.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/audio/Adpcm.h"

namespace {

constexpr int kPlainSamples = 1, kImaAdpcm = 0x11;

// When the file ends early, the missing bytes stay zero and the stream fails, which ends the
// search for chunks in Read.
std::string ReadBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

// The lowest byte comes first: 44 AC 00 00 in hexadecimal is 44100.
std::uint32_t ReadNumber(std::istream& file, int size) {
    const std::string bytes = ReadBytes(file, size);
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[size]);
    return value;
}

bool ReadFormat(std::istream& file, WaveInfo& info) {
    const int kind = ReadNumber(file, 2);
    info.compressed = kind == kImaAdpcm;
    info.channels = ReadNumber(file, 2);
    info.rate = ReadNumber(file, 4);
    file.ignore(4);  // bytes a second
    info.blockBytes = ReadNumber(file, 2);
    const int bits = ReadNumber(file, 2);
    // Later code divides by the rate and the block size, so zeros are refused here.
    if (info.channels < 1 || info.channels > 2 || info.rate <= 0 || info.blockBytes == 0) return false;
    // A block opens with one whole sample in 4 bytes for each channel; the rest take half a byte, in groups of 4 bytes.
    if (info.compressed) {
        if (info.blockBytes % (4 * info.channels) != 0 || info.blockBytes <= 4 * info.channels) return false;
        // A block of 512 bytes with one channel gives (512 - 4) * 2 + 1 = 1017 frames.
        info.framesPerBlock = (info.blockBytes / info.channels - 4) * 2 + 1;
    }
    return info.compressed || (kind == kPlainSamples && bits == 16);
}

/// One IMA ADPCM block: each channel opens with a whole sample and its step, then takes turns with eight codes of
/// half a byte each.
void DecodeBlock(const char* block, int channels, int frames, std::int16_t* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(block);
    AdpcmChannel coders[2];
    for (int c = 0; c < channels; ++c, bytes += 4) {
        coders[c].predicted = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
        // The table of steps is indexed with this, so a damaged file must not lead outside it.
        coders[c].stepIndex = std::clamp<int>(bytes[2], 0, AdpcmChannel::kLastStep);
        out[c] = static_cast<std::int16_t>(coders[c].predicted);
    }
    for (int from = 1; from < frames; from += 8) {
        for (int c = 0; c < channels; ++c, bytes += 4) {
            for (int i = 0; i < 8 && from + i < frames; ++i) {
                // The lower half of a byte comes first: 0x4A holds the code 0xA, then 4.
                coders[c].Apply(bytes[i / 2] >> 4 * (i % 2) & 0xf);
                out[(from + i) * channels + c] = static_cast<std::int16_t>(coders[c].predicted);
            }
        }
    }
}

}  // namespace

std::optional<WaveInfo> WaveInfo::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!ReadBytes(file, 12).ends_with("WAVE")) return std::nullopt;
    WaveInfo info;
    for (bool hasFormat = false; file;) {
        const std::string chunk = ReadBytes(file, 4);
        const std::uint32_t size = ReadNumber(file, 4);
        const std::streamoff start = file.tellg();
        // The format has to come before the samples; a data chunk met earlier is passed over.
        if (chunk == "fmt ") hasFormat = ReadFormat(file, info);
        if (chunk == "data" && hasFormat && file) {
            info.dataOffset = static_cast<std::uint32_t>(start);
            // Drops a last block that is cut short: 1000 bytes in blocks of 512 count as 512.
            info.dataBytes = size - size % info.blockBytes;
            return info;
        }
        // Counts from the chunk's start, since ReadFormat may leave some of it unread. Chunks of
        // odd size are followed by one byte of padding.
        file.seekg(start + size + size % 2);
    }
    return std::nullopt;
}

std::vector<std::int16_t> WaveInfo::ReadBlocks(const std::string& path, int first, int count) const {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes = ReadBytes(file.seekg(dataOffset + first * blockBytes), count * blockBytes);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count) * framesPerBlock * channels);
    if (!compressed) {
        std::memcpy(samples.data(), bytes.data(), std::min(bytes.size(), samples.size() * 2));
        return samples;
    }
    // Each block carries its own starting sample and step, so decoding can begin at any of them.
    for (int block = 0; block < count; ++block) {
        DecodeBlock(bytes.data() + block * blockBytes, channels, framesPerBlock,
                    samples.data() + static_cast<std::size_t>(block) * framesPerBlock * channels);
    }
    return samples;
}
