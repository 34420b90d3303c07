/*
 * Builds the results of a won level as two groups owned by one FinishGUI: the stars and times
 * first, then the payout. What is known at build time, such as the level's name, the star targets
 * and the old best time, is written straight into labels. The race times start empty and the cash
 * amounts at 0, and gold stars stay hidden behind animators that start switched off. Order matters
 * in places: a time is found by its position among the children, and the old best must be read
 * before the new time is saved.
 */
#include <fmt/core.h>

#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "economy/FinishGUI.h"
#include "economy/Progress.h"
#include "framework/GUIManager.h"
#include "framework/Registrars.h"
#include "framework/SmallPopup.h"
#include "framework/SoundManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

// Kept shorter than kBetweenStars, so that one star has landed 0.1 s before the next begins to
// fall.
constexpr float kStampSeconds = 0.3f;
constexpr float kBetweenStars = 0.4f;  // seconds
constexpr Vec2 kTimePlateSize{460, 170};
constexpr Vec2 kPanelSize{860, 600};
constexpr float kButtonColumn = 470;  // canvas x

void BuildBackground(Ui screen) {
    screen.Dimmer(0.86f);
    screen.SunBurst({.color = Color::Hex(0x3FB4FF, 0.6f), .at = {0, 110}, .size = 1700});
    const GUIManager& gui = GUIManager::Instance();
    screen.Group({.name = "Headline", .at = {0, 425}})
        .Pulse(0.02f)
        .Label({.text = "LEVEL COMPLETE!", .look = TextLook::Hero, .fontSize = 124});
    // The picked level counts from 0 and the player's numbering from 1, padded to two digits:
    // index 4 reads "05".
    screen.Label(
        {.name = "Level",
         .text = fmt::format("{} {:02}", Progress::DisplayName(gui.currentTheme), gui.currentPickLevelOfTheme + 1),
         .fontSize = 42,
         .at = {0, 332}});
}

// One burst of 18 stars at time 0, thrown in every direction and pulled down by gravity. It is
// drawn over the UI, or the star that it sits on would hide it.
ParticleSettings Sparkles() {
    return {.shape = ParticleShape::Star,
            .overUi = true,
            .bursts = {{0, 18}},
            .direction = kUp,
            .spread = 180,
            .startLifetime = 0.8f,
            .startSpeed = 900,
            .startSize = 56,
            .variation = 0.5f,
            .colors = {Palette::kGold, kWhite, Palette::kYellow},
            .spin = 300,
            .gravity = 500,
            .drag = 2.5f};
}

/// An empty star. Once its animator is switched on, a golden one slams into it, after those to its left.
void BuildStar(Ui slot, int number) {
    const float size = slot.Rectangle().Width();
    slot->Add<UiImage>().texture = EmblemTexture(Emblem::EmptyStar);
    // The first star asks only for a finish, so the time limit is looked up for the second and
    // third alone.
    slot.Label({.name = "Target",
                .text = number == 1 ? "FINISH" : fmt::format("UNDER {} s", Progress::SecondsToBeat(number)),
                .look = TextLook::Caption,
                .fontSize = 32,
                .color = kWhite,
                .at = {0, -size / 2 - 14}});
    UiImage& gold = slot.Badge({.name = "Gold", .emblem = Emblem::Star, .size = size});
    // The sparkles share the gold star's object, so they stay inactive with it and burst when the
    // stamp turns it on.
    gold.Object().Add<ParticleSystem>(Sparkles());
    gold.Object().SetActive(false);

    // Shrinks the star from 2.2 times its size to 1. OutBack overshoots, so the scale dips a
    // little below 1 before it settles. Alpha is full at a third of the clip, about 0.1 s in.
    const auto stamp = [&gold](float t) {
        // The star is still inactive only on the first pose, so the sound plays once for each
        // star. The check must come before SetActive, or it would never pass.
        if (!gold.Object().IsActiveSelf())
            SoundManager::Instance().PlaySound(SoundName::Teng, AudioSetting::Default, 1);
        gold.Object().SetActive(true);
        gold.Object().SetLocalScale(Vec3(2.2f - 1.2f * Eased(Ease::OutBack, t)));
        gold.color = kWhite.WithAlpha(Clamp01(3 * t));
    };
    // The animators are meant to be switched on together, and the waits keep them apart: 0.4 ×
    // (number - 0.5) gives 0.2, 0.6 and 1.0 s. "Wait" has an empty pose, so nothing is seen until
    // "Light" takes over.
    Animator& animator = slot->Add<Animator>();
    animator.clips = {
        {"Wait",
         {.seconds = kBetweenStars * (static_cast<float>(number) - 0.5f), .pose = [](float) {}, .next = "Light"}},
        {"Light", {.seconds = kStampSeconds, .pose = stamp}}};
    animator.initialClip = "Wait";
    // Off from the start, so a star that is not won keeps its empty look.
    animator.SetEnabled(false);
}

// The stars stand at x = -310, 0 and 310. The middle one is larger and 45 units higher, and they
// pop in from left to right, 0.1 s apart.
ElementDef Star(int number) {
    const bool isMiddle = number == 2;
    return {.name = fmt::format("Finish Star {}", number),
            .build = [number](Ui ui) { BuildStar(ui, number); },
            .motion = Motion::Pop(),
            .anchor = Anchor::Centre,
            .at = {static_cast<float>(number - 2) * 310, isMiddle ? 120 : 75},
            .size = Vec2(isMiddle ? 310 : 250),
            .showDelay = 0.1f * static_cast<float>(number)};
}

/// The time is the first label under the first child.
UiText& BuildTime(Ui ui, Icon icon, const std::string& caption, Color color) {
    // The plate must stay the first child and "Time" its first label. Anything added ahead of
    // either would be taken for the time.
    const Ui plate = ui.Panel({.size = kTimePlateSize});
    UiText& time =
        plate.Label({.name = "Time", .look = TextLook::Title, .color = color, .at = {0, -20}, .size = {400, 84}});
    plate.Label({.name = "Caption", .text = IconText(icon) + " " + caption, .look = TextLook::Caption, .at = {0, 46}});
    return time;
}

/// Built before the race's time is recorded, so it still sees the old best.
void BuildBestTime(Ui ui) {
    UiText& time = BuildTime(ui, Icon::Trophy, "BEST TIME", Palette::kGold);
    const GUIManager& gui = GUIManager::Instance();
    const std::optional<int> oldBest = Progress::BestTime(gui.currentTheme, gui.currentPickLevelOfTheme);
    // With no earlier time there is nothing to beat, so a first finish gets no sticker.
    if (!oldBest) return;

    const Ui sticker = ui.Group({.name = "Record", .anchor = Anchor::TopRight, .at = {60, 26}, .size = {250, 52}});
    sticker.Pulse(0.06f).Tag({.text = "NEW RECORD", .size = {250, 52}});
    // The time label is still empty at this point, so the check is repeated each frame. It
    // compares the displayed texts: an empty label hides the sticker, and so does a time that
    // reads the same as the old one. The old text is copied because the stored best may change
    // later. The component sits on the element and not on the sticker, which it switches off.
    ui->Add<EveryFrame>([&time, sticker, old = Progress::RaceTimeText(*oldBest)] {
        sticker->SetActive(!time.Text().empty() && time.Text() != old);
    });
}

// The two plates share a row and a delay of 0.4 s, which puts them after the last star's 0.3 s.
ElementDef TimePlate(std::string name, float x, std::function<void(Ui)> build) {
    return {.name = std::move(name),
            .build = std::move(build),
            .motion = Motion::Pop(),
            .anchor = Anchor::Centre,
            .at = {x, -225},
            .size = kTimePlateSize,
            .showDelay = 0.4f};
}

/// It comes last: the stars and times are settled before they can be skipped.
ElementDef SkipButton() {
    const auto build = [](Ui ui) {
        ui.Button({.name = "Continue", .text = "CONTINUE", .color = Palette::kMain, .routed = ButtonName::FinishEnd});
    };
    return {.name = "Finish Skip",
            .build = build,
            .motion = Motion::FromRight(),
            .anchor = Anchor::BottomRight,
            .at = {-48, 48},
            .size = {380, 124},
            .showDelay = 0.7f};
}

// The label starts where the coin ends. For font size 44 the coin is 55 wide and 16 from the edge,
// so it ends at 71. The label is set 83 in, which leaves a gap of 12. It is aligned to its end, so
// longer amounts grow to the left, away from the coin.
UiText& AddCash(Ui line, float fontSize) {
    line.Badge({.anchor = Anchor::Right, .at = {-16, 0}, .size = fontSize * 1.25f});
    return line.Label({.name = "Cash",
                       .text = "0",
                       .fontSize = fontSize,
                       .color = Palette::kGold,
                       .align = Align::End,
                       .anchor = Anchor::Right,
                       .at = {-28 - fontSize * 1.25f, 0},
                       .size = {260, fontSize * 1.3f}});
}

UiText& AddCashLine(Ui lines, Icon icon, const std::string& caption) {
    const Ui line = lines.Plate({.name = caption, .size = {780, 80}});
    line.Symbol({.icon = icon, .color = Palette::kMist, .anchor = Anchor::Left, .at = {20, 0}, .size = 52});
    line.Label({.text = caption, .fontSize = 40, .anchor = Anchor::Left, .at = {92, 0}});
    return AddCash(line, 44);
}

void BuildCashBreakdown(Ui ui) {
    const Ui panel = ui.Panel({.title = "REWARDS", .size = kPanelSize});
    // The height fits four lines exactly: 4 × 80 + 3 × 12 = 356. Another line needs a taller
    // column, and the panel has only 16 units to spare above the total.
    const Ui lines = panel.Column({.spacing = 12, .anchor = Anchor::Top, .at = {0, -84}, .size = {780, 356}});
    // The reference holder sits on the element itself, and each label must be assigned to its own
    // field, or its amount would appear on the wrong line.
    LevelInfoRef& labels = ui->Add<LevelInfoRef>();
    labels.levelPassedCashText = AddCashLine(lines, Icon::Flag, "Level passed");
    labels.cashCollectCashText = AddCashLine(lines, Icon::Gift, "Cash collected");
    labels.flipBonusCashText = AddCashLine(lines, Icon::RotateLeft, "Flip bonus");
    labels.starBonusCashText = AddCashLine(lines, Icon::Star, "Star bonus");

    const Ui total = panel.Plate(
        {.name = "Total", .look = PlateLook::Well, .anchor = Anchor::Bottom, .at = {0, 34}, .size = {780, 110}});
    total.Label({.text = "TOTAL", .fontSize = 56, .anchor = Anchor::Left, .at = {28, 0}});
    labels.totalCashText = AddCash(total, 68);
    labels.targetFinishMoney = labels.totalCashText->Object();
}

// Replay and Next take 124 and 336 of the element's 480 units, which leaves 20 between them.
void BuildNextButton(Ui ui) {
    ui.Button({.name = "Replay",
               .icon = Icon::Replay,
               .anchor = Anchor::Left,
               .size = Vec2(124),
               .routed = ButtonName::RestartFromFinishAndLose});
    ui.Button({.name = "Next",
               .text = "NEXT",
               .color = Palette::kMain,
               .anchor = Anchor::Right,
               .size = {336, 124},
               .routed = ButtonName::LoadHomeFromFinishAndLose});
}

/// The tripled payout is the first label under the first child.
void BuildX3Button(Ui ui, bool isFree) {
    const Ui panel = ui.Panel({.size = ui.Rectangle().Size()});
    panel.Amount({.fontSize = 80, .at = {0, 44}});
    panel.Label(
        {.name = "Caption", .text = "TRIPLE YOUR COINS", .fontSize = 36, .anchor = Anchor::Top, .at = {0, -36}});
    // The pulse is on a group around the button, so the panel and the amount stay still. The free
    // and the paid offer differ in name, look and routed event, and only the paid one carries the
    // video emblem.
    panel.Group({.anchor = Anchor::Bottom, .at = {0, 34}, .size = {400, 130}})
        .Pulse()
        .Button({.name = isFree ? "FreeX3" : "WatchX3",
                 .text = isFree ? "FREE x3" : "GET x3",
                 .emblem = isFree ? Emblem::None : Emblem::Video,
                 .color = isFree ? Palette::kBuy : Palette::kWatchAd,
                 .size = {400, 130},
                 .routed = isFree ? ButtonName::x3FinishMoneyFirstTIme : ButtonName::x3FinishMoney});
}

// At y = 29 the paid offer's top edge, 29 + 195 = 224, lines up with that of the cash panel, -76 +
// 300. The free one is centred on the panel instead. The two overlap, so they should not be shown
// together.
ElementDef X3Button(bool isFree) {
    const auto build = [isFree](Ui ui) { BuildX3Button(ui, isFree); };
    return PoppingElement(isFree ? "Finish Free x3" : "Finish Paid x3", build, {kButtonColumn, isFree ? -76 : 29},
                          {480, 390});
}

// The background comes first in its group, so a star's number is also its index in the list.
// Moving or inserting elements shifts these indices.
void BuildFinishScreen(Ui screen) {
    FinishGUI& finish = screen->Add<FinishGUI>();
    finish.startPopup =
        AddOwnGroup(screen, "Stars",
                    {{.name = "Finish Background", .build = BuildBackground},
                     Star(1),
                     Star(2),
                     Star(3),
                     TimePlate("Finish Time", -250, [](Ui ui) { BuildTime(ui, Icon::Timer, "YOUR TIME", kWhite); }),
                     TimePlate("Finish Best Time", 250, BuildBestTime),
                     SkipButton()});
    finish.endPopup = AddOwnGroup(screen, "Payout",
                                  {{.name = "Finish Cash",
                                    .build = BuildCashBreakdown,
                                    .motion = Motion::Pop(),
                                    .anchor = Anchor::Centre,
                                    .at = {-250, -76},
                                    .size = kPanelSize,
                                    .sound = SoundName::Coin},
                                   PoppingElement("Finish Next", BuildNextButton, {kButtonColumn, -310}, {480, 124}),
                                   X3Button(/*isFree=*/false),
                                   X3Button(/*isFree=*/true)});
}

}  // namespace

void AddFinishScreen(ScreenSet& screens) {
    screens.Add(POPUP::FinishPanel, screens.roots.results,
                {{.name = "Finish Screen", .build = BuildFinishScreen, .sound = SoundName::CroudCheer}});
}
