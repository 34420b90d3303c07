/*
 * Draws text as thick pen strokes. A character is looked up as runs of grid points, its strokes
 * are widened into four-cornered pieces, and these go to the builder as flat quads or thin slabs.
 * Text places the letters side by side about the centre and scales the grid to the wanted height,
 * using the same spacing as TextWidth, so the two must change together.
 */
#include <cctype>
#include <map>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Polygons.h"

namespace {

// Letters are pen strokes on a grid 4 wide and 6 high. A stroke is a run of digit pairs (x, y); spaces lift the pen.
constexpr float kPen = 1.35f;
// Ink is up to 4 + 1.35 = 5.35 wide, which leaves a gap of 0.75 between full-width letters.
constexpr float kAdvance = 6.1f;
constexpr float kCapHeight = 6 + kPen;

// A stroke needs at least two points, so a dot is one point written twice, as in "2020". Ending on
// the starting point makes a closed loop, as in 'O'. Keys must be capitals, because the lookup
// converts to upper case.
const std::map<char, std::string_view> kGlyphs{
    {'A', "000416364440 0242"},
    {'B', "00063645443342413000 0333"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "4616050110404323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "464130100102"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006 062346 4640"},
    {'N', "0006 0541 4046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0603204346"},
    {'W', "0600 002340 4046"},
    {'X', "06054140 46450100"},
    {'Y', "0605234546 2320"},
    {'Z', "064645010040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "063645443342413000 1333"},
    {'4', "060242 3530"},
    {'5', "4606043443413000"},
    {'6', "36160501103041423303"},
    {'7', "0646451110"},
    {'8', "130405163645443313 1302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'.', "2020"},
    {':', "2121 2424"},
    {'!', "2622 2020"},
    {'?', "05163645442322 2020"},
    {'/', "1036"},
    {'\'', "2625"},
    {'>', "153311"},
    {'<', "351331"},
    {'$', "45150413334231 0131 2026"},
};

using Stroke = std::vector<Vec2>;

std::vector<Stroke> StrokesOf(char letter) {
    // The cast matters because toupper is undefined for negative values other than EOF. A
    // character without a glyph, such as a space, draws nothing but still takes up its advance.
    const auto glyph = kGlyphs.find(std::toupper(static_cast<unsigned char>(letter)));
    if (glyph == kGlyphs.end()) return {};
    std::vector<Stroke> strokes(1);
    const std::string_view code = glyph->second;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == ' ') {
            strokes.emplace_back();
        } else {
            strokes.back().emplace_back(code[i] - '0', code[i + 1] - '0');
            ++i;
        }
    }
    return strokes;
}

/// Lengthens both ends by half the pen, so that they are square and a dot has a size.
Stroke WithSquareEnds(Stroke stroke) {
    // A dot has no direction, so it is given one: (2, 0) twice becomes a line from (2, −0.675) to
    // (2, 0.675), as long as the pen is wide.
    const auto beyond = [](Vec2 end, Vec2 inner, Vec2 forDot) {
        return end + (end == inner ? forDot : glm::normalize(end - inner)) * (kPen / 2);
    };
    const Vec2 first = beyond(stroke.front(), stroke[1], {0, -1});
    stroke.back() = beyond(stroke.back(), stroke[stroke.size() - 2], {0, 1});
    stroke.front() = first;
    return stroke;
}

/// One four-cornered outline for each straight of the stroke.
std::vector<MeshBuilder::Outline> Ink(const Stroke& drawn) {
    const bool closed = drawn.size() > 2 && drawn.front() == drawn.back();
    const Stroke stroke = closed ? drawn : WithSquareEnds(drawn);
    const std::size_t last = stroke.size() - 1;
    const auto sideways = [&](std::size_t i) {
        // In a closed stroke the first and last points are the same, so the neighbour across the
        // join is one further in. Without that step the loop would have no mitre where it closes.
        const Vec2 before = stroke[i > 0 ? i - 1 : closed ? last - 1 : i];
        const Vec2 after = stroke[i < last ? i + 1 : closed ? 1 : i];
        return Polygons::Mitre(before, stroke[i], after) * (kPen / 2);
    };
    std::vector<MeshBuilder::Outline> straights;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 a = stroke[i], b = stroke[i + 1];
        // Neighbouring pieces use the same offset at their common point, so their edges meet
        // exactly. The corners run counter-clockwise on the grid, which gives the flat quad a +z
        // front before placement.
        straights.push_back({a - sideways(i), b - sideways(i + 1), b + sideways(i + 1), a + sideways(i)});
    }
    return straights;
}

void AddLetter(MeshBuilder& builder, char letter, float depth) {
    for (const Stroke& stroke : StrokesOf(letter)) {
        for (const MeshBuilder::Outline& ink : Ink(stroke)) {
            if (depth > 0) {
                builder.Extrude(ink, Axis::Z, -depth / 2, depth / 2);
            } else {
                builder.Quad({ink[0], 0}, {ink[1], 0}, {ink[2], 0}, {ink[3], 0});
            }
        }
    }
}

}  // namespace

float MeshBuilder::TextWidth(std::string_view text, float height) {
    // The check for empty text comes first because size() − 1 is unsigned and would wrap round.
    // Three letters at height 7.35 measure 2 × 6.1 + 5.35 = 17.55.
    return text.empty() ? 0 : ((text.size() - 1) * kAdvance + 4 + kPen) * height / kCapHeight;
}

MeshBuilder& MeshBuilder::Text(std::string_view text, Vec3 centre, float height, float depth) {
    // Strokes reach half a pen below 0 and above 6, so the height is divided by 7.35, not 6. Depth
    // keeps a scale of 1 and doesn't grow with the letters.
    const float unit = height / kCapHeight;
    // Seen from +z, the reader's right is −x.
    return At({.position = centre, .scale = {-unit, unit, 1}}, [&] {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const float middle = (i - (text.size() - 1) / 2.0f) * kAdvance;
            // Grid point (2, 3) is the middle of a letter, and this shift brings it to the origin.
            // Three letters have their middles at −6.1, 0 and 6.1.
            At({{middle - 2, -3, 0}}, [&] { AddLetter(*this, text[i], depth); });
        }
    });
}
