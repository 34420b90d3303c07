/*
 * Wraps an OpenGL framebuffer with the texture or multisampled renderbuffers attached to it, and
 * moves its colour to another target or into memory. The constructor binds the framebuffer first,
 * since attachments go to whichever one is bound. Binding, copying and reading leave their
 * framebuffers bound, so a caller binds again before it draws elsewhere.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/core.h>

#include "platform/render/Display.h"

namespace {

constexpr int kSamples = 4;               // every OpenGL ES 3 device has as many
constexpr GLenum kColorFormat = GL_RGB8;  // as most windows have it

}  // namespace

RenderTarget::RenderTarget(Kind kind, Vec2i size) : size_(size) {
    // A window keeps the name 0, OpenGL's default framebuffer, so it owns nothing on the device
    // and is cheap to make for each frame.
    if (kind != Kind::Window) glGenFramebuffers(1, &framebuffer_);
    Bind();
    switch (kind) {
        case Kind::Window: return;
        case Kind::Picture: AttachTexture(GL_COLOR_ATTACHMENT0, kColorFormat); break;
        case Kind::Scene:
            AttachSamples(GL_COLOR_ATTACHMENT0, kColorFormat);
            AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
            break;
        case Kind::ShadowMap:
            AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
            // Shaders then get the outcome of a depth comparison from the map instead of the depth
            // itself.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw DisplayError(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
}

RenderTarget::~RenderTarget() {
    // Deleting needs a context. Name 0 is ignored by the calls below, which covers windows and
    // targets without a texture.
    if (!Display::IsOpen()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(renderbuffers_.size(), renderbuffers_.data());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::BindTexture() const {
    glBindTexture(GL_TEXTURE_2D, texture_);
}

bool RenderTarget::CopyTo(const RenderTarget& other) const {
    glGetError();  // forgets any earlier one
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    // Merging samples needs equal formats and equal rectangles in OpenGL ES 3; otherwise the blit
    // raises an error and copies nothing.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

Image RenderTarget::Read() const {
    Image image = Image::Filled(size_, kBlack);
    Bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    // OpenGL gives the bottom row first, so rows are swapped end for end: of 5 rows, 0 trades with
    // 4 and 1 with 3, while 2 stays. The wide factor comes first so that the offset is not
    // computed in int.
    const auto row = [&](int y) { return image.rgba.begin() + std::ptrdiff_t{4} * size_.x * y; };
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
    return image;
}

void RenderTarget::AttachTexture(GLenum attachment, GLenum format) {
    glGenTextures(1, &texture_);
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
}

void RenderTarget::AttachSamples(GLenum attachment, GLenum format) {
    // The reference holds only until the vector next grows, so it is used up within this call.
    GLuint& buffer = renderbuffers_.emplace_back();
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}
