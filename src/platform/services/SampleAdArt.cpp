/*
 * Draws made-up ads from boxes, gradients and icon text. `FullScreen` and `View` each take the
 * next product from one shared counter, paint the ground, and lay a poster or strip and the
 * "Sample ad" mark over it. Nothing moves by itself afterwards: `FullScreen` hands its countdown,
 * progress bar and close button to the caller, who drives them.
 */
#include "platform/services/SampleAdArt.h"

#include "platform/core/Engine.h"
#include "platform/services/PlainUi.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

using namespace PlainUi;

namespace {

struct Product {
    Icon icon;
    const char* headline;
    const char* slogan;
    Color light, dark;
};

constexpr Product kProducts[] = {
    {Icon::Rocket, "Garden rockets", "Reach the moon by teatime", Color::Hex(0x5B6CF0), Color::Hex(0x2B2678)},
    {Icon::Coffee, "Pit-stop coffee", "Full throttle in every cup", Color::Hex(0xC9773F), Color::Hex(0x63301C)},
    {Icon::Sun, "Island holidays", "Sun, sand and no speed limit", Color::Hex(0x1FB5B0), Color::Hex(0x0D5A7A)},
};

constexpr Color kShade = kBlack.WithAlpha(0.4f);
constexpr Color kSoftText = kWhite.WithAlpha(0.85f);

// Full-screen ads and views share one sequence, which runs through the indices 0, 1, 2 and then 0
// again. The count belongs to the run.
const Product& NextProduct() {
    struct Turn {
        std::size_t count = 0;
    };
    return kProducts[PerRun<Turn>().count++ % std::size(kProducts)];
}

// The ground takes the pointer, so a press on the ad lands there and not on what lies behind.
void AddGround(SceneObject& area, const Product& product, float radius) {
    area.Add<UiImage>(BoxStyle{.top = product.light, .bottom = product.dark, .radius = radius}).receivesPointer = true;
}

// All measures follow from the height: at 72 the mark is 288 wide, with a corner radius of 18 and
// text of about 46.
void AddMark(SceneObject& area, Anchor anchor, Vec2 at, float height) {
    SceneObject& mark = AddBox(area, "Mark", RectDef::At(anchor, at, {height * 4, height}), kMarkColor, height / 4);
    AddText(mark, "Sample ad", height * 0.64f, kDarkText);
}

void AddLogo(SceneObject& area, const Product& product, Anchor anchor, Vec2 at, float size) {
    SceneObject& disc = AddBox(area, "Logo", RectDef::At(anchor, at, Vec2(size)), kWhite, BoxStyle::kRound);
    AddText(disc, IconText(product.icon), size * 0.6f, product.dark);
}

/// The logo over the headline over the slogan, 500 units high at a scale of 1.
void AddPoster(SceneObject& area, const Product& product, float scale) {
    const auto line = [scale](float y, float height) {
        return RectDef::At(Anchor::Centre, Vec2(0, y) * scale, Vec2(560, height) * scale);
    };
    // Shares its centre with the logo, which is added after it and covers all but a ring of 25
    // units, (250 - 200) / 2, times the scale.
    AddBox(area, "Halo", RectDef::At(Anchor::Centre, {0, 65 * scale}, Vec2(250 * scale)), kWhite.WithAlpha(0.14f),
           BoxStyle::kRound);
    AddLogo(area, product, Anchor::Centre, {0, 65 * scale}, 200 * scale);
    AddText(area, product.headline, 60 * scale, kWhite, line(-110, 76));
    AddText(area, product.slogan, 30 * scale, kSoftText, line(-170, 44));
}

// Laid out for a width of 640: the logo ends at -226, the texts run from -210 to 150 and the mark
// from 166 to 302. On a wider strip only the mark moves, as it hangs on the right edge.
void AddStrip(SceneObject& area, const Product& product) {
    AddLogo(area, product, Anchor::Centre, {-262, 0}, 72);
    AddText(area, product.headline, 36, kWhite, RectDef::At(Anchor::Centre, {-30, 16}, {360, 46}));
    AddText(area, product.slogan, 22, kSoftText, RectDef::At(Anchor::Centre, {-30, -22}, {360, 30}));
    AddMark(area, Anchor::Right, {-18, 0}, 34);
}

}  // namespace

SampleAdArt::FullScreenParts SampleAdArt::FullScreen(SceneObject& area) {
    const Product& product = NextProduct();
    AddGround(area, product, 0);
    AddPoster(area, product, 1.7f);
    AddMark(area, Anchor::TopLeft, {48, -62}, 72);
    AddText(area, "A made-up product: nothing is for sale, and nothing leaves this device.", 28, kWhite.WithAlpha(0.6f),
            RectDef::At(Anchor::Bottom, {0, 48}, {1400, 40}));

    // The clock ends 188 from the right and the close button takes up 48 to 164, which leaves 24
    // between them. Both are centred 98 below the top, as is the mark.
    const RectDef clockPlace = RectDef::At(Anchor::TopRight, {-188, -58}, {360, 80});
    UiText& countdown = AddText(AddBox(area, "Countdown", clockPlace, kShade, BoxStyle::kRound), "", 38, kWhite);
    SceneObject& close =
        AddBox(area, "CloseAd", RectDef::At(Anchor::TopRight, {-48, -40}, Vec2(116)), kWhite, BoxStyle::kRound);
    AddText(close, IconText(Icon::Close), 72, kDarkText);
    SceneObject& progress = AddBox(area, "Progress", RectDef::At(Anchor::BottomEdge, Vec2(0), {0, 14}), kMarkColor, 0);
    // The button has no action yet; the caller must add one.
    return {countdown, progress.Get<UiImage>(), MakeButton(close)};
}

void SampleAdArt::View(SceneObject& area, InlineAdSize size) {
    const Product& product = NextProduct();
    AddGround(area, product, size == InlineAdSize::Rectangle ? 20 : 8);
    // Whatever is not a rectangle gets the strip, full-width banners included.
    if (size != InlineAdSize::Rectangle) return AddStrip(area, product);
    AddPoster(area, product, 1);
    AddMark(area, Anchor::TopLeft, {18, -18}, 38);
}
