/*
 * Registers a safety warning and a logo screen as popups under the opening root, each with a log
 * call for when it shows. The logo screen hands its wheel, streaks, words and bike to one
 * animation, whose single pose function places them all from the time alone. Its two version
 * labels start without text and are reached through the OpeningData on the screen's own object.
 */
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "framework/GameManager.h"
#include "framework/Registrars.h"

using namespace ZorvGame::Ultilities;

namespace {

void BuildWarning(Ui ui) {
    ui.Backdrop(Palette::kNavy);
    AddHazardTape(ui, Anchor::Centre, {0, 400});
    AddHazardTape(ui, Anchor::Centre, {0, -340});
    ui.Glow({.color = Palette::kGold.WithAlpha(0.35f), .at = {0, 220}, .size = 420});
    ui.Group({.at = {0, 225}}).Pulse(0.06f).Symbol({.icon = Icon::Alert, .color = Palette::kGold, .size = 220});
    ui.Label({.text = "WARNING", .look = TextLook::Hero, .at = {0, 45}});
    ui.Label({.text = "The stunts in this game are make-believe. Never try them for real.\n"
                      "On the road, wear a helmet, obey the rules and ride safely.",
              .look = TextLook::Body,
              .fontSize = 46,
              .at = {0, -150},
              .size = {1600, 170}});
}

/// The wheel rolls in, the name slams down beside it, and a bike flips over both.
void AnimateLogo(const LogoParts& logo, SceneObject& jumper) {
    const Ref wheel = logo.wheel.Object(), streaks = logo.streaks.Object();
    const Ref zorv = logo.firstWord.Object(), stunts = logo.secondWord.Object();
    // The wheel's resting place is read once, before anything moves. Each pose starts from it and
    // not from the last pose, so skipped or repeated frames cannot add up to a drift.
    const auto pose = [=, bike = Ref(jumper), wheelHome = wheel->LocalPosition()](float t) {
        // Falls from 1 to 0, so the wheel starts 1300 units to the left and makes one full turn on
        // its way home. OutBack overshoots, which carries it slightly past its place before it
        // settles.
        const float away = 1 - Stage(t, 0, 0.22f, Ease::OutBack);
        wheel->SetLocalPosition(wheelHome - Vec3(1300 * away, 0, 0));
        wheel->SetLocalEuler({0, 0, 360 * away});
        streaks->SetLocalScale({Stage(t, 0.16f, 0.28f, Ease::OutCubic), 1, 1});
        zorv->SetLocalScale(Vec3(Stage(t, 0.22f, 0.34f, Ease::OutBack)));
        stunts->SetLocalScale(Vec3(Stage(t, 0.3f, 0.42f, Ease::OutBack)));

        // Runs from -1 to 1, which makes the flight a parabola: x goes from -1500 to 1500, and y
        // rises from -520 to 380 at the middle and falls back.
        const float across = 2 * Stage(t, 0.38f, 0.98f) - 1;
        bike->SetLocalPosition({1500 * across, 380 - 900 * across * across, 0});
        // The bike climbs tilted by 40 degrees and lands at 320, the same as -40. The turn between
        // them happens around the top of the arc.
        bike->SetLocalEuler({0, 0, 40 + 280 * Stage(across, -0.5f, 0.55f, Ease::InOutSine)});
    };
    Animate(logo.root.Object(), {.seconds = 3.4f, .pose = pose});
}

void BuildOpening(Ui ui) {
    ui.Backdrop(Palette::kBlue);
    ui.SunBurst({.color = Palette::kCyan, .at = {0, 20}, .size = 1700});
    const Ui jumper = ui.Group({.name = "Jumper"});
    // The animation turns the group, so this offset makes the bike spin about a point 110 above
    // its own origin.
    AddBikeFigure(jumper)->SetLocalPosition({0, -110, 0});
    AnimateLogo(AddLogo(ui, Anchor::Centre, {0, 0}, 1.15f), jumper.Object());

    OpeningData& versions = ui->Add<OpeningData>();
    versions.textGameVersion =
        ui.Label({.look = TextLook::Caption, .align = Align::Start, .anchor = Anchor::BottomLeft, .at = {48, 32}});
    versions.textEngineVersion =
        ui.Label({.look = TextLook::Caption, .align = Align::End, .anchor = Anchor::BottomRight, .at = {-48, 32}});
}

}  // namespace

void AddStartUpScreens(ScreenSet& screens) {
    screens.Add(POPUP::WariningPopup, screens.roots.opening,
                {{.name = "Warning", .build = BuildWarning, .motion = Motion::Fade(0.4f), .onShow = [] {
                      GameManager::Instance().LogWarningPanel();
                  }}});
    // It stays until the next scene has loaded behind it.
    screens.Add(
        POPUP::OpeningPopup, screens.roots.opening,
        {{.name = "Opening", .build = BuildOpening, .motion = Motion::Fade(0.3f), .closeDelay = 0.85f, .onShow = [] {
              GameManager::Instance().LogZorvGamePanel();
          }}});
}
