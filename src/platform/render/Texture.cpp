/*
 * Hands out textures whose pixels are made and uploaded only when needed. Every texture is built
 * by `Deferred`, which just stores the function that yields the image; `Pixels` runs it at the
 * first request and `Bind` uploads the result. `Load` shares one texture for each key through a
 * map of the run, which also keeps it alive.
 */
#include "platform/render/Texture.h"

#include <bit>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"

namespace {

struct LoadedTextures {
    std::map<std::string, TextureRef> byKey;
};

std::optional<std::string> PathOf(const std::string& key) {
    // A PNG wins where both exist.
    for (const char* extension : {".png", ".jpg"}) {
        if (std::string path = Engine::AssetPath("textures/" + key + extension); Files::Exists(path)) return path;
    }
    return std::nullopt;
}

Image ReadAsset(const std::string& key) {
    const std::optional<std::string> path = PathOf(key);
    // A file that cannot be read as an image ends up grey like a missing one.
    if (auto image = path ? Image::Read(*path) : std::nullopt) return std::move(*image);
    Log::Warning("The picture {} is missing", key);
    return Image::Filled({1, 1}, Color::Hex(0x808080));
}

void Upload(const Image& image, GLint wrap) {
    // Another upload may have left a row length set, while these rows are tightly packed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

TextureRef Texture::Load(const std::string& key) {
    TextureRef& loaded = PerRun<LoadedTextures>().byKey[key];
    if (!loaded) loaded = Deferred([key] { return ReadAsset(key); });
    return loaded;
}

TextureRef Texture::Find(const std::string& key) {
    return PathOf(key) ? Load(key) : nullptr;
}

TextureRef Texture::FromImage(Image image, Wrap wrap) {
    // The image is moved out, so this function is good for one call only.
    return Deferred([image = std::move(image)]() mutable { return std::move(image); }, wrap);
}

TextureRef Texture::Deferred(std::function<Image()> paint, Wrap wrap) {
    // The constructor is private, which rules out `make_shared`.
    const std::shared_ptr<Texture> texture(new Texture);
    texture->source_ = std::move(paint);
    texture->wrap_ = wrap;
    return texture;
}

Texture::~Texture() {
    if (name_ && Display::IsOpen()) glDeleteTextures(1, &name_);
}

Vec2i Texture::Size() const {
    return Pixels().size;
}

void Texture::Bind() const {
    // OpenGL never gives out the name 0, so it marks a texture not yet uploaded.
    const bool isNew = name_ == 0;
    if (isNew) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (isNew) {
        Upload(Pixels(), wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // The optional stays filled, so `Pixels` does not run the source a second time.
        image_ = Image{image_->size};  // the device has it now: only its size is still asked for
    }

    // The level at which the longer side is down to one pixel: 300 x 200 gives 9 - 1 = 8, so a
    // limit of 10 is cut to 8. It is set at each bind because the limit can change after the
    // upload.
    const int smallestLevel = std::bit_width(static_cast<unsigned>(std::max(Size().x, Size().y))) - 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(Renderer::MipLimit(), smallestLevel));
}

const Image& Texture::Pixels() const {
    if (!image_) image_ = source_();
    return *image_;
}
