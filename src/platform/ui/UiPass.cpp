/*
 * Draws the UI over the rendered picture with OpenGL. Each draw flattens the UI, has a fresh
 * painter turn it into triangles, uploads those with the new glyph patches, then issues one call
 * for each batch in painting order. Painting must come before the upload, as the patches are taken
 * from the atlas it used. The atlas stays on texture unit 1 and the pictures use unit 0. The pass
 * is first made inside the callback, because its constructor already makes GL calls.
 */
#include "platform/ui/UiPass.h"

#include "platform/core/Engine.h"
#include "platform/render/Display.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiPainter.h"

namespace {

using Vertex = UiPainter::Vertex;

class UiPass {
public:
    UiPass() {
        CreateBuffers();
        CreateAtlasTexture();
    }
    ~UiPass() {
        // Deleting needs a GL context, which a closed display may no longer offer.
        if (!Display::IsOpen()) return;
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(2, buffers_);
        glDeleteTextures(1, &atlasTexture_);
    }

    void Draw(Vec2i pixels) {
        UiPainter painter(atlas_, pixels);
        for (const UiNode& node : FlattenUi()) painter.Paint(node);
        Upload(painter);
        // Uniforms belong to a program, so each one needs its own; the 1 is the atlas's texture
        // unit.
        for (const Gl::Program& program : programs_) {
            program.Use();
            program.Set("uScreen", Vec2(pixels));
            program.Set("uAtlas", 1);
        }
        glEnable(GL_BLEND);
        // The painter's colours are already multiplied by their alpha, so they are added in full.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        for (const UiPainter::Batch& batch : painter.batches) Draw(batch);
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

private:
    void CreateBuffers() {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(2, buffers_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        // The vertex array remembers this binding, so `Upload()` only has to bind the array to
        // fill the indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        GLuint location = 0;
        const auto attribute = [&](int count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            // Bytes are normalised, so 255 arrives as 1; floats are passed as they are. Locations
            // run from 0 in the order of the calls below.
            glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(2, GL_FLOAT, offsetof(Vertex, pixel));
        attribute(2, GL_FLOAT, offsetof(Vertex, local));
        attribute(2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(4, GL_FLOAT, offsetof(Vertex, shape));
        attribute(1, GL_FLOAT, offsetof(Vertex, sharpness));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, fill));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, outline));
    }

    void CreateAtlasTexture() {
        glGenTextures(1, &atlasTexture_);
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    void Upload(const UiPainter& painter) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        // Rows are packed bytes; the default alignment of 4 would misread a patch 5 texels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const auto& [corner, size, texels] : atlas_.TakePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                            texels.data());
        }
        glActiveTexture(GL_TEXTURE0);

        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, painter.vertices.size() * sizeof(Vertex), painter.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, painter.indices.size() * sizeof(GLuint), painter.indices.data(),
                     GL_STREAM_DRAW);
    }

    void Draw(const UiPainter::Batch& batch) const {
        programs_[static_cast<int>(batch.shader)].Use();
        if (batch.texture) batch.texture->Bind();
        const Rect& clip = batch.clip;
        glScissor(std::lround(clip.x), std::lround(clip.y), std::lround(clip.width), std::lround(clip.height));
        // The offset is in bytes: index 6 starts at 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(GLuint)));
    }

    /// In the order of `UiPainter::Shader`.
    const Gl::Program programs_[3] = {Gl::Program("ui", "#define FLAT\n"), Gl::Program("ui"),
                                      Gl::Program("ui", "#define PICTURE\n")};
    GlyphAtlas atlas_;
    GLuint vertexArray_ = 0, buffers_[2] = {}, atlasTexture_ = 0;
};

}  // namespace

void InstallUiPass() {
    Renderer::SetOverlay([](Vec2i pixels) { PerRun<UiPass>().Draw(pixels); });
}
