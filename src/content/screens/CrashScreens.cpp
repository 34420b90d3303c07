/*
 * Builds the two screens that can follow a crash: the final one with a headline, a tip and two
 * buttons, and the offer to revive with its countdown. AddCrashScreens registers both as popups
 * under the results root. Each screen's builder adds its panel component first and then gives it a
 * group of elements, which carry their own motion, sound and builder. The buttons only name a
 * route here, and what they do is bound elsewhere by ButtonName.
 */
#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "economy/LosePanel.h"
#include "economy/RevivePanel.h"
#include "framework/SmallPopup.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

// Two buttons of this size at x = -220 and 220 reach from -420 to 420 with 40 units between them,
// which is exactly the 840 of the plate with the tip. A wider button needs new positions in both
// panels.
constexpr Vec2 kButtonSize{400, 150};

// The pick goes by std::size, so a line can be added or removed without touching other code, as
// long as one is left.
constexpr const char* kTips[] = {
    "Lean in the air to land on both wheels.",
    "Ease off the gas before a steep drop.",
    "Reach a checkpoint and your next two crashes are free.",
    "Every full flip pays, but only if you land it.",
};

// Both screens share this button but leave by different routes, so the caller passes the route
// along with the colour and place. The price is only a caption: nothing here takes any energy.
void AddRestartButton(Ui panel, Color color, float x, ButtonName routed) {
    panel.Button({.name = "TryAgain",
                  .text = "RESTART",
                  .emblem = Emblem::Energy,
                  .price = "1",
                  .color = color,
                  .anchor = Anchor::Bottom,
                  .at = {x, 44},
                  .size = kButtonSize,
                  .routed = routed});
}

void BuildLoseHeadline(Ui ui) {
    ui.Glow({.color = Palette::kRed.WithAlpha(0.45f), .size = 900});
    // Starts from the Hero look at size 170 and replaces only the two colours of its gradient, so
    // the outline and the rest still follow the look.
    TextStyle style = StyleOf(TextLook::Hero, 170);
    style.top = Color::Hex(0xFF9A7A);
    style.bottom = Palette::kRed;
    ui.Label({.text = "WIPEOUT!", .look = TextLook::Hero}).SetStyle(style);
}

void BuildLoseChoices(Ui ui) {
    const Ui panel = ui.Panel({.size = ui.Rectangle().Size()});
    const Ui tip = panel.Plate({.look = PlateLook::Well, .anchor = Anchor::Top, .at = {0, -40}, .size = {840, 160}});
    tip.Symbol({.icon = Icon::HeartBroken, .color = Palette::kRed, .anchor = Anchor::Left, .at = {28, 0}, .size = 112});
    // The frame number seeds the pick, so the tip depends on the moment at which the panel is
    // built and then stays the same while it is up.
    tip.Label({.name = "Tip",
               .text = kTips[Random(Time::Frame()).Index(std::size(kTips))],
               .look = TextLook::Body,
               .fontSize = 40,
               .align = Align::Start,
               .anchor = Anchor::Right,
               .at = {-28, 0},
               .size = {640, 130}});
    panel.Button({.name = "Home",
                  .text = "HOME",
                  .icon = Icon::Home,
                  .anchor = Anchor::Bottom,
                  .at = {-220, 44},
                  .size = kButtonSize,
                  .routed = ButtonName::LoadHomeFromFinishAndLose});
    AddRestartButton(panel, Palette::kMain, 220, ButtonName::RestartFromFinishAndLose);
}

void BuildLoseScreen(Ui screen) {
    // The dimmer comes first in the list, so that it lies behind the others. The choices wait 0.15
    // s to let the headline start before them.
    screen->Add<LosePanel>().popup = AddOwnGroup(screen, "Elements",
                                                 {DimmerElement("Lose Dimmer"),
                                                  {.name = "Lose Headline",
                                                   .build = BuildLoseHeadline,
                                                   .motion = Motion::Stamp(),
                                                   .anchor = Anchor::Centre,
                                                   .at = {0, 270},
                                                   .size = {1000, 220},
                                                   .sound = SoundName::BigPop},
                                                  {.name = "Lose Choices",
                                                   .build = BuildLoseChoices,
                                                   .motion = Motion::Pop(),
                                                   .anchor = Anchor::Centre,
                                                   .at = {0, -90},
                                                   .size = {930, 430},
                                                   .showDelay = 0.15f}});
}

void AddCountdown(Ui panel, RevivePanel& revive) {
    UiImage& ring = panel.Dial({.anchor = Anchor::Top, .at = {0, -92}, .size = 250});
    // The number and the callback go on the ring's parent, so the label is a sibling of the ring
    // and not part of it.
    const Ui dial = *ring.Object().Parent();
    revive.textCountDown = dial.Label({.name = "Seconds", .text = "7", .look = TextLook::Title, .fontSize = 130});
    // Remembers the full time at the moment of building, so timeAutoClose must still hold its
    // starting value, and one above zero, since it is the divisor. If it starts at 7, then 3.5 s
    // left fill half of the ring.
    dial->Add<EveryFrame>([&ring, &revive, whole = revive.timeAutoClose] {
        ring.SetFillAmount(revive.timeAutoClose / whole);
        // Exactly 3 s left is still white; red starts below that.
        ring.color = revive.timeAutoClose < 3 ? Palette::kRed : kWhite;
    });
}

void BuildReviveOffer(Ui ui, RevivePanel& revive) {
    const Ui panel = ui.Panel({.title = "KEEP GOING?", .titleColor = Palette::kRed, .size = ui.Rectangle().Size()});
    AddCountdown(panel, revive);
    panel.Label(
        {.name = "Promise",
         .text = "Back to the checkpoint with " + Colored(IconText(Icon::Heart), Palette::kRed) + " 2 more revives",
         .look = TextLook::Body,
         .at = {0, -66},
         .size = {850, 56}});
    AddRestartButton(panel, Palette::kPlain, -220, ButtonName::RestartFromRevive);
    // The pulse is put on a group of the button's size, so it scales the group around the button
    // and leaves the button's own scale alone.
    panel.Group({.anchor = Anchor::Bottom, .at = {220, 44}, .size = kButtonSize})
        .Pulse()
        .Button({.name = "Revive",
                 .text = "REVIVE",
                 .emblem = Emblem::Video,
                 .color = Palette::kWatchAd,
                 .size = kButtonSize,
                 .routed = ButtonName::CheckPointRevive});
}

void BuildReviveScreen(Ui screen) {
    // Added before the group, because the builder of the offer keeps a Ref to this panel and reads
    // its closing time when it runs.
    RevivePanel& revive = screen->Add<RevivePanel>();
    revive.popup = AddOwnGroup(screen, "Elements",
                               {DimmerElement("Revive Dimmer"),
                                {.name = "Revive Offer",
                                 .build = [owner = Ref(revive)](Ui ui) { BuildReviveOffer(ui, *owner); },
                                 .motion = Motion::Pop(),
                                 .anchor = Anchor::Centre,
                                 .at = {0, -30},
                                 .size = {930, 640},
                                 .sound = SoundName::Appear}});
}

}  // namespace

// Both popups consist of one element that holds the whole screen; the staggered entrance happens
// in the group inside it.
void AddCrashScreens(ScreenSet& screens) {
    screens.Add(POPUP::LosePanel, screens.roots.results, {{.name = "Lose Screen", .build = BuildLoseScreen}});
    screens.Add(POPUP::RevivePanel, screens.roots.results, {{.name = "Revive Screen", .build = BuildReviveScreen}});
}
