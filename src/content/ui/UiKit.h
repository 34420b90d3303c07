#pragma once

#include <optional>

#include "content/ui/Emblems.h"
#include "content/ui/Palette.h"
#include "framework/ButtonName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiText.h"

// Every definition lists its fields in one order: name, what it shows, its place, what it does.
// A place is `anchor`, `at` and `size` in canvas units, as `RectDef::At` reads them: the piece lies against its anchor
// from the inside and is then moved by `at` (x right, y up), and its pivot is its middle. Where the anchor stretches,
// `size` is added to the parent's, so give it: `.anchor = Anchor::Fill, .size = {-40, -40}` leaves a margin of 20.
// In a row, column or scroll list only `size` counts.

struct GroupDef {
    std::string name = "Group";
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{0};
};

struct BoxDef {
    std::string name = "Box";
    Color color = kWhite;
    BoxStyle style;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{0};
};

struct PanelDef {
    std::string name = "Panel";
    std::string title;  ///< on a ribbon across the top edge, which takes the panel's top 70 units
    Color titleColor = Palette::kPlain;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{900, 600};
};

/// A flat plate: a lighter tile or a dark well on a panel, or smoked glass over the race.
enum class PlateLook { Tile, Well, Glass };

struct PlateDef {
    std::string name = "Plate";
    PlateLook look = PlateLook::Tile;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{400, 110};
};

struct RibbonDef {
    std::string name = "Title";
    std::string text;
    Color color = Palette::kPlain;
    Anchor anchor = Anchor::Top;
    Vec2 at{0}, size{640, 116};
};

enum class TextLook {
    Hero,     ///< 140, gold: "LEVEL COMPLETE", flips
    Title,    ///< 72
    Heading,  ///< 48: names, numbers
    Body,     ///< 36, upright, wraps
    Caption,  ///< 28, upright, pale
};

struct LabelDef {
    std::string name = "Label";
    std::string text;
    TextLook look = TextLook::Heading;
    float fontSize = 0;  ///< 0 for the look's own
    std::optional<Color> color;
    Align align = Align::Centre;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    /// The text shrinks to fit. A width of 0 grows with the text, away from the anchor; a height of 0 is one line.
    Vec2 size{0};
};

struct IconDef {
    std::string name = "Icon";
    Icon icon = Icon::None;
    Color color = kWhite;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    float size = 72;
};

struct EmblemDef {
    std::string name = "Emblem";
    Emblem emblem = Emblem::Coin;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    float size = 80;
};

struct PictureDef {
    std::string name = "Picture";
    TextureRef texture;  ///< cropped to the shape
    float radius = 0;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{0};
};

struct ButtonDef {
    std::string name;
    std::string text;
    Icon icon = Icon::None;        ///< before the text; alone, it makes a round button
    Emblem emblem = Emblem::None;  ///< before the price or, without one, before the text
    std::string price;             ///< under the text, if there is one
    Color color = Palette::kPlain;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    Vec2 size{0};                      ///< 0 for 380 × 124, 380 × 150 with two lines, or 116 across when round
    std::optional<ButtonName> routed;  ///< adds `ButtonEvents`
    Action onClick;
    std::vector<Key> keys;  ///< that stand in for a finger
};

struct AmountDef {
    std::string name = "Amount";
    Emblem emblem = Emblem::Coin;
    std::string text = "0";
    float fontSize = 48;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
};

struct PillDef {
    std::string name;
    Emblem emblem = Emblem::Coin;
    std::string text = "0";
    std::string plusName;  ///< names a small green "+" button at the right end; empty for none
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{300, 72};
    std::optional<ButtonName> routed;  ///< of the "+"
};

struct BarDef {
    std::string name = "Bar";
    float value = 0;
    Color color = Palette::kOrange;
    int segments = 0;  ///< notches divide it into so many parts
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{480, 36};
};

struct DialDef {
    std::string name = "Dial";
    float value = 1;
    Color color = Palette::kOrange;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    float size = 200;
};

struct SliderDef {
    std::string name;
    float value = 0;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{480, 110};
    std::function<void(float)> onChanged;
};

struct ToggleDef {
    std::string name;
    bool isOn = false;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    std::function<void(bool)> onChanged;
};

struct TabDef {
    std::string name;
    std::string text;
    bool selected = false;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{300, 110};
    Action onClick;
};

struct CardDef {
    std::string name = "Card";
    std::string title;
    TextureRef picture;
    Color color = Palette::kPlain;  ///< of the frame, and of the window when there is no picture
    float footer = 130;             ///< height of the free strip under the picture
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{420, 560};
    bool isButton = true;
};

struct TagDef {
    std::string name = "Tag";
    std::string text;
    Color color = Palette::kRed;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0}, size{180, 52};
};

struct KeyCapDef {
    std::string text;
    Icon icon = Icon::None;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
};

struct GlowDef {
    std::string name = "Glow";
    Color color = Palette::kGold;
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    float size = 700;
};

struct StackDef {
    std::string name = "Stack";
    float spacing = 24;
    Align align = Align::Centre;  ///< of the whole run
    int wrapAfter = 0;            ///< children to a line, for a grid
    Anchor anchor = Anchor::Centre;
    Vec2 at{0};
    Vec2 size{0};  ///< a side of 0 grows with the children, away from the anchor
};

struct ScrollListDef {
    std::string name = "List";
    float spacing = 36;
    float padding = 60;  ///< before the first item and after the last
    Anchor anchor = Anchor::Across;
    Vec2 at{0}, size{0, 680};
};

struct ButtonParts;
struct PillParts;
struct TickBoxParts;
struct TabParts;
struct CardParts;
struct ScrollListParts;

/// A place on a screen, and the kit of pieces that can be put there. Each call adds one child, over the earlier ones.
/// It is a light handle for use while building: pass it by value, and keep `Ref`s to what it returns.
///
///     const Ui panel = ui.Panel({.title = "PAUSED", .size = {800, 520}});
///     panel.Button({.name = "Resume", .text = "RESUME", .color = Palette::kMain, .routed = ButtonName::UnPause});
class Ui {
public:
    Ui(SceneObject& object) : object_(&object) {}

    SceneObject& Object() const { return *object_; }
    SceneObject* operator->() const { return object_; }
    UiRect& Rectangle() const { return *object_->Get<UiRect>(); }
    /// Gives this object itself a rectangle: the first step of a template's builder.
    Ui Place(Anchor anchor, Vec2 at = Vec2(0), Vec2 size = Vec2(0)) const;

    // Containers.

    Ui Group(const GroupDef& def) const;
    /// A group that covers this one.
    Ui Layer(std::string name) const;
    /// Stops touches.
    Ui Panel(const PanelDef& def) const;
    Ui Plate(const PlateDef& def) const;
    Ui Row(const StackDef& def) const;
    Ui Column(const StackDef& def) const;
    /// It scrolls sideways. Items that do not fill it are centred.
    ScrollListParts ScrollList(const ScrollListDef& def) const;
    CardParts Card(const CardDef& def) const;

    // Things to read.

    UiText& Label(const LabelDef& def) const;
    UiText& Ribbon(const RibbonDef& def) const;
    /// A small slanted sticker: "NEW", "BEST VALUE".
    UiText& Tag(const TagDef& def) const;
    /// An emblem and a number side by side. The label's parent object is the whole of it.
    UiText& Amount(const AmountDef& def) const;
    /// A balance. The emblem is child 2 of the amount's parent, or child 4 for energy.
    PillParts Pill(const PillDef& def) const;
    /// Returns the fill, whose parent object is the whole bar. A marker anchored to the fill's left rides along it.
    UiImage& Bar(const BarDef& def) const;
    /// A ring that fills clockwise, for countdowns. Returns the fill, whose parent object is the whole dial.
    UiImage& Dial(const DialDef& def) const;
    Ui KeyCap(const KeyCapDef& def) const;

    // Things to look at.

    UiImage& Box(const BoxDef& def) const;
    UiText& Symbol(const IconDef& def) const;
    UiImage& Badge(const EmblemDef& def) const;
    UiImage& Picture(const PictureDef& def) const;
    UiImage& Glow(const GlowDef& def) const;
    /// Slowly turning rays, for behind a prize.
    Ui SunBurst(const GlowDef& def) const;
    /// Darkens the whole screen, whatever this place's size, and stops touches.
    UiImage& Dimmer(float opacity = 0.78f) const;
    /// An opaque, striped ground over the whole screen that stops touches.
    Ui Backdrop(Color color = Palette::kBlue) const;
    /// Makes this object swell and shrink for ever, to draw the eye. Put it on a group around a routed button.
    Ui Pulse(float amount = 0.04f) const;

    // Things to touch.

    ButtonParts Button(const ButtonDef& def) const;
    /// A big see-through round button, held during the race. Routed, it acts at once: no click sound, no bounce.
    ButtonParts Pedal(const ButtonDef& def) const;
    UiSlider& Slider(const SliderDef& def) const;
    /// A 110 × 110 tick box that keeps its own state.
    UiToggle& Toggle(const ToggleDef& def) const;
    /// The same look as a plain button, whose tick the game switches. `onChanged` is not used.
    TickBoxParts TickBox(const ToggleDef& def) const;
    /// The game switches the highlight and colours the label: black when selected, else white.
    TabParts Tab(const TabDef& def) const;

private:
    SceneObject* object_;
};

struct ButtonParts {
    Ui root;
    UiButton& button;  ///< turns grey while it is not interactable
    Ui face;           ///< sinks when pressed; put decorations here
    Ref<UiText> label, icon, price;
    Ref<UiImage> emblem;
};

struct PillParts {
    Ui root;
    UiText& amount;
    UiImage& emblem;
    Ref<UiText> note;  ///< energy only: for the countdown, on a tab that shows once it is moved down by 60
};

struct TickBoxParts {
    UiButton& button;
    SceneObject& tick;
};

struct TabParts {
    UiButton& button;
    UiImage& highlight;  ///< its object is active while the tab is selected
    UiText& label;
};

struct CardParts {
    Ui root;
    Ref<UiButton> button;
    UiImage& frame;
    UiText& title;
    UiImage& picture;
    Ui window;               ///< the picture's place: for tags, an emblem
    Ui footer;               ///< for stars, a time, a price
    SceneObject& highlight;  ///< a golden rim, inactive at first
};

struct ScrollListParts {
    ScrollView& view;
    Ui content;  ///< put the items here
};

/// The style that labels of that look have; `fontSize` 0 for the look's own.
TextStyle StyleOf(TextLook look, float fontSize = 0);
/// A box of which only the outline shows.
BoxStyle RimStyle(Color color, float width, float radius = BoxStyle::kRound);

/// `text` in a colour, as rich text.
std::string Colored(const std::string& text, Color color);
