/*
 * Builds the loading panel: logo, a bike riding along a bar, and a tip that changes from one load
 * to the next. The ride runs on a fixed clock and reads no real progress.
 */
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "framework/GameManager.h"

using namespace ZorvGame::Ultilities;

namespace {

// The numbers are plain text, so a change to the rules that they describe has to be made here too.
constexpr const char* kTips[] = {
    "Every full flip pays coins. Land on your wheels!",     "Finish in under 50 seconds for three stars.",
    "Lean in the air to match the slope that you land on.", "Past a checkpoint, your first two revives are free.",
    "Reverse is also your brake. Use it at warning signs.", "Cyan pads give a boost. Hold on tight!",
};
const Vec2 kBarSize{1100, 40};

struct TipCounter {
    std::size_t shown = 0;
};

/// A load has no progress worth showing, so the bike rides the bar for about as long as the panel stays.
void AddRide(Ui ui) {
    UiImage& bar = ui.Bar({.at = {0, -170}, .size = kBarSize});
    SceneObject& bike = AddBikeFigure(ui).Object();
    bike.SetLocalScale(Vec3(0.6f));
    // OutCubic starts fast and slows down: halfway through the clip the bike has covered 87.5% of
    // the bar. It makes nine hops that shrink to nothing, tilting as it rises. Its base of -150 is
    // the bar's top edge, -170 + 20.
    const auto ride = [bar = Ref(bar), bike = Ref(bike)](float t) {
        const float along = Eased(Ease::OutCubic, t);
        const float hop = std::abs(std::sin(t * 9 * kPi)) * (1 - t);
        bar->SetFillAmount(along);
        bike->SetLocalPosition({kBarSize.x * (along - 0.5f), -150 + 26 * hop, 0});
        bike->SetLocalEuler({0, 0, 20 * hop});
    };
    Animate(bike, {.seconds = 4.4f, .pose = ride});
}

void BuildLoading(Ui ui) {
    ui.Backdrop(Palette::kBlue);
    AddLogo(ui, Anchor::Centre, {0, 230}, 0.8f);
    AddRide(ui);
    ui.Label({.text = "LOADING", .at = {0, -240}});
    // The count outlives the panel, so the six tips come in order and the seventh load starts
    // over.
    const char* tip = kTips[PerRun<TipCounter>().shown++ % std::size(kTips)];
    ui.Label(
        {.text = Colored("TIP  ", Palette::kGold) + tip, .look = TextLook::Body, .at = {0, -330}, .size = {1500, 60}});
}

}  // namespace

void AddLoadingScreen(ScreenSet& screens) {
    screens.Add(POPUP::LoadingPanel, screens.roots.loading,
                {{.name = "LoadingPanel", .build = BuildLoading, .motion = Motion::Fade(0.3f), .onShow = [] {
                      GameManager::Instance().LogLoadingPanel();
                  }}});
}
