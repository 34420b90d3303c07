/*
 * Loads fonts through FreeType and supplies glyph measures, kerning and outlines in units of one
 * em. `Find` chooses a typeface, measures a character on first request and caches the result.
 * `Kerning` and `ContourOf` take such a glyph and go back to its face by the stored typeface and
 * index. Typefaces open only when first needed, and library and cache are shared by all callers.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>

#include <unordered_map>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/Engine.h"

namespace {

enum Typeface { kUpright, kItalic, kIcons, kTypefaceCount };

constexpr const char* kFiles[kTypefaceCount] = {"Lato-Black.ttf", "Lato-BlackItalic.ttf",
                                                "materialdesignicons-webfont.ttf"};

class Typefaces {
public:
    Typefaces() {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("cannot start the font library");
    }
    // Closing the library also frees the faces opened from it.
    ~Typefaces() { FT_Done_FreeType(library_); }

    FT_Face Face(int typeface) {
        if (!faces_[typeface]) {
            const std::string path = Engine::AssetPath(std::string("fonts/") + kFiles[typeface]);
            if (FT_New_Face(library_, path.c_str(), 0, &faces_[typeface])) {
                throw std::runtime_error("cannot read the font " + path);
            }
        }
        return faces_[typeface];
    }

    // References into an `unordered_map` survive its growth, so the glyphs that `Find` returns
    // stay valid.
    std::unordered_map<char32_t, Glyph> glyphs[kTypefaceCount];

private:
    FT_Library library_ = nullptr;
    FT_Face faces_[kTypefaceCount] = {};
};

Typefaces& Loaded() {
    static Typefaces typefaces;
    return typefaces;
}

Glyph Measure(int typeface, char32_t character) {
    const FT_Face face = Loaded().Face(typeface);
    // FreeType gives index 0 for a character the font lacks, which is its missing-glyph shape.
    Glyph glyph{.typeface = typeface, .index = FT_Get_Char_Index(face, character)};
    // Without scaling, measures arrive in whole font units. On failure the glyph keeps its default
    // measures.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) return glyph;
    FT_BBox box;
    // The control box encloses the curves' control points too, so it is quick to get and no
    // smaller than the outline.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const float em = face->units_per_EM;
    glyph.advance = face->glyph->metrics.horiAdvance / em;
    glyph.bounds = {box.xMin / em, box.yMin / em, (box.xMax - box.xMin) / em, (box.yMax - box.yMin) / em};
    if (typeface == kIcons) {  // centred, as the font's own bearings are not to be trusted
        glyph.advance = 1;
        // A width of 0.8 leaves 0.1 on either side of the one-em advance.
        glyph.bounds.x = (1 - glyph.bounds.width) / 2;
    }
    return glyph;
}

/// Collects the strokes of an outline.
struct Tracer {
    Contour contour;
    float em = 1;
    Vec2 shift{0};

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) / em + shift; }

    // FreeType calls these functions with the tracer as `user`; a result other than 0 would stop
    // the walk.
    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.contour.MoveTo(self.Point(to));
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.contour.LineTo(self.Point(to));
        return 0;
    }
    static int Curve(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.contour.CurveTo(self.Point(control), self.Point(to));
        return 0;
    }
    /// TrueType outlines have no cubic curves.
    static int Cubic(const FT_Vector*, const FT_Vector*, const FT_Vector* to, void* user) { return Line(to, user); }
};

}  // namespace

namespace Font {

bool IsIcon(char32_t character) {
    // This range is part of Unicode's private use area, so it doesn't clash with ordinary text.
    return character >= 0xF000 && character <= 0xF8FF;
}

const Glyph& Find(char32_t character, bool italic) {
    const int typeface = IsIcon(character) ? kIcons : italic ? kItalic : kUpright;
    auto& known = Loaded().glyphs[typeface];
    const auto found = known.find(character);
    // The measuring runs before the map entry is made, so if a font can't be read, the exception
    // leaves no blank glyph behind.
    return found != known.end() ? found->second : known[character] = Measure(typeface, character);
}

float Kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices have meaning only within their own face, so a pair from two faces gets no
    // kerning.
    if (left.typeface != right.typeface) return 0;
    const FT_Face face = Loaded().Face(left.typeface);
    // Starting at zero makes a failed lookup count as no kerning.
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

Contour ContourOf(const Glyph& glyph) {
    const FT_Face face = Loaded().Face(glyph.typeface);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    Tracer tracer{.em = static_cast<float>(face->units_per_EM)};
    // Moves the outline to where `Measure` put the bounds. An icon whose box starts at 0.3 but is
    // centred at 0.1 shifts by −0.2; for text glyphs the shift is 0.
    tracer.shift.x = glyph.bounds.x - box.xMin / tracer.em;
    const FT_Outline_Funcs strokes{Tracer::Move, Tracer::Line, Tracer::Curve, Tracer::Cubic};
    // FreeType closes each loop with a final line where needed, as the winding count requires.
    FT_Outline_Decompose(&face->glyph->outline, &strokes, &tracer);
    return tracer.contour;
}

}  // namespace Font
