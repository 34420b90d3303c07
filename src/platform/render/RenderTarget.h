#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Image.h"

/// Something to draw into.
class RenderTarget {
public:
    enum class Kind {
        Window,     ///< what `Display::Swap` shows
        Picture,    ///< colour that a later pass can read
        Scene,      ///< multisampled colour and depth
        ShadowMap,  ///< depth that a later pass can compare with
    };

    /// Throws when the device has none of that size.
    RenderTarget(Kind kind, Vec2i size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;

    Vec2i Size() const { return size_; }
    /// Makes it the target, and the viewport.
    void Bind() const;
    void BindTexture() const;
    /// Copies its colour to a target of the same size. Samples are merged; a window of another format refuses them, and
    /// that gives false.
    bool CopyTo(const RenderTarget& other) const;
    /// Of a picture. It comes out opaque.
    Image Read() const;

private:
    void AttachTexture(GLenum attachment, GLenum format);
    void AttachSamples(GLenum attachment, GLenum format);

    Vec2i size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    std::vector<GLuint> renderbuffers_;
};
