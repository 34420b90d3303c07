/*
 * Holds pictures as tightly packed bytes and moves them to and from files through stb. Both
 * writers encode into memory first and then share `WritePicture`, which reports failures.
 */
#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/ColorBytes.h"

namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 84;

// Widened before multiplying, so large pictures do not overflow an int. In a picture 10 wide, (3,
// 2) is pixel 23 and starts at byte 92. With x = 0 and y = height it gives the size of the whole
// buffer.
std::size_t OffsetOf(int x, int y, Vec2i size) {
    return (static_cast<std::size_t>(y) * size.x + x) * kChannels;
}

// The encoder may hand over its output in several pieces, so each is added to the end.
void Append(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

bool WritePicture(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so that a full disk shows in the check below.
    file.close();
    // No bytes means that the encoder failed, which counts as a failure even if the empty file was
    // written.
    if (file && !bytes.empty()) return true;
    Log::Error("Could not write the picture {}: {}", path, std::strerror(errno));
    return false;
}

}  // namespace

Image Image::Filled(Vec2i size, Color color) {
    Image image{size, std::vector<std::uint8_t>(OffsetOf(0, size.y, size))};
    const auto bytes = ToBytes(color);
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = bytes[i % kChannels];
    return image;
}

std::optional<Image> Image::Read(const std::string& path) {
    Image image;
    // Asking for four channels makes stb add alpha where the file has none.
    stbi_uc* pixels = stbi_load(path.c_str(), &image.size.x, &image.size.y, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    image.rgba.assign(pixels, pixels + OffsetOf(0, image.size.y, image.size));
    stbi_image_free(pixels);
    return image;
}

Color Image::At(int x, int y) const {
    // `at` guards only the end of the buffer: an x equal to the width would read the next row's
    // first pixel.
    return FromBytes(&rgba.at(OffsetOf(x, y, size)));
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(color), &rgba.at(OffsetOf(x, y, size)));
}

std::string Image::EncodePng() const {
    std::string png;
    stbi_write_png_to_func(Append, &png, size.x, size.y, kChannels, rgba.data(), size.x * kChannels);
    return png;
}

bool Image::WritePng(const std::string& path) const {
    return WritePicture(path, EncodePng());
}

bool Image::WriteJpeg(const std::string& path) const {
    std::string jpeg;
    stbi_write_jpg_to_func(Append, &jpeg, size.x, size.y, kChannels, rgba.data(), kJpegQuality);
    return WritePicture(path, jpeg);
}
