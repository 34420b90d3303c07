/*
 * Builds the banner that names the level as play begins: a slanted plate with a title and a theme
 * tag, whose texts are left for LevelNameText to hold. Entry and exit are two clips on the inner
 * group, while the element around it only fades.
 */
#include "content/screens/Screens.h"
#include "economy/LevelNameText.h"
#include "platform/tween/Animator.h"

namespace {

constexpr Vec2 kBannerSize{1000, 150};
constexpr float kTravel = 700;  // canvas units
constexpr float kSlant = 0.22f;

/// It sweeps in from the left and out to the right.
void Animate(Ui banner) {
    // Hidden until the first pose, so the banner does not flash in the middle.
    UiGroup& group = banner->Add<UiGroup>();
    group.alpha = 0;
    // A shift of -1 is 700 units to the left and clear, 0 is centred and solid, 1 is 700 to the
    // right and clear. It overwrites the position, so the banner must rest at its parent's origin.
    const auto place = [&group](float shift) {
        group.Object().SetLocalPosition({shift * kTravel, 0, 0});
        group.alpha = Clamp01(1 - std::abs(shift));
    };
    Animator& animator = banner->Add<Animator>();
    // Neither clip names a next one: the banner rests in the centre until "EndTextLevel" is played
    // by its name.
    animator.clips = {
        {"StartTextLevel", {.seconds = 0.55f, .pose = [place](float t) { place(Eased(Ease::OutBack, t) - 1); }}},
        {"EndTextLevel", {.seconds = 0.45f, .pose = [place](float t) { place(Eased(Ease::InBack, t)); }}}};
    animator.initialClip = "StartTextLevel";
}

void BuildBanner(Ui ui) {
    const Ui banner = ui.Group({.name = "Banner", .size = kBannerSize});
    // Added first, so it lies behind the plate and shows only as 28 units of orange at each end.
    banner.Box({.name = "Stripe",
                .color = Palette::kOrange,
                .style = {.radius = 14, .slant = kSlant},
                .at = {0, -6},
                .size = kBannerSize + Vec2(56, -16)});
    banner.Box({.name = "Plate",
                .style = {.top = Palette::kSlate,
                          .bottom = Palette::kNavy,
                          .radius = 14,
                          .shadow = {Palette::kInk.WithAlpha(0.5f), {0, -8}, 20},
                          .slant = kSlant},
                .size = kBannerSize});
    LevelNameText& names = ui->Add<LevelNameText>();
    names.textLevelText =
        banner.Label({.name = "Title", .look = TextLook::Title, .fontSize = 84, .at = {0, -8}, .size = {900, 110}});
    names.textLevelText2 = banner.Tag({.name = "Theme", .color = Palette::kOrange, .at = {0, 84}, .size = {400, 60}});
    Animate(banner);
}

}  // namespace

void AddLevelBanner(ScreenSet& screens) {
    screens.Add(POPUP::LevelName, screens.roots.hud,
                {{.name = "Level Banner",
                  .build = BuildBanner,
                  .motion = Motion::Fade(0.1f),
                  .anchor = Anchor::Top,
                  .at = {0, -220},
                  .size = kBannerSize,
                  .sound = SoundName::Appear}});
}
