#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Image.h"

/// Something off the screen to draw into.
class RenderTarget {
public:
    enum class Kind {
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
    /// Copies its colour, samples merged, to a picture of the same size.
    void CopyTo(const RenderTarget& picture) const;
    void CopyToWindow() const;
    /// Of a picture. It comes out opaque.
    Image Read() const;

private:
    void AttachTexture(GLenum attachment, GLenum format);
    void AttachSamples(GLenum attachment, GLenum format);
    void CopyTo(GLuint framebuffer) const;

    Vec2i size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    std::vector<GLuint> renderbuffers_;
};
