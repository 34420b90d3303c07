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

std::size_t OffsetOf(int x, int y, Vec2i size) {
    return (static_cast<std::size_t>(y) * size.x + x) * kChannels;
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
    stbi_uc* pixels = stbi_load(path.c_str(), &image.size.x, &image.size.y, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    image.rgba.assign(pixels, pixels + OffsetOf(0, image.size.y, image.size));
    stbi_image_free(pixels);
    return image;
}

Color Image::At(int x, int y) const {
    return FromBytes(&rgba.at(OffsetOf(x, y, size)));
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(color), &rgba.at(OffsetOf(x, y, size)));
}

std::string Image::EncodePng() const {
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    std::string png;
    stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, rgba.data(), size.x * kChannels);
    return png;
}

bool Image::WritePng(const std::string& path) const {
    const std::string png = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file << png;
    file.close();
    if (file && !png.empty()) return true;
    Log::Error("Could not write the picture {}: {}", path, std::strerror(errno));
    return false;
}
