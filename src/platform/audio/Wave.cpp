#include "platform/audio/Wave.h"

#include <fstream>

namespace {

constexpr int kPlainSamples = 1, kImaAdpcm = 0x11;

std::string ReadBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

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
    if (info.channels < 1 || info.channels > 2 || info.rate <= 0 || info.blockBytes == 0) return false;
    // A block opens with one whole sample in 4 bytes for each channel; the rest take half a byte.
    if (info.compressed) info.framesPerBlock = (info.blockBytes / info.channels - 4) * 2 + 1;
    return info.compressed || (kind == kPlainSamples && bits == 16);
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
        if (chunk == "fmt ") hasFormat = ReadFormat(file, info);
        if (chunk == "data" && hasFormat && file) {
            info.dataOffset = static_cast<std::uint32_t>(start);
            info.dataBytes = size - size % info.blockBytes;
            return info;
        }
        file.seekg(start + size + size % 2);
    }
    return std::nullopt;
}

std::string WaveInfo::ReadBlocks(const std::string& path, int first, int count) const {
    std::ifstream file(path, std::ios::binary);
    return ReadBytes(file.seekg(dataOffset + first * blockBytes), count * blockBytes);
}
