// The kit's pieces that are touched.
#include "content/ui/Ornaments.h"
#include "content/ui/UiKit.h"
#include "framework/ButtonEvents.h"

using namespace Palette;
using ZorvGame::Ultilities::ButtonEvents;

namespace {

// Both are in canvas units; the rim is the width of the dark outline that a button's face leaves
// bare.
constexpr float kSmallestTarget = 110;  ///< canvas units that a finger can be sure of hitting
constexpr float kRim = 5;

enum class ButtonState { Idle, Pressed, Off };

/// Restyles a control whenever its state changes.
class StateLook : public Component {
public:
    using Show = std::function<void(ButtonState)>;
    // Applies the idle look at once, so the control is styled before its first late update; one
    // that starts out disabled changes to Off there.
    StateLook(UiControl& control, Show show) : control_(control), show_(std::move(show)) { show_(shown_); }

private:
    void OnLateUpdate() override {
        // Off is tested first, so a control that is disabled while a finger holds it reads as Off
        // and not as Pressed.
        const ButtonState state = !control_->interactable ? ButtonState::Off
                                  : control_->IsPressed() ? ButtonState::Pressed
                                                          : ButtonState::Idle;
        if (std::exchange(shown_, state) != state) show_(state);
    }

    Ref<UiControl> control_;
    Show show_;
    ButtonState shown_ = ButtonState::Idle;
};

/// Makes `root` a control, with an unseen image to touch if it has none.
template <class Control>
Control& AddControl(Ui root) {
    // An image that the root already has keeps its look and only begins to receive the pointer.
    // Button relies on this by adding its base image first, while a bare group such as the
    // slider's root gets the clear one.
    UiImage* image = root->Find<UiImage>();
    if (!image) (image = &root->Add<UiImage>())->color = kClear;
    image->receivesPointer = true;
    return root->Add<Control>();
}

/// Gives a control that is too small for a finger an unseen margin.
void WidenForFingers(Ui root) {
    const Vec2 size = root.Rectangle().Size();
    if (size.x >= kSmallestTarget && size.y >= kSmallestTarget) return;
    // Each side is raised on its own: 300 by 80 gets a margin of 300 by 110. The margin is a
    // child, so the root's own rectangle stays as it was.
    const Vec2 target(std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget));
    root.Box({.name = "Margin", .color = kClear, .size = target}).receivesPointer = true;
}

UiButton& AddButton(Ui root, const ButtonDef& def) {
    UiButton& button = AddControl<UiButton>(root);
    if (def.onClick) button.onClick.Add(def.onClick);
    if (def.routed) root->Add<ButtonEvents>(*def.routed);
    if (!def.keys.empty()) root->Add<KeyFinger>(def.keys);
    return button;
}

/// A label that takes the width of its text up to `room`, and shrinks beyond.
UiText& AddCaption(Ui row, const std::string& name, const std::string& text, float fontSize, float room) {
    UiText& label = row.Label({.name = name, .text = text, .fontSize = fontSize});
    label.Object().Get<ContentFitter>()->maxSize.x = room;
    return label;
}

/// Lays the icon, text, emblem and price out on the face, in one line or two.
void FillFace(ButtonParts& parts, const ButtonDef& def) {
    // For one line on a face of 300 by 100 the font is 48, a sign 62.4, a gap 9.6 and the room 300
    // - 2 * 22 = 256. With two lines the font drops to 33.
    const Vec2 size = parts.face.Rectangle().Size();
    const bool hasTwoLines = !def.text.empty() && !def.price.empty();
    const float fontSize = hasTwoLines ? size.y * 0.33f : std::min(size.y * 0.48f, 84.0f);
    const float signSize = fontSize * 1.3f, gap = fontSize * 0.2f;
    const float room = size.x - 2 * std::min(size.y * 0.22f, 26.0f);
    const auto addRow = [&](float y) { return parts.face.Row({.name = "Line", .spacing = gap, .at = {0, y + 2}}); };

    const Ui first = addRow(hasTwoLines ? size.y * 0.21f : 0);
    // Without two lines both names stand for the same row, so the icon, the emblem and a single
    // caption sit side by side.
    const Ui priceRow = hasTwoLines ? addRow(-size.y * 0.21f) : first;
    if (def.icon != Icon::None) parts.icon = first.Symbol({.icon = def.icon, .size = signSize});
    if (def.emblem != Emblem::None) parts.emblem = priceRow.Badge({.emblem = def.emblem, .size = signSize});
    // Counts the signs already in the row, so icon and emblem have to be added before the
    // captions. On a face of 300 by 100 with one line, one sign leaves 256 - 72 = 184 for the text
    // and two leave 112.
    const auto roomIn = [&](Ui row) { return room - row->ChildCount() * (signSize + gap); };
    if (!def.text.empty()) parts.label = AddCaption(first, "Label", def.text, fontSize, roomIn(first));
    if (!def.price.empty()) parts.price = AddCaption(priceRow, "Price", def.price, fontSize, roomIn(priceRow));
}

/// The box of a toggle, and its tick.
std::pair<Ui, Ui> AddTickBox(Ui parent, const ToggleDef& def) {
    const Ui root = parent.Group({def.name, def.anchor, def.at, Vec2(kSmallestTarget)});
    const Ui well = root.Plate({.name = "Box", .look = PlateLook::Well, .size = Vec2(84)});
    BoxStyle& style = well->Get<UiImage>()->style;
    style.outline = 4;
    style.outlineColor = Lighter(kSlate, 0.15f);
    const Ui tick = root.Box({.name = "Tick", .style = Enamel(kGreen, 24), .size = Vec2(84)}).Object();
    AddGloss(tick, 24, 0, 8);
    tick.Symbol({.icon = Icon::Check, .size = 74});
    tick->SetActive(def.isOn);
    return {root, tick};
}

/// Colours a button, and sinks its face by `lip` while it is pressed.
StateLook::Show ButtonLook(Ref<UiImage> base, Ref<UiImage> face, Color own, float lip) {
    return [=](ButtonState state) {
        const Color color = state == ButtonState::Off ? kGrey : state == ButtonState::Pressed ? Darker(own, 0.1f) : own;
        base->style.top = base->style.bottom = (color * color).Shade(0.75f);
        face->style.top = Lighter(color, 0.16f);
        face->style.bottom = Darker(color, 0.04f);
        face->style.outlineColor = Lighter(color, 0.3f);
        // The face is shorter than the space inside the rim by `lip`, so half a lip up bares the
        // base's lower edge and half a lip down covers it. With a lip of 13 the face moves from
        // 6.5 to -6.5.
        const float height = state == ButtonState::Pressed ? -lip / 2 : lip / 2;
        // A slanted face also shifts sideways in proportion to its height, so its edges stay in
        // line with those of the base.
        face->Object().Get<UiRect>()->SetAnchoredPosition({face->style.slant * height, height});
    };
}

SceneObject& AddCardHighlight(Ui root) {
    const BoxStyle halo{
        .top = Lighter(kGold, 0.6f), .bottom = kGold, .radius = 44, .shadow = {kGold.WithAlpha(0.7f), {0, 0}, 30}};
    SceneObject& highlight =
        root.Box({.name = "Highlight", .style = halo, .anchor = Anchor::Fill, .size = {18, 18}}).Object();
    highlight.SetActive(false);
    return highlight;
}

Ui AddCardFrame(Ui root, Color color) {
    BoxStyle style = Enamel(color, 36);
    style.bottom = Darker(color, 0.55f);
    style.shadow = {kBlack.WithAlpha(0.4f), {0, -8}, 16};
    const Ui frame = root.Box({.name = "Frame", .style = style, .anchor = Anchor::Fill}).Object();
    frame.Box({.name = "Gloss",
               .style = {.top = kWhite.WithAlpha(0.3f), .bottom = kWhite.WithAlpha(0.03f), .radius = 26},
               .anchor = Anchor::TopEdge,
               .at = {0, -10},
               .size = {-20, 52}});
    return frame;
}

UiImage& AddCardPicture(Ui window, const CardDef& def) {
    UiImage& picture = window.Picture({.texture = def.picture, .radius = 22, .anchor = Anchor::Fill});
    picture.style.outline = 4;
    picture.style.outlineColor = kInk;
    if (!def.picture) {
        picture.style.top = Darker(def.color, 0.65f);
        picture.style.bottom = Darker(def.color, 0.2f);
    }
    return picture;
}

UiButton& AddCardButton(Ui root, Ui frame) {
    UiButton& button = AddControl<UiButton>(root);
    // Only the frame shrinks; the root, which holds the button, and the highlight beside the frame
    // keep their size. Off is drawn like Idle.
    root->Add<StateLook>(button, [frame = Ref(frame.Object())](ButtonState state) {
        frame->SetLocalScale(Vec3(state == ButtonState::Pressed ? 0.97f : 1));
    });
    return button;
}

}  // namespace

ButtonParts Ui::Button(const ButtonDef& def) const {
    const bool isSignOnly = def.text.empty() && def.price.empty();
    const bool hasTwoLines = !def.text.empty() && !def.price.empty();
    // A zero size asks for one of these. The smallest, 116 square, already exceeds the 110 of a
    // finger target, so only a size given by the caller can lead to a margin.
    const Vec2 usualSize = isSignOnly ? Vec2(116) : Vec2(380, hasTwoLines ? 150 : 124);
    const Ui root = Group({def.name, def.anchor, def.at, def.size == Vec2(0) ? usualSize : def.size});
    const Vec2 size = root.Rectangle().Size();
    const bool isRound = isSignOnly && size.x == size.y;
    // For boxes the radius and lip grow with the height up to a limit: 124 high gives 29.76 and
    // 11.16, while 150 high stops at 34 and 13.
    const float radius = isRound ? size.y : std::min(size.y * 0.24f, 34.0f), slant = isRound ? 0 : kSlant;
    const float lip = std::min(size.y * (isRound ? 0.06f : 0.09f), 13.0f);

    // Has to be added before AddButton, which would otherwise give the root a clear image of its
    // own. Its fill colours come from ButtonLook.
    UiImage& base = root->Add<UiImage>(BoxStyle{.radius = radius,
                                                .outline = kRim,
                                                .outlineColor = kInk,
                                                .shadow = {kBlack.WithAlpha(0.35f), {0, -7}, 12},
                                                .slant = slant});
    UiImage& face = root.Box({.name = "Face",
                              .style = {.radius = radius - kRim, .outline = 3, .slant = slant},
                              .anchor = Anchor::Fill,
                              .size = {-2 * kRim, -2 * kRim - lip}});
    ButtonParts parts{root, AddButton(root, def), face.Object()};
    AddGloss(parts.face, radius - kRim, slant, 6);
    WidenForFingers(root);
    // A lone icon is drawn larger than FillFace would make it, about 77 instead of 62 on a 116
    // square. An emblem, with or without an icon, goes through FillFace's row.
    if (isSignOnly && def.emblem == Emblem::None) {
        parts.icon = parts.face.Symbol({.icon = def.icon, .at = {0, 1}, .size = std::min(size.x, size.y) * 0.66f});
    } else {
        FillFace(parts, def);
    }

    // Goes last, since its constructor colours the base and places the face immediately.
    root->Add<StateLook>(parts.button, ButtonLook(base, face, def.color, lip));
    return parts;
}

ButtonParts Ui::Pedal(const ButtonDef& def) const {
    const Ui root = Group({def.name, def.anchor, def.at, def.size == Vec2(0) ? Vec2(220) : def.size});
    const float across = std::min(root.Rectangle().Width(), root.Rectangle().Height());
    root.Box({.name = "Rim", .style = RimStyle(kInk.WithAlpha(0.55f), 6), .anchor = Anchor::Fill});
    UiImage& face = root.Box(
        {.name = "Face", .style = {.radius = across, .outline = 7}, .anchor = Anchor::Fill, .size = {-10, -10}});
    ButtonParts parts{root, AddButton(root, def), face.Object()};
    AddGloss(parts.face, across, 0, 14);
    if (auto* routed = root->Find<ButtonEvents>()) routed->allowEffect = false;
    if (auto* keys = root->Find<KeyFinger>()) keys->takesHeldKeys = true;
    // A caption lifts the icon to make room: a pedal 220 across raises it by 22 and puts the text
    // 48.4 below the centre.
    const float lift = def.text.empty() ? 0 : across * 0.1f;
    parts.icon = parts.face.Symbol({.icon = def.icon, .at = {0, lift}, .size = across * 0.52f});
    if (!def.text.empty()) {
        parts.label = parts.face.Label(
            {.text = def.text, .fontSize = across * 0.14f, .at = {0, -across * 0.22f}, .size = {across * 0.66f, 0}});
    }

    root->Add<StateLook>(parts.button, [face = Ref(face), color = def.color](ButtonState state) {
        const bool isHeld = state == ButtonState::Pressed;
        face->style.top = Lighter(color, isHeld ? 0.4f : 0.05f).WithAlpha(isHeld ? 1 : 0.68f);
        face->style.bottom = Darker(color, isHeld ? 0 : 0.35f).WithAlpha(isHeld ? 1 : 0.68f);
        face->style.outlineColor = kWhite.WithAlpha(isHeld ? 1 : 0.8f);
        face->Object().SetLocalScale(Vec3(isHeld ? 0.92f : 1));
    });
    return parts;
}

UiSlider& Ui::Slider(const SliderDef& def) const {
    constexpr float kKnob = 68;
    const Ui root = Group({def.name, def.anchor, def.at, def.size});
    UiSlider& slider = AddControl<UiSlider>(root);
    slider.fill = root.Bar({.name = "Track", .anchor = Anchor::Across, .size = {10 - kKnob, 36}});
    BoxStyle style = Enamel(Color::Hex(0xF2F5FF), BoxStyle::kRound);
    style.shadow = {kBlack.WithAlpha(0.4f), {0, -5}, 8};
    // One knob narrower than the root, so that a knob centred on either end of it still lies
    // within the root.
    const Ui travel = root.Group({.name = "Travel", .anchor = Anchor::Across, .size = {-kKnob, kKnob}});
    const Ui knob = travel.Box({.name = "Knob", .style = style, .size = Vec2(kKnob)}).Object();
    knob.Box({.name = "Dot", .color = kOrange, .style = {.radius = BoxStyle::kRound}, .size = Vec2(26)});
    slider.handle = knob.Rectangle();
    // Set once the fill and handle are known, and before the listener is added, so the starting
    // value is not reported to onChanged.
    slider.SetValue(def.value);
    if (def.onChanged) slider.onValueChanged.Add(def.onChanged);
    return slider;
}

UiToggle& Ui::Toggle(const ToggleDef& def) const {
    const auto [root, tick] = AddTickBox(*this, def);
    UiToggle& toggle = AddControl<UiToggle>(root);
    toggle.checkMark = tick.Object();
    toggle.SetIsOn(def.isOn);
    if (def.onChanged) toggle.onValueChanged.Add(def.onChanged);
    return toggle;
}

TickBoxParts Ui::TickBox(const ToggleDef& def) const {
    const auto [root, tick] = AddTickBox(*this, def);
    // A plain button does not switch the tick, so the caller shows or hides the returned object.
    return {AddControl<UiButton>(root), tick.Object()};
}

TabParts Ui::Tab(const TabDef& def) const {
    const Ui root = Group({def.name, def.anchor, def.at, def.size});
    const auto addPlate = [&](const char* name, Color color) -> UiImage& {
        return root.Box({.name = name, .style = Enamel(color, 22, kSlant), .anchor = Anchor::Fill, .size = {0, -20}});
    };
    addPlate("Plate", kSlate);
    // Lies over the slate plate while active. A later change of selection has to switch this and
    // the label's colour together, as ContentText does.
    UiImage& highlight = addPlate("Highlight", kGold);
    AddGloss(highlight.Object(), 22, kSlant, 9);
    highlight.Object().SetActive(def.selected);
    UiText& label = root.Group({.name = "Label", .anchor = Anchor::Fill, .size = {-50, -30}})
                        ->Add<UiText>(def.text, TextStyle{.size = 42});
    label.color = def.selected ? kBlack : kWhite;
    return {AddButton(root, {.onClick = def.onClick}), highlight, label};
}

CardParts Ui::Card(const CardDef& def) const {
    constexpr float kMargin = 16, kHeader = 84;
    const Ui root = Group({def.name, def.anchor, def.at, def.size});
    // Made before the frame, so that the frame covers all but the outer 9 units of it.
    SceneObject& highlight = AddCardHighlight(root);

    const Ui frame = AddCardFrame(root, def.color);
    const float header = def.title.empty() ? kMargin : kHeader, footer = std::max(def.footer, kMargin);
    UiText& title = frame.Label({.name = "Title",
                                 .text = def.title,
                                 .fontSize = 46,
                                 .anchor = Anchor::TopEdge,
                                 .at = {0, -4},
                                 .size = {-48, kHeader - 4}});

    // Fits the window between header and footer. A title and no footer give 84 and 16, so the
    // window is 100 shorter than the frame and its centre moves by -34, which leaves exactly those
    // gaps.
    const Ui window =
        frame.Group({"Window", Anchor::Fill, {0, (footer - header) / 2}, {-2 * kMargin, -header - footer}});
    UiImage& picture = AddCardPicture(window, def);
    const Ui strip = frame.Group({"Footer", Anchor::BottomEdge, {0, kRim}, {-2 * kMargin, footer - kRim}});

    // Stays null for a card that is only shown; such a card has no control and no press effect.
    const Ref<UiButton> button = def.isButton ? &AddCardButton(root, frame) : nullptr;
    return {root, button, *frame->Get<UiImage>(), title, picture, window, strip, highlight};
}
