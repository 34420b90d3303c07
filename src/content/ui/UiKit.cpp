// The kit's containers and the pieces that are only looked at.
#include "content/ui/UiKit.h"

#include <fmt/core.h>

#include "content/ui/Ornaments.h"

using namespace Palette;

namespace {

/// Lets the sides of a rectangle that have no length, and do not stretch, grow with its content away from its anchor.
void GrowWithContent(Ui ui, Anchor anchor, Vec2 at, Vec2 size) {
    // A side grows only if its size is 0 and its two anchors coincide. Where the anchors differ, a
    // size of 0 means "as long as the parent", so that side is left alone.
    RectDef def = RectDef::At(anchor, at, size);
    const auto grows = [&](int axis) { return size[axis] == 0 && def.anchorMin[axis] == def.anchorMax[axis]; };
    for (const int axis : {0, 1}) {
        // The pivot is the point that stays put while the side grows: an anchor at 0 lets it grow
        // towards the far end, one at 0.5 lets it grow equally both ways. The side has no length
        // yet, so moving the pivot does not shift it.
        if (grows(axis)) def.pivot[axis] = def.anchorMin[axis];
    }
    UiRect::Place(ui.Object(), def);
    // The fitter drives only the growing sides; a side with a given size keeps it.
    if (grows(0) || grows(1)) ui->Add<ContentFitter>(grows(0), grows(1));
}

Ui Stack(Ui parent, UiAxis axis, const StackDef& def) {
    // The layer's covering rectangle is only a start, replaced at once by the place that the
    // definition asks for.
    const Ui stack = parent.Layer(def.name);
    GrowWithContent(stack, def.anchor, def.at, def.size);
    stack->Add<LayoutGroup>(
        LayoutDef{.axis = axis, .spacing = def.spacing, .align = def.align, .wrapAfter = def.wrapAfter});
    return stack;
}

BoxStyle StyleOf(PlateLook look) {
    switch (look) {
        // The tile's style is the return after the switch, which also gives every path a result.
        case PlateLook::Tile: break;
        case PlateLook::Well:
            // The shadow is pale here, so that it reads as light on the lower lip of a hollow.
            return {
                .top = kInk, .bottom = Darker(kNavy, 0.5f), .radius = 24, .shadow = {kWhite.WithAlpha(0.14f), {0, -3}}};
        case PlateLook::Glass:
            return {.top = kNavy.WithAlpha(0.72f),
                    .bottom = kInk.WithAlpha(0.8f),
                    .radius = 24,
                    .outline = 3,
                    .outlineColor = kMist.WithAlpha(0.45f)};
    }
    return {.top = Lighter(kSlate, 0.05f),
            .bottom = Darker(kSlate, 0.15f),
            .radius = 24,
            .shadow = {kInk.WithAlpha(0.7f), {0, -5}}};
}

/// A tab that is hidden behind the pill until it is moved down by 60. Returns its label.
UiText& AddRefillTab(Ui pill) {
    // The slot is as large as the pill and lies right below it, and clips what leaves it. The tab
    // is 76 high with its middle 50 above the slot's top edge, so its lower edge is 12 clear of
    // the slot and nothing shows. Moved down by 60, it reaches 48 into the slot, which is room for
    // the 36 high note. Change these numbers together.
    const Vec2 size = pill.Rectangle().Size();
    const Ui slot = pill.Group({.name = "Slot", .at = {0, -size.y}, .size = size});
    slot->Add<UiClip>();
    const Ui tab = slot.Plate({.name = "Tab", .look = PlateLook::Glass, .at = {0, size.y / 2 + 50}, .size = {190, 76}});
    tab.Label({.name = "Gain", .text = "+1", .fontSize = 28, .color = kYellow, .at = {-54, -12}});
    return tab.Label({.name = "Note", .fontSize = 30, .at = {24, -12}, .size = {110, 36}});
}

/// Wide enough for any screen, wherever the piece is put and however it is scaled on its way in.
const Vec2 kBeyondScreen(12000);

}  // namespace

TextStyle StyleOf(TextLook look, float fontSize) {
    // Indexed by the value of `TextLook`, so the order must match the enum's.
    constexpr float kSizes[] = {140, 72, 48, 36, 28};
    const float size = fontSize > 0 ? fontSize : kSizes[static_cast<int>(look)];
    // Outline and shadow scale with the letters: at 48 the outline is 3.6 wide and the shadow
    // falls 3.36.
    TextStyle style{.size = size, .outline = size * 0.075f, .outlineColor = kInk, .shadow = {kInk, {0, -size * 0.07f}}};
    if (look == TextLook::Hero) {
        style.top = Color::Hex(0xFFF9B0);
        style.bottom = Color::Hex(0xFFAA1C);
    } else if (look == TextLook::Body || look == TextLook::Caption) {
        // Running text is upright, with a thinner outline and no shadow. Body asks for wrapping
        // and Caption does not; `Label` withdraws the wish when there is no width to wrap at.
        style.italic = false;
        style.wrap = look == TextLook::Body;
        style.lineSpacing = 1.3f;
        style.outline = size * 0.06f;
        style.shadow = {};
    }
    return style;
}

BoxStyle RimStyle(Color color, float width, float radius) {
    return {.top = kClear, .bottom = kClear, .radius = radius, .outline = width, .outlineColor = color};
}

std::string Colored(const std::string& text, Color color) {
    // Clamping keeps each channel to two hex digits: 0.5 gives 127.5, rounded to 128 and written
    // as 80, and anything above 1 gives FF. The colour's alpha is not written.
    const auto byte = [](float value) { return std::lround(Clamp01(value) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

// Works on this object, not on a new child, and hands the same object back so that calls can be
// chained.
Ui Ui::Place(Anchor anchor, Vec2 at, Vec2 size) const {
    return UiRect::Place(Object(), RectDef::At(anchor, at, size)).Object();
}

// Boxes, layers and stacks all start here. The child has its rectangle before it is returned, so
// the caller can measure it at once.
Ui Ui::Group(const GroupDef& def) const {
    return Ui(Object().AddChild(def.name)).Place(def.anchor, def.at, def.size);
}

Ui Ui::Layer(std::string name) const {
    return Group({.name = std::move(name), .anchor = Anchor::Fill});
}

Ui Ui::Panel(const PanelDef& def) const {
    const BoxStyle style{.top = Lerp(kNavy, kSlate, 0.55f),
                         .bottom = kNavy,
                         .radius = 44,
                         .outline = 6,
                         .outlineColor = kInk,
                         .shadow = {kBlack.WithAlpha(0.5f), {0, -14}, 44}};
    UiImage& body = Box({def.name, kWhite, style, def.anchor, def.at, def.size});
    body.receivesPointer = true;
    const Ui panel = body.Object();
    // The rim lies 5 inside each edge, and its radius of 39 is the body's 44 less those 5, which
    // keeps the corners concentric.
    panel.Box(
        {.name = "Rim", .style = RimStyle(Color::Hex(0x4D64A8), 5, 39), .anchor = Anchor::Fill, .size = {-10, -10}});
    if (!def.title.empty()) {
        // The ribbon leaves 80 free on each side and stops at 720: a panel 800 wide gets 640, one
        // 900 wide gets 720. Of its 116 height, 52 stand above the panel's edge and 64 cover the
        // panel.
        const float width = std::min(panel.Rectangle().Width() - 160, 720.0f);
        panel.Ribbon({.text = def.title, .color = def.titleColor, .at = {0, 52}, .size = {width, 116}});
    }
    return panel;
}

Ui Ui::Plate(const PlateDef& def) const {
    return Box({def.name, kWhite, StyleOf(def.look), def.anchor, def.at, def.size}).Object();
}

Ui Ui::Row(const StackDef& def) const {
    return Stack(*this, UiAxis::Horizontal, def);
}

Ui Ui::Column(const StackDef& def) const {
    return Stack(*this, UiAxis::Vertical, def);
}

ScrollListParts Ui::ScrollList(const ScrollListDef& def) const {
    // The ground is invisible but takes the pointer, so that a touch between two items still lands
    // on the list.
    UiImage& ground = Box({def.name, kClear, {}, def.anchor, def.at, def.size});
    ground.receivesPointer = true;
    const Ui list = ground.Object();
    list->Add<UiClip>();

    // The row has no width of its own and grows with its items. Its padding is set afterwards
    // because `StackDef` has no field for it.
    const Ui content = list.Row({.name = "Content", .spacing = def.spacing, .anchor = Anchor::LeftEdge});
    content->Get<LayoutGroup>()->def.padding.x = def.padding;
    ScrollView& view = list->Add<ScrollView>();
    view.content = content.Rectangle();
    return {view, content};
}

UiText& Ui::Label(const LabelDef& def) const {
    const Ui label = Layer(def.name);
    // The style is settled first, because a label without a height takes its one line from the
    // final font size.
    TextStyle style = StyleOf(def.look, def.fontSize);
    style.align = def.align;
    // A given colour replaces the look's gradient, such as Hero's gold; white at both ends leaves
    // the tint to `text.color`.
    if (def.color) style.top = style.bottom = kWhite;
    // Looked up only to learn which sides the anchor stretches, as a stretched side has a length
    // even when its size is 0.
    const RectDef place = RectDef::At(def.anchor);
    const bool hasWidth = def.size.x != 0 || place.anchorMin.x != place.anchorMax.x;
    const bool hasHeight = def.size.y != 0 || place.anchorMin.y != place.anchorMax.y;
    // Without a width there is nothing to wrap at, so the text stays on one line and the label
    // widens.
    style.wrap &= hasWidth;
    UiText& text = label->Add<UiText>(def.text, style);
    text.color = def.color.value_or(def.look == TextLook::Caption ? kMist : kWhite);
    // True keeps the height as given, where 0 on an unstretched side grows with the lines; false
    // fixes it at one line. A Body label of 400 × 0 wraps and grows in height, while a Heading
    // without a size is 48 high and as wide as its text.
    const bool growsDown = hasHeight || style.wrap || def.text.find('\n') != std::string::npos;
    GrowWithContent(label, def.anchor, def.at, {def.size.x, growsDown ? def.size.y : style.size});
    return text;
}

UiText& Ui::Ribbon(const RibbonDef& def) const {
    const Ui ribbon = Group({def.name, def.anchor, def.at, def.size});
    // Measured after placing, because with a stretching anchor `def.size` is only a difference
    // from the parent's size.
    const float height = ribbon.Rectangle().Height();
    // The tails are made before the band and so lie behind it. At a height of 116 they reach about
    // 35 past each end and sit 11.6 lower, so only their ends show.
    BoxStyle band = Enamel(Darker(def.color, 0.35f), 12, kSlant);
    ribbon.Box({.name = "Tails",
                .style = band,
                .anchor = Anchor::Fill,
                .at = {0, -height * 0.1f},
                .size = {height * 0.6f, -height * 0.36f}});
    band = Enamel(def.color, 20, kSlant);
    band.shadow = {kInk.WithAlpha(0.55f), {0, -8}, 6};
    const Ui face = ribbon.Box({.name = "Band", .style = band, .anchor = Anchor::Fill}).Object();
    AddGloss(face, 20, kSlant, 9);
    return ribbon.Label(
        {.text = def.text, .fontSize = height * 0.56f, .anchor = Anchor::Fill, .at = {0, 3}, .size = {-70, -16}});
}

UiText& Ui::Tag(const TagDef& def) const {
    BoxStyle style = Enamel(def.color, 12, kSlant);
    // Replaces the outline that `Enamel` chose, before the box takes its copy of the style.
    style.outline = 4;
    const Ui tag = Box({def.name, kWhite, style, def.anchor, def.at, def.size}).Object();
    // Measured from the placed tag: 52 high gives a font of about 30, inside margins of 14 at the
    // sides and 4 above and below.
    return tag.Label({.text = def.text,
                      .fontSize = tag.Rectangle().Height() * 0.58f,
                      .anchor = Anchor::Fill,
                      .at = {0, 1},
                      .size = {-28, -8}});
}

UiText& Ui::Amount(const AmountDef& def) const {
    // Neither the row nor the label has a size, so the whole widens with the number. At a font of
    // 48 the emblem is 62.4 across and the gap 9.6.
    const Ui row = Row({.name = def.name, .spacing = def.fontSize * 0.2f, .anchor = def.anchor, .at = def.at});
    row.Badge({.emblem = def.emblem, .size = def.fontSize * 1.3f});
    return row.Label({.text = def.text, .fontSize = def.fontSize});
}

PillParts Ui::Pill(const PillDef& def) const {
    const Ui pill = Group({def.name, def.anchor, def.at, def.size});
    // Taken from the definition, so `def.size.y` must be the true height and not a margin on a
    // stretched side.
    const float height = def.size.y;
    const bool isEnergy = def.emblem == Emblem::Energy;
    // The order of the calls from here on fixes the child indices that the header promises: plate,
    // amount, emblem, or for energy slot, plate, amount, glow, emblem. A new piece must come after
    // the emblem.
    const Ref<UiText> note = isEnergy ? &AddRefillTab(pill) : nullptr;
    BoxStyle glass = StyleOf(PlateLook::Glass);
    glass.radius = BoxStyle::kRound;
    pill.Box({.name = "Plate", .style = glass, .anchor = Anchor::Fill});
    // Room kept free at the two ends for the emblem and the "+". The label shifts by half the
    // difference to fill what is left: at 300 × 72 with a "+", the ends take 80.64 and 75.6, and
    // the text gets 143.76, moved right by 2.52.
    const float left = height * 1.12f, right = height * (def.plusName.empty() ? 0.35f : 1.05f);
    UiText& amount = pill.Label({.name = "Amount",
                                 .text = def.text,
                                 .fontSize = height * 0.6f,
                                 .anchor = Anchor::Fill,
                                 .at = {(left - right) / 2, 1},
                                 .size = {-left - right, 0}});
    // Made before the emblem so that it shines from behind. Its middle lies about 32 from the
    // pill's left end at a height of 72, close to the emblem's 33.
    if (isEnergy)
        pill.Glow({.color = kYellow.WithAlpha(0.5f),
                   .anchor = Anchor::Left,
                   .at = {-height * 0.3f, 0},
                   .size = height * 1.5f});
    UiImage& emblem =
        pill.Badge({.emblem = def.emblem, .anchor = Anchor::Left, .at = {-height * 0.16f, 0}, .size = height * 1.25f});
    if (!def.plusName.empty()) {
        pill.Button({.name = def.plusName,
                     .icon = Icon::Plus,
                     .color = kBuy,
                     .anchor = Anchor::Right,
                     .at = {2, 0},
                     .size = Vec2(height + 4),
                     .routed = def.routed});
    }
    return {pill, amount, emblem, note};
}

UiImage& Ui::Bar(const BarDef& def) const {
    const BoxStyle well{.top = kInk,
                        .bottom = kNavy,
                        .radius = BoxStyle::kRound,
                        .outline = 4,
                        .outlineColor = kInk,
                        .shadow = {kWhite.WithAlpha(0.16f), {0, -3}}};
    const Ui bar = Box({def.name, kWhite, well, def.anchor, def.at, def.size}).Object();
    const BoxStyle liquid{
        .top = Lighter(def.color, 0.5f), .bottom = Darker(def.color, 0.08f), .radius = BoxStyle::kRound};
    // Inset by 5 on each side, so that the well shows as a border even when the bar is full.
    UiImage& fill = bar.Box({.name = "Fill", .style = liquid, .anchor = Anchor::Fill, .size = {-10, -10}});
    fill.SetFillAmount(def.value);
    // Parts need one notch fewer than their number: 4 segments put notches at 0.25, 0.5 and 0.75,
    // while 0 or 1 gives none. They are made after the fill and so lie over it.
    for (int i = 1; i < def.segments; ++i) {
        const float share = static_cast<float>(i) / def.segments;
        const Ui notch = bar.Box({.name = "Notch", .color = kInk, .style = {.slant = 2 * kSlant}}).Object();
        // Places the notch again, since its anchor is a share of the width that no named anchor
        // offers. It stays 5 wide and keeps its spot when the bar changes length.
        UiRect::Place(notch.Object(), {.anchorMin = {share, 0}, .anchorMax = {share, 1}, .sizeDelta = {5, -6}});
    }
    return fill;
}

UiImage& Ui::Dial(const DialDef& def) const {
    const BoxStyle disc{.radius = BoxStyle::kRound};
    const Ui dial = Box({def.name, kInk, disc, def.anchor, def.at, Vec2(def.size)}).Object();
    const BoxStyle liquid{.top = Lighter(def.color, 0.35f), .bottom = def.color, .radius = BoxStyle::kRound};
    UiImage& fill = dial.Box({.name = "Fill", .style = liquid, .size = Vec2(def.size * 0.93f)});
    fill.fillMode = FillMode::Radial;
    fill.SetFillAmount(def.value);
    // Covers the middle of the fill, which leaves a ring: at 200 the fill is 186 across and the
    // hub 144, so the ring is 21 wide.
    dial.Box({.name = "Hub", .style = Enamel(kNavy, BoxStyle::kRound), .size = Vec2(def.size * 0.72f)});
    return fill;
}

Ui Ui::KeyCap(const KeyCapDef& def) const {
    // Never narrower than high: one letter would need 48 and gets the square 56, five letters get
    // 128. An icon alone also gets the square.
    const Vec2 size(std::max(56.0f, 28 + 20.0f * def.text.size()), 56);
    const BoxStyle style{
        .bottom = Color::Hex(0xD3DBF2), .radius = 12, .outline = 3, .outlineColor = kInk, .shadow = {kInk, {0, -5}}};
    const Ui cap = Box({"Key", kWhite, style, def.anchor, def.at, size}).Object();
    cap.Group({.name = "Sign", .anchor = Anchor::Fill, .size = {-12, -12}})
        ->Add<UiText>(IconText(def.icon) + def.text, TextStyle{.size = 32, .italic = false})
        .color = kNavy;
    return cap;
}

UiImage& Ui::Box(const BoxDef& def) const {
    // The image sits on the group's own object, so the object of the returned image is the placed
    // piece itself, and children can be added to it.
    UiImage& image = Group({def.name, def.anchor, def.at, def.size})->Add<UiImage>(def.style);
    image.color = def.color;
    return image;
}

UiText& Ui::Symbol(const IconDef& def) const {
    TextStyle style = StyleOf(TextLook::Heading, def.size);
    // Icons are drawn as text, thickened in step with their size, and their shadow is pulled in to
    // 0.7 of a heading's.
    style.weight = def.size * 0.022f;
    style.shadow.offset *= 0.7f;
    const Ui place = Group({def.name, def.anchor, def.at, Vec2(def.size)});
    UiText& text = place->Add<UiText>(IconText(def.icon), style);
    text.color = def.color;
    return text;
}

UiImage& Ui::Badge(const EmblemDef& def) const {
    UiImage& image = Box({.name = def.name, .anchor = def.anchor, .at = def.at, .size = Vec2(def.size)});
    image.texture = EmblemTexture(def.emblem);
    // Without a texture the box would show as a plain white square. Hiding it by colour keeps its
    // place in a row and its child index.
    if (!image.texture) image.color = kClear;
    return image;
}

UiImage& Ui::Picture(const PictureDef& def) const {
    UiImage& image = Box({def.name, kWhite, {.radius = def.radius}, def.anchor, def.at, def.size});
    image.texture = def.texture;
    image.cropToFit = true;
    return image;
}

UiImage& Ui::Glow(const GlowDef& def) const {
    // The soft edge reaches as far out as in, so the disc itself is half of the whole.
    const Ui place = Group({def.name, def.anchor, def.at, Vec2(def.size)});
    const BoxStyle style{.radius = BoxStyle::kRound, .softness = def.size / 2};
    // For a size of 700 the disc is 350 across with a softness of 350. The returned image is that
    // disc; its parent has the full size.
    return place.Box({.color = def.color.WithAlpha(def.color.a * 0.7f), .style = style, .size = Vec2(def.size / 2)});
}

Ui Ui::SunBurst(const GlowDef& def) const {
    const Ui burst = Group({def.name, def.anchor, def.at, Vec2(def.size)});
    // The rays come first, so the glow, 0.6 of their size, covers the point where they meet.
    burst.Layer("Rays")->Add<Rays>().color = def.color;
    burst.Glow({.color = def.color, .size = def.size * 0.6f});
    return burst;
}

UiImage& Ui::Dimmer(float opacity) const {
    // Centred with a fixed size of its own, so it reaches past the screen's edges even from a
    // small or moving parent.
    UiImage& image = Box({.name = "Dimmer", .color = Palette::kVeil.WithAlpha(opacity), .size = kBeyondScreen});
    image.receivesPointer = true;
    return image;
}

Ui Ui::Backdrop(Color color) const {
    const Ui backdrop = Group({.name = "Backdrop", .size = kBeyondScreen});
    // The stripes are a component on the group itself, so this one object both draws the ground
    // and takes the touches.
    Stripes& stripes = backdrop->Add<Stripes>();
    stripes.color = color;
    stripes.receivesPointer = true;
    return backdrop;
}

Ui Ui::Pulse(float amount) const {
    // Acts on this object and so moves all its children with it; the return allows it to end a
    // chain.
    Object().Add<Pulsing>(amount);
    return *this;
}
