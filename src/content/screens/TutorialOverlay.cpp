#include "content/screens/RollArrow.h"
#include "content/screens/Screens.h"
#include "economy/Tutorial.h"
#include "framework/GUIManager.h"

namespace {

void BuildHint(Ui ui) {
    const Ui panel = ui.Panel({.anchor = Anchor::Fill, .size = Vec2(0)});
    panel->Get<UiImage>()->receivesPointer = false;
    panel.Symbol({.icon = Icon::Hand, .color = Palette::kGold, .anchor = Anchor::Left, .at = {36, 0}, .size = 92});
    ui->Add<Tutorial>().textTutorial = panel.Label({.name = "Hint",
                                                    .look = TextLook::Body,
                                                    .fontSize = 48,
                                                    .align = Align::Start,
                                                    .anchor = Anchor::Left,
                                                    .at = {150, -4},
                                                    .size = {600, 124}});
    panel.Tag({.text = "HOW TO RIDE",
               .color = Palette::kOrange,
               .anchor = Anchor::TopLeft,
               .at = {36, 30},
               .size = {260, 52}});
}

}  // namespace

void AddTutorialOverlay(ScreenSet& screens) {
    // Between the controls and over the ad banner, where it hides neither the track nor a jump.
    screens.Add(POPUP::Tutorial, screens.roots.hud,
                {{.name = "TutorialHint",
                  .build = BuildHint,
                  .motion = Motion::Pop(0.25f),
                  .anchor = Anchor::Bottom,
                  .at = {0, 124},
                  .size = {780, 170}}});
    // It lies under the HUD, so the controls stay bright.
    screens.Add(POPUP::BlackFade, screens.roots.fade, {DimmerElement("BlackFade", 0.22f)});
    screens.gui.rotateArrowLeft = RollArrow(/*left=*/true);
    screens.gui.rotateArrowRight = RollArrow(/*left=*/false);
}
