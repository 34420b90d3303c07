/*
 * Builds what the player sees and touches during a race: the status display at the top, two corner
 * buttons and four pedals. Each pedal passes through Control, which has AddControl build it and
 * then hands the finished object to a function that attaches the component for that pedal.
 * AddControl also gives each pedal a highlight animator that starts switched off. That animator is
 * the shared state of the tutorial parts: TutorialLook shows the halo and the advice by it, and
 * presses are logged only while it is enabled.
 */
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "economy/ShakeGUI.h"
#include "economy/Tutorial.h"
#include "framework/GUIManager.h"
#include "framework/Registrars.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kMargin = 40;
constexpr float kControlsBottom = 38;
const Vec2 kCornerButton{116, 116};

/// Shows what a tutorial has done to a control: a halo while it is highlighted, and faintness while it is blocked.
class TutorialLook : public Component {
public:
    Ref<Animator> highlight;
    Ref<SceneObject> halo, advice;
    Ref<UiText> adviceText;
    Ref<UiImage> touchArea;
    Ref<UiGroup> whole;

private:
    // Reads the state afresh each time instead of being told of changes, so a tutorial has only to
    // switch the animator or the touch area. The two are independent: a pedal can be highlighted
    // and faint at once.
    void OnLateUpdate() override {
        halo->SetActive(highlight->IsEnabled());
        advice->SetActive(highlight->IsEnabled());
        // A lean still held when the wheels touch down pulls the bike over.
        adviceText->SetText(GUIManager::Instance().HasTurnedForLesson() ? "LET GO" : "HOLD");
        whole->alpha = touchArea->receivesPointer ? 1 : 0.35f;
    }
};

/// A child that trembles on a hard landing.
Ui Shaking(Ui ui) {
    // The shake gets a layer of its own inside the element, so that it does not work on the very
    // object that the element's definition places and moves.
    const Ui shaking = ui.Layer("Shaking");
    shaking->Add<ShakeGUI>().strength = 22;
    return shaking;
}

// Returns the number's label, not the plate; callers reach the plate as the label's parent. The
// label takes 120 and its margin 26 of the width of 230, which leaves 84 on the left for an icon.
UiText& AddCounter(Ui ui, const char* name, float y) {
    const Ui plate = ui.Plate(
        {.name = name, .look = PlateLook::Glass, .anchor = Anchor::TopLeft, .at = {kMargin, y}, .size = {230, 76}});
    return plate.Label({.text = "0", .align = Align::End, .anchor = Anchor::Right, .at = {-26, 0}, .size = {120, 60}});
}

void AddProgress(Ui ui, AddLevelText& hud) {
    hud.fill = ui.Bar({.name = "Progress", .anchor = Anchor::Top, .at = {0, -58}, .size = {820, 32}});
    // Bar() hands back the fill, so the whole bar is its parent. The flag hangs on the bar and
    // stands 74 - 68 = 6 beyond its right end.
    const Ui bar = *hud.fill->Object().Parent();
    bar.Symbol({.icon = Icon::Flag, .anchor = Anchor::Right, .at = {74, 6}, .size = 68});

    // The marker is a child of the fill, so its position is measured within the fill's rectangle.
    // It has no size of its own: disc and bike are both centred on the point that playerPos refers
    // to.
    const Ui marker = Ui(hud.fill->Object()).Group({.name = "Marker", .anchor = Anchor::Left});
    const BoxStyle disc{.top = Palette::kOrange,
                        .bottom = Palette::kOrange.Shade(0.8f),
                        .radius = BoxStyle::kRound,
                        .outline = 5,
                        .outlineColor = kWhite,
                        .shadow = {Palette::kInk.WithAlpha(0.5f), {0, -3}, 8}};
    marker.Box({.style = disc, .size = {76, 76}});
    marker.Symbol({.icon = Icon::Bike, .size = 52});
    hud.playerPos = marker.Rectangle();
}

// Creates the AddLevelText component first, then fills in its references while building the parts
// it works with. A part that is left out here leaves its reference unset.
void BuildStatus(Ui element) {
    const Ui ui = Shaking(element);
    AddLevelText& hud = ui->Add<AddLevelText>();
    AddProgress(ui, hud);

    const Ui clock = ui.Plate(
        {.name = "Clock", .look = PlateLook::Glass, .anchor = Anchor::Top, .at = {0, -120}, .size = {320, 72}});
    clock.Symbol({.icon = Icon::Timer, .color = Palette::kCyan, .anchor = Anchor::Left, .at = {18, 0}, .size = 52});
    hud.levelTimeText = clock.Label({.align = Align::Start, .anchor = Anchor::Left, .at = {82, 0}, .size = {226, 60}});

    // The coins plate spans 36 to 112 below the top and the revives plate 124 to 200, so both fit
    // the element's height of 210.
    hud.levelMoneyText = AddCounter(ui, "Coins", -36);
    Ui(*hud.levelMoneyText->Object().Parent()).Badge({.anchor = Anchor::Left, .at = {6, 0}, .size = 72});
    hud.levelLoseText = AddCounter(ui, "Revives", -124);
    Ui(*hud.levelLoseText->Object().Parent())
        .Symbol({.icon = Icon::Heart, .color = Palette::kRed, .anchor = Anchor::Left, .at = {10, 0}, .size = 64});
}

/// `place` counts from the right.
ElementDef CornerButton(int place, const char* name, Icon icon, ButtonName routed, Key key) {
    // Place 0 sits 40 from the right edge and place 1 at 40 + 116 + 24 = 180, which leaves a gap
    // of 24 between the buttons.
    return {.name = std::string("Hud") + name,
            .build = [=](Ui ui) { ui.Button({.name = name, .icon = icon, .routed = routed, .keys = {key}}); },
            .motion = Motion::FromAbove(0.25f),
            .anchor = Anchor::TopRight,
            .at = {-kMargin - place * (kCornerButton.x + 24), -32},
            .size = kCornerButton};
}

// One pedal's looks, place and keys. `x` is measured from the corner and so is negative at the
// right: gas covers 40 to 264 from that edge, and reverse starts at 288. Both keys work the pedal;
// `arrow` is only the picture of the first one on its key cap.
struct ControlDef {
    ButtonName name;
    const char* text;
    Icon icon;
    Color color;
    Anchor corner;
    float x, size;
    Key arrowKey, letterKey;
    Icon arrow;
};

// clang-format off
constexpr ControlDef
    kGas      {ButtonName::Gas,       "GAS",     Icon::DoubleRight, Palette::kGreen, Anchor::BottomRight, -kMargin, 224, Key::Up,    Key::W, Icon::ArrowUp},
    kReverse  {ButtonName::Reverse,   "REVERSE", Icon::DoubleLeft,  Palette::kRed,   Anchor::BottomRight, -288,     176, Key::Down,  Key::S, Icon::ArrowDown},
    kLeanLeft {ButtonName::LeanLeft,  "LEAN",    Icon::RotateLeft,  Palette::kBlue,  Anchor::BottomLeft,  kMargin,  192, Key::Left,  Key::A, Icon::ArrowLeft},
    kLeanRight{ButtonName::LeanRight, "LEAN",    Icon::RotateRight, Palette::kBlue,  Anchor::BottomLeft,  256,      192, Key::Right, Key::D, Icon::ArrowRight};
// clang-format on

/// The tutorials switch this animator on: the control throbs, and sends out rings.
Animator& AddHighlight(Ui place, SceneObject& control, float size) {
    UiImage& ring = place.Box({.name = "Halo", .style = RimStyle(Palette::kGold, 14), .size = Vec2(size)});
    // Over one loop the control swells from 1 to 1.1 and back, so it does not jump when the loop
    // starts again. The ring grows from 1 to 1.6 and fades to nothing, which hides its own jump
    // back. Halfway, the control is at 1.1, the ring at 1.3 with an alpha of 0.75.
    const auto throb = [control = Ref(control), ring = Ref(ring)](float t) {
        control->SetLocalScale(Vec3(1 + 0.1f * std::sin(t * kPi)));
        ring->Object().SetLocalScale(Vec3(1 + 0.6f * t));
        ring->color = kWhite.WithAlpha(1 - t * t);
    };
    Animator& highlight = Animate(control, {.seconds = 0.7f, .pose = throb, .loop = true});
    highlight.realTime = true;
    // Off until a tutorial asks for it; TutorialLook then keeps the halo and the advice hidden
    // too.
    highlight.SetEnabled(false);

    TutorialLook& look = place->Add<TutorialLook>();
    look.highlight = highlight;
    look.halo = ring.Object();
    const Ui advice = place.Group({.name = "Advice", .anchor = Anchor::Top, .at = {0, 84}});
    // A tap stops a roll halfway.
    look.adviceText = advice.Tag({.text = "HOLD", .color = Palette::kOrange, .size = {190, 68}});
    look.advice = advice.Object();
    // The control must already carry its image here, so the pedal has to be built before this is
    // called.
    look.touchArea = control.Get<UiImage>();
    // The group sits on the whole place, so blocking a control fades its key caps along with the
    // pedal.
    look.whole = place->Add<UiGroup>();
    return highlight;
}

/// Returns the pedal's object.
SceneObject& AddControl(Ui element, const ControlDef& def) {
    const std::string name(ToString(def.name));
    const Ui ui = Shaking(element);
    const Ui pedal = ui.Pedal({.name = name,
                               .text = def.text,
                               .icon = def.icon,
                               .color = def.color,
                               .size = Vec2(def.size),
                               .routed = def.name,
                               .keys = {def.arrowKey, def.letterKey}})
                         .root;
    // Kept as a Ref because the press handler below outlives this call and asks for the animator's
    // state at each press.
    const Ref highlight = AddHighlight(ui, pedal.Object(), def.size);
    const Ui keys = ui.Group({.name = "Keys", .anchor = Anchor::Bottom, .at = {0, -2}});
    keys.KeyCap({.icon = def.arrow, .at = {-30, 0}});
    keys.KeyCap({.text = std::string(ToString(def.letterKey)), .at = {30, 0}});
    keys->SetLocalScale(Vec3(0.68f));

    const auto logTutorialPress = [highlight, log = Ref(ui->Add<LogFBTutorialClick>()), name] {
        if (highlight->IsEnabled()) log->LogTutoriaClick(name);
    };
    // RegisterGas fetches this trigger from the pedal, so it has to be added before the pedal is
    // returned.
    pedal->Add<PointerTrigger>().Add(PointerTrigger::On::Down, logTutorialPress);
    return pedal.Object();
}

// Turns a component type into a plain function, so that Control can take it in the same way as
// RegisterGas, which has more to set up.
template <class Registrar>
void Register(SceneObject& control) {
    control.Add<Registrar>();
}

// Gas listens for the press through the trigger that AddControl has put on the pedal, next to the
// tutorial's log. Without that trigger there would be nothing to add the handler to.
void RegisterGas(SceneObject& control) {
    AddGasTarget& gas = control.Add<AddGasTarget>();
    gas.eventTrigger = control.Get<PointerTrigger>();
    gas.eventTrigger->Add(PointerTrigger::On::Down, Bind(gas, &AddGasTarget::OnClickGass, true));
}

ElementDef Control(void (*registerControl)(SceneObject&), const ControlDef& def) {
    // The capture copies the whole definition, so building the element later does not depend on
    // the reference that was passed in.
    return {.name = "Hud" + std::string(ToString(def.name)),
            .build = [=](Ui ui) { registerControl(AddControl(ui, def)); },
            .motion = Motion::FromBelow(0.25f),
            .anchor = def.corner,
            .at = {def.x, kControlsBottom},
            .size = Vec2(def.size)};
}

}  // namespace

void AddRaceHud(ScreenSet& screens) {
    using enum ButtonName;
    // The tutorial level goes without elements 1 and 2. The controls leave the middle to the ad banner.
    screens.Add(POPUP::GamePanel, screens.roots.hud,
                {
                    {.name = "HudStatus",
                     .build = BuildStatus,
                     .motion = Motion::FromAbove(0.25f),
                     .anchor = Anchor::TopEdge,
                     .size = {0, 210}},
                    CornerButton(0, "Pause", Icon::Pause, Pause, Key::P),
                    CornerButton(1, "Restart", Icon::Replay, RestartGame, Key::R),
                    Control(RegisterGas, kGas),
                    Control(Register<AddReverseTarget>, kReverse),
                    Control(Register<AddLeftLeanTarget>, kLeanLeft),
                    Control(Register<AddRightLeanTarget>, kLeanRight),
                });
}
