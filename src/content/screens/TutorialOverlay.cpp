#include "content/screens/EveryFrame.h"
#include "content/screens/Flourishes.h"
#include "content/screens/RollArrow.h"
#include "content/screens/Screens.h"
#include "economy/Tutorial.h"
#include "framework/GUIManager.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

/// The flip's banner comes up in the same place, before the lesson closes.
void FadeOnceTurned(Ui panel) {
    constexpr float kSeconds = 0.15f;
    panel->Add<EveryFrame>([&group = panel->Add<UiGroup>()] {
        group.alpha = MoveTowards(group.alpha, GUIManager::Instance().IsTeachingLean(), Time::RealDelta() / kSeconds);
    });
}

/// On the ground the hint stands between the controls, clear of the road ahead. In a jump that would hide the landing,
/// so it stands in the sky before the bike.
void BuildHint(Ui ui) {
    const bool isInJump = GUIManager::Instance().IsTeachingLean();
    const Ui panel = ui.Panel({.anchor = isInJump ? Anchor::Top : Anchor::Bottom,
                               .at = isInJump ? Vec2(450, -236) : Vec2(0, 124),
                               .size = {710, 170}});
    if (isInJump) FadeOnceTurned(panel);
    panel->Get<UiImage>()->receivesPointer = false;
    panel.Symbol({.icon = Icon::Hand, .color = Palette::kGold, .anchor = Anchor::Left, .at = {36, 0}, .size = 92});
    ui->Add<Tutorial>().textTutorial = panel.Label({.name = "Hint",
                                                    .look = TextLook::Body,
                                                    .fontSize = 48,
                                                    .align = Align::Start,
                                                    .anchor = Anchor::Left,
                                                    .at = {150, -4},
                                                    .size = {530, 124}});
    panel.Tag({.text = "HOW TO RIDE",
               .color = Palette::kOrange,
               .anchor = Anchor::TopLeft,
               .at = {36, 30},
               .size = {260, 52}});
}

/// Only the edges darken: the bike is what the player has to watch.
void BuildFade(Ui ui) {
    AddEdgeGlow(ui, Palette::kVeil.WithAlpha(0.6f), 280);
}

}  // namespace

void AddTutorialOverlay(ScreenSet& screens) {
    screens.Add(POPUP::Tutorial, screens.roots.hud,
                {{.name = "TutorialHint", .build = BuildHint, .motion = Motion::Pop(0.25f)}});
    // It lies under the HUD, so the controls stay bright.
    screens.Add(POPUP::BlackFade, screens.roots.fade, {{.name = "BlackFade", .build = BuildFade}});
    screens.gui.rotateArrowLeft = RollArrow(/*left=*/true);
    screens.gui.rotateArrowRight = RollArrow(/*left=*/false);
}
