#pragma once

#include "platform/render/MeshBuilder.h"

/// What bikes and riders are made of. Each letter is the finish's name in a `Section`'s pattern.
namespace Finish {

inline constexpr Paint kPrimary = Paint::Slot(0).Glossy();        ///< p, and d for a darker shade
inline constexpr Paint kSecondary = Paint::Slot(1).Glossy();      ///< s
inline constexpr Paint kNeon = Paint::Slot(1).Glowing();          ///< n
inline constexpr Paint kDark = Paint(0x2A2D36).Glossy(0.3f);      ///< k
inline constexpr Paint kIvory = Paint(0xF7F5EE).Glossy(0.4f);     ///< w
inline constexpr Paint kChrome = Paint(0xD5DCE8).Glossy(1);       ///< c
inline constexpr Paint kGold = Paint(0xF2B632).Glossy(0.9f);      ///< y
inline constexpr Paint kGlass = Paint(0x24466E).Glossy(1);        ///< g
inline constexpr Paint kLeather = Paint(0x7A4526).Glossy(0.25f);  ///< b
inline constexpr Paint kFlesh = Paint(0xF2B48C).Glowing(0.2f);    ///< f
inline constexpr Paint kAlloy = Paint(0xA3ABB9).Glossy(0.7f);
inline constexpr Paint kIron = Paint(0x555C6A).Glossy(0.5f);
inline constexpr Paint kRubber = Paint(0x30323A).Glossy(0.1f);

}  // namespace Finish

/// One cut through a hull that is the same on both sides of z = 0.
struct Section {
    float at;         ///< along the hull's axis
    float low, high;  ///< y for a hull along x; x for one along y
    float halfWidth;
    /// A finish for each strip from here to the next section, counted round from the high side to the low one.
    /// The last letter serves for the rest, and an empty pattern repeats the one before.
    std::string_view pattern = "";
};

struct HullStyle {
    Axis axis = Axis::X;
    int sides = 12;  ///< a pattern has up to half as many letters, and one more
    float squareness = 0.35f;
    float gloss = 1;  ///< the most that any of its finishes may have: cloth is duller than paintwork
};

/// A smooth body with its stripes and panels painted on: a tank, a mudguard, a helmet, a sleeve.
void Hull(MeshBuilder& m, const std::vector<Section>& sections, const HullStyle& style = {});

/// A five-pointed star and a lightning bolt, for decals.
MeshBuilder::Outline StarOutline(Vec2 centre, float radius);
MeshBuilder::Outline BoltOutline(Vec2 centre, float height);
