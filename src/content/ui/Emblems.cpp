/*
 * Paints the game's signs in code and hands them out as textures. Small functions build shapes as
 * distances to an edge and combine them; Sheet turns such a distance into smooth coverage and
 * blends a colour over what is already there. Each emblem is a fixed sequence of layers, from the
 * dark rim up to the highlights, so the order of the calls is part of the drawing. EmblemTexture
 * keeps one texture per emblem and leaves the painting to a deferred callback.
 */
#include "content/ui/Emblems.h"

#include <array>
#include <functional>
#include <glm/common.hpp>

#include "content/ui/Palette.h"
#include "platform/ui/Contour.h"

namespace {

using Palette::kInk;

/// The distance from a point to a shape's edge, negative inside. A picture spans −1 to 1, y up.
using Shape = std::function<float(Vec2)>;

// In picture units, about 11 of the 256 texels. It grows outwards, so a body must leave room for
// it: the diamond reaches 0.88 + 0.015 + 0.085 = 0.98, just inside the edge at 1.
constexpr float kRim = 0.085f;  ///< the dark line around every emblem

Shape Disc(Vec2 centre, float radius) {
    return [=](Vec2 p) { return glm::distance(p, centre) - radius; };
}

// `half` includes the rounding, so a larger radius does not enlarge the box. For half {0.88, 0.66}
// and radius 0.2 the centre gives max(-0.68, -0.46) - 0.2 = -0.66, the distance to the nearest
// side. The radius must not exceed the smaller half.
Shape RoundedBox(Vec2 centre, Vec2 half, float radius) {
    return [=](Vec2 p) {
        const Vec2 beyond = glm::abs(p - centre) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
}

// Rounding pushes the edge outwards by that amount, so the shape ends up larger than its corners.
// The contour is built once and kept in the function, not rebuilt for each sample.
Shape Polygon(const std::vector<Vec2>& corners, float rounding = 0) {
    return [contour = Contour::Polygon(corners), rounding](Vec2 p) { return contour.Distance(p) - rounding; };
}

// A negative amount shrinks the shape, which is how the lock and the star get their inner edges.
Shape Grown(const Shape& shape, float by) {
    return [=](Vec2 p) { return shape(p) - by; };
}

// Near a corner the larger value can be less than the true distance, but not more. Sheet::Paint
// skips ahead by this distance, so a combination that overstated it would leave gaps.
Shape Both(const Shape& a, const Shape& b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Without(const Shape& a, const Shape& b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

/// Corner `index` of a star, clockwise from its top point.
Vec2 StarCorner(int index, Vec2 centre, float radius, int points = 5, float waist = 0.52f) {
    // Half a point per step: with five points, index 1 lies 36 degrees clockwise from the top.
    // Even indices are tips at the full radius, odd ones lie at `waist` times the radius.
    const float angle = kPi * index / points;
    return centre + Vec2(std::sin(angle), std::cos(angle)) * radius * (index % 2 ? waist : 1);
}

Shape Star(Vec2 centre, float radius, float rounding, int points = 5, float waist = 0.52f) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) corners.push_back(StarCorner(i, centre, radius, points, waist));
    return Polygon(corners, rounding);
}

/// Paints shapes over one another, with smooth edges.
class Sheet {
public:
    /// The gradient runs over the whole picture.
    void Paint(const Shape& shape, Color top, Color bottom) {
        // Row 0 is the top of the picture while y points up in a shape, hence the flip in the
        // sample position below.
        for (int y = 0; y < kSide; ++y) {
            const Color color = Lerp(top, bottom, static_cast<float>(y) / kSide);
            for (int x = 0; x < kSide;) {
                // Samples the middle of the texel and converts the result to texels. The first one
                // lies at about (-0.996, 0.996).
                const float distance = shape(Vec2(x + 0.5f, kSide - y - 0.5f) * kTexel - 1.0f) / kTexel;
                // At 10.7 texels from the edge the next 9 texels share one coverage, since the
                // last of them is still more than 2 away. The minimum of 1 keeps the loop moving
                // right at an edge.
                const int run = std::max(1, static_cast<int>(std::abs(distance)) - 1);  // no edge is nearer
                // Half covered on the edge itself, full from half a texel inside and none from
                // half a texel outside. The colour's own alpha scales it.
                const float cover = Clamp01(0.5f - distance) * color.a;
                // This loop advances x for the outer one too, and the limit stops a run at the end
                // of its row.
                for (const int end = std::min(x + run, kSide); x < end; ++x) {
                    Color& under = texels_[y * kSide + x];
                    // Alpha is already part of `cover`, so the blend aims at the opaque colour.
                    // Half coverage on a clear texel gives alpha 0.5, and an opaque texel stays
                    // opaque.
                    under = Lerp(under, color.WithAlpha(1), cover);
                }
            }
        }
    }
    void Paint(const Shape& shape, Color color) { Paint(shape, color, color); }
    // Fills the whole grown shape, not just a ring, so it has to be painted before the body.
    void Rim(const Shape& shape) { Paint(Grown(shape, kRim), kInk); }
    void Sparkle(Vec2 centre, float radius) { Paint(Star(centre, radius, 0.008f, 4, 0.26f), kWhite); }

    Image ToImage() const {
        Image image = Image::Filled(Vec2i(kSide), kInk);
        for (int i = 0; i < kSide * kSide; ++i) image.Set(i % kSide, i / kSide, texels_[i]);
        return image;
    }

private:
    static constexpr int kSide = 256;
    static constexpr float kTexel = 2.0f / kSide;
    /// Clear texels are ink too, so that no pale fringe appears when the picture is scaled.
    std::vector<Color> texels_ = std::vector(kSide * kSide, kInk.WithAlpha(0));
};

void PaintCoin(Sheet& sheet) {
    const Vec2 centre(0, 0.05f);
    const Shape edge = Disc({0, -0.06f}, 0.83f), face = Disc(centre, 0.83f), hollow = Disc(centre, 0.62f);
    // Both rims come before both fills. Painted after the edge, the rim of the face would reach
    // down to -0.865 and leave just 0.025 of the edge, which ends at -0.89.
    sheet.Rim(edge);
    sheet.Rim(face);
    sheet.Paint(edge, Color::Hex(0xC96F08));
    sheet.Paint(face, Color::Hex(0xFFF59A), Color::Hex(0xFFB318));
    sheet.Paint(hollow, Color::Hex(0xD9800A));
    // The same disc, 0.08 lower and cut to the hollow. A dark crescent remains at the top and
    // makes the middle look sunk.
    sheet.Paint(Both(hollow, Disc({0, -0.03f}, 0.62f)), Color::Hex(0xF5A312), Color::Hex(0xFFCF3D));
    const auto letter = [](float y) {
        const std::vector<Vec2> corners = {{-.25f, .36f}, {.36f, .36f},   {.33f, .2f},   {-.07f, -.18f}, {.28f, -.18f},
                                           {.25f, -.36f}, {-.36f, -.36f}, {-.33f, -.2f}, {.07f, .18f},   {-.28f, .18f}};
        return [shape = Polygon(corners, 0.02f), y](Vec2 p) { return shape(p - Vec2(0, y)); };
    };
    // The dark copy lies 0.06 below the light one and shows beneath it as thickness.
    sheet.Paint(letter(-0.02f), Color::Hex(0xC96F08));
    sheet.Paint(letter(0.04f), kWhite, Color::Hex(0xFFE45C));
    sheet.Sparkle({-0.53f, 0.56f}, 0.22f);
}

void PaintDiamond(Sheet& sheet) {
    const Vec2 tip(0, -0.82f);
    const Vec2 crown[] = {{-0.5f, 0.7f}, {0, 0.7f}, {0.5f, 0.7f}};
    const Vec2 girdle[] = {{-0.88f, 0.2f}, {-0.36f, 0.2f}, {0.36f, 0.2f}, {0.88f, 0.2f}};
    // Facets and outline share these points, so a moved corner moves in both.
    const Shape body = Polygon({tip, girdle[0], crown[0], crown[2], girdle[3]}, 0.015f);
    sheet.Rim(body);
    sheet.Paint(body, Palette::kCyan);
    const struct {
        std::vector<Vec2> corners;
        std::uint32_t rgb;
    } facets[] = {
        {{girdle[0], crown[0], girdle[1]}, 0x8FEBFF}, {{crown[0], crown[1], girdle[1]}, 0xE6FCFF},
        {{girdle[1], crown[1], girdle[2]}, 0xA9F1FF}, {{crown[1], crown[2], girdle[2]}, 0x6BE0FF},
        {{girdle[2], crown[2], girdle[3]}, 0x2FBDF7}, {{girdle[0], girdle[1], tip}, 0x27B4F2},
        {{girdle[1], girdle[2], tip}, 0x55DBFF},      {{girdle[2], girdle[3], tip}, 0x1583DB},
    };
    // Each facet grows by 0.006, about three quarters of a texel, so neighbours overlap a little
    // instead of showing a seam.
    for (const auto& [corners, rgb] : facets) sheet.Paint(Polygon(corners, 0.006f), Color::Hex(rgb));
    sheet.Sparkle({-0.42f, 0.42f}, 0.24f);
}

void PaintEnergy(Sheet& sheet) {
    const Shape bolt = Polygon(
        {{-.2f, .84f}, {.42f, .84f}, {.14f, .26f}, {.58f, .26f}, {-.3f, -.85f}, {-.08f, -.14f}, {-.54f, -.14f}}, 0.04f);
    sheet.Rim(bolt);
    sheet.Paint(bolt, Color::Hex(0xFFB81C), Color::Hex(0xF07F0A));
    // Adding {0.08, -0.06} to the sample moves the copy left and up, so a darker strip stays along
    // the right and lower edges. The lambda refers to the local `bolt`, so `lit` must not outlive
    // this function.
    const Shape lit = Both(bolt, [&](Vec2 p) { return bolt(p + Vec2(0.08f, -0.06f)); });
    sheet.Paint(lit, Color::Hex(0xFFFA8C), Color::Hex(0xFFD21F));
    sheet.Paint(Polygon({{-.14f, .76f}, {.02f, .76f}, {-.38f, .04f}}, 0.01f), kWhite.WithAlpha(0.85f));
}

void PaintStar(Sheet& sheet, Color top, Color bottom, Color shade, float shine) {
    const Vec2 centre(0, -0.07f);
    constexpr float kRadius = 0.84f;
    const Shape star = Star(centre, kRadius, 0.09f);
    sheet.Rim(star);
    sheet.Paint(star, top, bottom);
    // Visits the five tips. Each triangle runs from the centre to a tip and the next waist corner,
    // which shades the clockwise half of that point. The radius of 1.3 overshoots the star, and
    // Both trims it.
    for (int point = 0; point < 10; point += 2) {
        const Shape side = Polygon({centre, StarCorner(point, centre, 1.3f), StarCorner(point + 1, centre, 1.3f)});
        sheet.Paint(Both(star, side), shade);
    }
    // A band 0.05 wide just inside the edge, bright at the top and fading to nothing at the
    // bottom.
    sheet.Paint(Without(star, Grown(star, -0.05f)), kWhite.WithAlpha(shine), kWhite.WithAlpha(0));
}

void PaintVideo(Sheet& sheet) {
    const Shape screen = RoundedBox({0, 0}, {0.88f, 0.66f}, 0.2f);
    sheet.Rim(screen);
    sheet.Paint(screen, kWhite, Color::Hex(0xC9D3F2));
    for (const float x : {-0.68f, 0.68f}) {
        for (const float y : {-0.38f, 0.0f, 0.38f})
            sheet.Paint(RoundedBox({x, y}, Vec2(0.09f), 0.03f), Palette::kSlate);
    }
    sheet.Paint(Polygon({{-0.2f, 0.3f}, {0.3f, 0}, {-0.2f, -0.3f}}, 0.07f), Color::Hex(0xFF6A4D), Color::Hex(0xD92B3A));
}

void PaintLock(Sheet& sheet) {
    const Shape bow = RoundedBox({0, 0.2f}, {0.48f, 0.68f}, 0.48f);
    // Taking away a copy shrunk by 0.2 leaves a band of that width. Its lower end, at -0.48,
    // disappears behind the body, whose top is at 0.16, so the body must be painted later.
    const Shape shackle = Without(bow, Grown(bow, -0.2f));
    const Shape body = RoundedBox({0, -0.36f}, {0.68f, 0.52f}, 0.18f);
    sheet.Rim(shackle);
    sheet.Paint(shackle, kWhite, Color::Hex(0x5F6E9C));
    sheet.Rim(body);
    sheet.Paint(body, Color::Hex(0xD9800A));
    // Shares its top with the body but ends at -0.76 instead of -0.88, leaving a darker strip as
    // the lower edge.
    sheet.Paint(RoundedBox({0, -0.3f}, {0.68f, 0.46f}, 0.18f), Color::Hex(0xFFFFA8), Color::Hex(0xFFAC14));
    sheet.Paint(Disc({0, -0.22f}, 0.14f), kInk);
    sheet.Paint(RoundedBox({0, -0.4f}, {0.065f, 0.18f}, 0.06f), kInk);
}

Image Painted(Emblem emblem) {
    Sheet sheet;
    switch (emblem) {
        case Emblem::None: break;
        case Emblem::Coin: PaintCoin(sheet); break;
        case Emblem::Diamond: PaintDiamond(sheet); break;
        case Emblem::Energy: PaintEnergy(sheet); break;
        case Emblem::Star:
            PaintStar(sheet, Color::Hex(0xFFF685), Color::Hex(0xFFB318), Color::Hex(0xF08000, 0.33f), 0.9f);
            break;
        case Emblem::EmptyStar:
            PaintStar(sheet, Color::Hex(0x4A5A8C), Color::Hex(0x2E3A63), kInk.WithAlpha(0.2f), 0.15f);
            break;
        case Emblem::Video: PaintVideo(sheet); break;
        case Emblem::Lock: PaintLock(sheet); break;
    }
    return sheet.ToImage();
}

}  // namespace

TextureRef EmblemTexture(Emblem emblem) {
    // Sized by Lock as the last enumerator; an emblem added after it has to be named here instead.
    static std::array<TextureRef, static_cast<int>(Emblem::Lock) + 1> textures;
    TextureRef& texture = textures[static_cast<int>(emblem)];
    // The first request fills the slot and later ones get the same texture. The slot for None
    // stays null.
    if (!texture && emblem != Emblem::None) texture = Texture::Deferred([emblem] { return Painted(emblem); });
    return texture;
}
