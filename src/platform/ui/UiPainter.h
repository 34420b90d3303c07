#pragma once

#include <array>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiTree.h"

class GlyphAtlas;
struct Glyph;

/// Lengths are in the space of the graphic that paints.
struct BoxPaint {
    Rect area;
    Color top = kWhite, bottom = kWhite;
    float radius = 0, outline = 0;
    Color outlineColor = kClear;
    float softness = 0, slant = 0;
    float sweep = 1;   ///< the share of a full turn that is painted, clockwise from the top
    float hidden = 0;  ///< if above 0, whatever lies this far inside the edge may be left out
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
};

struct LetterInk {
    Color top = kWhite, bottom = kWhite;
    float spread = 0;  ///< beyond the letter's edge
    float softness = 0;
};

/// Turns graphics into batches of triangles. It touches no device.
class UiPainter {
public:
    /// The cheapest first: plain colour; rounded boxes and letters; rounded boxes with a texture.
    enum class Shader { Flat, Shape, Picture };

    struct Vertex {
        Vec2 pixel{0};
        Vec2 local{0};  ///< a box: pixels from its middle. A letter: its place in the atlas
        Vec2 uv{0};
        /// A box: the half size within its corners, their radius and the outline. A letter: the field's range, the
        /// spread, and −1. All in pixels.
        Vec4 shape{0};
        float sharpness = 1;                            ///< one over the edge's width in pixels
        std::array<std::uint8_t, 4> fill{}, outline{};  ///< premultiplied
    };

    struct Batch {
        Shader shader = Shader::Flat;
        const Texture* texture = nullptr;
        Rect clip;  ///< pixels
        int firstIndex = 0, indexCount = 0;
    };

    struct Corner {
        Vec2 point;
        Color color;
    };

    UiPainter(GlyphAtlas& atlas, Vec2i pixels);

    /// Has the node's graphic paint itself, unless none of it would show.
    void Paint(const UiNode& node);

    // For graphics to call.

    void Box(const BoxPaint& box);
    void Letter(const Glyph& glyph, Vec2 pen, float size, const LetterInk& ink);
    /// Its edges are not smoothed.
    void Triangle(const Corner& a, const Corner& b, const Corner& c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

private:
    Vertex BoxVertex(const BoxPaint& box, Vec2 fromMiddle) const;
    void Wedge(const BoxPaint& box, Shader shader, float reach);
    /// Adds a convex polygon.
    void Add(Shader shader, const Texture* texture, std::initializer_list<Vertex> corners);
    Vec2 ToPixel(Vec2 point) const { return origin_ + xAxis_ * point.x + yAxis_ * point.y; }
    std::array<std::uint8_t, 4> Packed(Color color) const;

    GlyphAtlas& atlas_;
    const Rect screen_;
    const float pixelsPerUnit_;

    // Of the node that is being painted.
    Vec2 origin_{0}, xAxis_{0}, yAxis_{0};
    float scale_ = 1;  ///< pixels to one of its units
    float alpha_ = 1;
    Rect clip_;
};
