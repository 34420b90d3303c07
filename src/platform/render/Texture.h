#pragma once

#include <functional>
#include <memory>

#include "platform/render/Image.h"

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture to draw with. It is decoded and uploaded when it is first drawn; texture coordinate (0, 0) is its top
/// left.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    /// The picture "textures/KEY.png" or ".jpg" among the assets, shared within the run. One that is missing draws
    /// plain grey, after a warning.
    static TextureRef Load(const std::string& key);
    /// As `Load`, but quietly null for a picture that is missing.
    static TextureRef Find(const std::string& key);
    static TextureRef FromImage(Image image, Wrap wrap = Wrap::Clamp);
    /// `paint` is not called until the picture is needed.
    static TextureRef Deferred(std::function<Image()> paint, Wrap wrap = Wrap::Clamp);
    ~Texture();
    Texture(const Texture&) = delete;

    /// In pixels. Decodes the picture if that has not happened yet.
    Vec2i Size() const;
    /// For the platform's drawing passes: binds it to the active texture unit, with mip levels and straight alpha.
    void Bind() const;

private:
    Texture() = default;
    const Image& Pixels() const;

    std::function<Image()> source_;
    Wrap wrap_ = Wrap::Clamp;
    mutable std::optional<Image> image_;
    mutable unsigned name_ = 0;
};
