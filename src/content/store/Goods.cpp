/*
 * Draws the goods on sale from badges, boxes and labels, and makes the cards that frame them. A
 * pile or sign is laid out in fixed units on a stage, and the stage is then scaled as a whole.
 * Parts added later lie over earlier ones, so the order of the calls is the layering. The sale
 * card leaves touches to a separate button, whose reach can be spread over it.
 */
#include "content/store/Goods.h"

using namespace Palette;

namespace {

constexpr Color kWood = Color::Hex(0xA8622D);

/// Rows that grow by one piece each, from the top down.
struct Pyramid {
    int topRow, rows;
    float piece;  ///< canvas units across
    float lift = 0;
};
/// By `Bulk`.
constexpr Pyramid kPyramids[] = {{1, 1, 170}, {1, 2, 132}, {1, 3, 112}, {1, 4, 96}, {2, 3, 84, 52}};

Ui AddStage(Ui ui, std::string name, Vec2 at, float scale) {
    const Ui stage = ui.Group({.name = std::move(name), .at = at, .size = Vec2(300)});
    stage->SetLocalScale(Vec3(scale));
    return stage;
}

void AddPyramid(Ui stage, Emblem emblem, const Pyramid& shape) {
    // Steps smaller than a piece make neighbours overlap. Four rows of 96 come to about 286
    // across, which still fits the stage of 300.
    const Vec2 pitch = shape.piece * Vec2(0.66f, 0.48f);
    for (int row = 0; row < shape.rows; ++row) {
        // A Stack of {1, 3} has rows of 1, 2 and 3 pieces, and a Chest of {2, 3} has rows of 2, 3
        // and 4.
        const int count = shape.topRow + row;
        for (int i = 0; i < count; ++i) {
            // Counts in steps from the middle of the pyramid. With three rows the top one is at y
            // = 1 and the bottom one at -1, where three pieces take x = -1, 0 and 1.
            const Vec2 slot(i - (count - 1) / 2.0f, (shape.rows - 1) / 2.0f - row);
            // Stays within -1 and 1, so a piece shifts by at most 5 units and tilts by at most 18
            // degrees.
            const float wobble = std::sin(7.3f * i + 2.9f * row + 0.6f);  // uneven, but the same every time
            const Vec2 at = slot * pitch + Vec2(0, shape.lift + 5 * wobble);
            stage.Badge({.emblem = emblem, .at = at, .size = shape.piece}).Object().SetLocalEuler({0, 0, 18 * wobble});
        }
    }
}

void AddChestPart(Ui stage, Color color, Vec2 at, Vec2 size, float radius) {
    const BoxStyle style{.top = Lighter(color, 0.12f),
                         .bottom = Darker(color, 0.25f),
                         .radius = radius,
                         .outline = 5,
                         .outlineColor = kInk};
    stage.Box({.name = "Chest", .style = style, .at = at, .size = size});
}

void AddChestLid(Ui stage) {
    AddChestPart(stage, kGold, {0, 56}, {264, 170}, 48);
    // The dark inside is 36 narrower than the gold shell, which leaves a rim of 18 on either side.
    AddChestPart(stage, Darker(kWood, 0.45f), {0, 48}, {228, 150}, 34);
}

void AddChestFront(Ui stage) {
    // The planks are 52 high but 46 apart, so they overlap by 6 and no gap shows between them.
    for (const float y : {-104.0f, -58.0f}) AddChestPart(stage, kWood, {0, y}, {256, 52}, 10);
    for (const float x : {-108.0f, 108.0f}) AddChestPart(stage, kGold, {x, -78}, {46, 110}, 12);
    AddChestPart(stage, kGold, {0, -22}, {280, 38}, 12);
    AddChestPart(stage, kGold, {0, -48}, {66, 76}, 22);
    stage.Box({.name = "Keyhole", .color = kInk, .style = {.radius = 8}, .at = {0, -48}, .size = {15, 30}});
}

}  // namespace

Emblem EmblemOf(CURRENCY currency) {
    // Whatever is neither money nor diamonds counts as energy, here and in ColorOf.
    return currency == CURRENCY::Money     ? Emblem::Coin
           : currency == CURRENCY::Diamond ? Emblem::Diamond
                                           : Emblem::Energy;
}

Color ColorOf(CURRENCY currency) {
    return currency == CURRENCY::Money ? kGold : currency == CURRENCY::Diamond ? kCyan : kYellow;
}

Ui AddPile(Ui ui, CURRENCY currency, Bulk bulk, Vec2 at, float scale) {
    const Ui stage = AddStage(ui, "Pile", at, scale);
    stage.Glow({.color = Lighter(ColorOf(currency), 0.3f), .size = 300});
    // The lid goes behind the pieces and the front before them, so the pile seems to lie inside.
    // The chest's lift of 52 puts its lowest row at about y = 12, partly hidden by the front's top
    // bar.
    if (bulk == Bulk::Chest) AddChestLid(stage);
    // The table is indexed by the enum's value, so a new Bulk needs an entry at the same position.
    AddPyramid(stage, EmblemOf(currency), kPyramids[static_cast<int>(bulk)]);
    if (bulk == Bulk::Chest) AddChestFront(stage);
    return stage;
}

Ui AddNoAdsSign(Ui ui, Vec2 at, float scale) {
    const Ui stage = AddStage(ui, "NoAds", at, scale);
    const auto addDisc = [&](Color color, float size) {
        const BoxStyle style{.top = color, .bottom = Darker(color, 0.16f), .radius = BoxStyle::kRound};
        stage.Box({.name = "Disc", .style = style, .size = Vec2(size)});
    };
    // Each disc covers the middle of the last, which leaves an ink outline of 7 and a red ring of
    // 29. The slash is longer than the white disc is wide, so its ends run into the ring.
    addDisc(kInk, 262);
    addDisc(kRed, 248);
    addDisc(kWhite, 190);
    stage.Box({.name = "Slash", .color = kRed, .size = {214, 28}}).Object().SetLocalEuler({0, 0, -45});
    stage.Label({.text = "ADS", .fontSize = 84, .at = {-3, 2}});
    return stage;
}

CardParts AddSaleCard(Ui ui, CardDef def, Vec2 pictureAt) {
    def.isButton = false;
    const CardParts card = ui.Card(def);
    // Squaring keeps a full channel at 1 but takes 0.5 down to 0.25, so the strongest channel
    // dominates more.
    const Color deep = def.color * def.color;  // richer, where mixing in ink would turn warm colours muddy
    card.frame.style.bottom = deep.Shade(0.7f);
    card.picture.style.top = deep.Shade(0.8f);
    card.picture.style.bottom = Lighter(def.color, 0.15f);
    const Ui rays = card.window.Group({.name = "Rays", .anchor = Anchor::Fill, .size = {-10, -10}});
    // The rays are 1.3 times as wide as the card and would spill out of the window without the
    // clip.
    rays->Add<UiClip>();
    rays.SunBurst({.color = Lighter(def.color, 0.7f).WithAlpha(0.7f), .at = pictureAt, .size = def.size.x * 1.3f});
    return card;
}

void SpreadButtonOver(Ui button, Ui area) {
    const Vec2 offset(area->Position() - button->Position());
    // The box is invisible but takes touches, and as a child of the button it passes them to it.
    // Offset and size are measured once, so both must already be laid out.
    button.Box({.name = "Reach", .color = kClear, .at = offset, .size = area.Rectangle().Size()}).receivesPointer =
        true;
}
