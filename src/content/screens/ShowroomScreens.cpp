/*
 * Builds the garage and the rider screen from one common layout, along with the buttons for single
 * skins and the marker for the chosen one. WireShowroom lays out the heading, arrows, offers, skin
 * row and lock, and stores what the showroom component needs in its fields. It returns the name
 * label, which the garage gives to the HomeUI of the home scene and the rider screen to its own
 * component. The lock, the figures and the coin button's state are polled each frame, so they
 * follow the selection and the player's money without being notified.
 */
#include "content/screens/ShowroomScreens.h"

#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "economy/BikeGUI.h"
#include "economy/CharacterGUI.h"
#include "economy/CurrencyManager.h"
#include "economy/HomeUI.h"
#include "economy/ShowroomItem.h"
#include "economy/SkinButton.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SmallPopup.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kSwatchSize = 116;
// Leaves 24 between neighbouring swatches.
constexpr float kSwatchPitch = 140;
constexpr Vec2 kBuyButtonSize{440, 124};
constexpr float kMargin = 40;
constexpr float kAside = -620;  // from the middle

/// The slots are the row's only children, so the plate is its own image.
void BuildSkinRow(Ui row, int slots) {
    const Color glass = Palette::kNavy.WithAlpha(0.88f);
    // Fits the plate to the number of skins: four slots give 4 * 140 + 32 = 592.
    row.Rectangle().SetSize({static_cast<float>(slots) * kSwatchPitch + 32, row.Rectangle().Height()});
    row->Add<UiImage>(BoxStyle{
        .top = glass, .bottom = glass, .radius = BoxStyle::kRound, .outline = 3, .outlineColor = Palette::kSlate});
    for (int slot = 0; slot < slots; ++slot) {
        // Centres the slots on the row: four of them stand at -210, -70, 70 and 210, and a single
        // one at 0. They start out empty.
        const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * kSwatchPitch;
        row.Group({.name = "Slot", .at = {x, 0}, .size = Vec2(kSwatchSize)});
    }
}

void BuildSkinMarker(Ui marker) {
    // The ring is 136 wide, so it stands 10 clear of the swatch on each side.
    marker.Place(Anchor::Centre, {}, Vec2(kSwatchSize + 20))
        .Box({.style = RimStyle(Palette::kGold, 7), .anchor = Anchor::Fill});
    marker.Group({.name = "Arrow", .at = {0, 92}})
        .Pulse(0.12f)
        .Symbol({.icon = Icon::ChevronDown, .color = Palette::kGold, .size = 84});
}

/// Greys its button out while the price on it is more than the player has.
class AffordableOnly : public Component {
public:
    explicit AffordableOnly(Ref<UiText> price) : price_(price) {}

private:
    void OnUpdate() override {
        // The price is read back from the label, so the label must hold bare digits: atoi stops at
        // the first other character and gives 0 for a text that starts with none. A price equal to
        // the player's money still counts as affordable.
        Object().Get<UiButton>()->interactable = std::atoi(price_->Text().c_str()) <= CurrencyManager::Money();
    }

    Ref<UiText> price_;
};

void BuildCoinButton(Ui ui, ButtonName routed) {
    // The text is a placeholder that reads as a price of 0 until a real one is written over it.
    const ButtonParts button = ui.Button({.name = "BuyWithCoins",
                                          .text = "00000",
                                          .emblem = Emblem::Coin,
                                          .color = Palette::kBuy,
                                          .size = kBuyButtonSize,
                                          .routed = routed});
    button.root->Add<AffordableOnly>(button.label);
}

void BuildAdButton(Ui ui, ButtonName routed) {
    ui.Button({.name = "BuyWithAds",
               .text = "Watch 0/0",
               .emblem = Emblem::Video,
               .color = Palette::kWatchAd,
               .size = kBuyButtonSize,
               .routed = routed});
}

ElementDef BuyElement(std::string name, float height, std::function<void(Ui)> build) {
    return {.name = std::move(name),
            .build = std::move(build),
            .motion = Motion::FromRight(0.2f),
            .anchor = Anchor::BottomRight,
            .at = {-kMargin, height},
            .size = kBuyButtonSize};
}

// Returns the group around the button, not the button. It starts at scale zero and so stays out of
// sight until something scales it up.
SceneObject& AddArrow(Ui screen, std::string name, Icon icon, float x, Action onClick) {
    const Ui arrow = screen.Group({.name = name + " Arrow", .at = {x, 40}, .size = Vec2(140)});
    arrow.Button({.name = std::move(name), .icon = icon, .size = Vec2(140), .onClick = std::move(onClick)});
    arrow->SetLocalScale(Vec3(0));
    return arrow.Object();
}

// What sets one showroom apart from another. It is only read while WireShowroom runs, so a
// temporary will do.
struct ShowroomDef {
    const char* title;
    ButtonName withCoins, withAds;
    Action previous, next;
    /// Puts the name and the skins in the lower left corner, so that a tall model has the whole height.
    bool isTall = false;
};

/// Everything but the bike's figures. Returns the label for the name of the model on show.
UiText& WireShowroom(Ui screen, Showroom& showroom, const ShowroomDef& def) {
    screen.Box({.name = "Shade",  // keeps the headings legible, out over any notch
                .style = {.top = Palette::kInk.WithAlpha(0.85f), .bottom = Palette::kInk.WithAlpha(0)},
                .anchor = Anchor::TopEdge,
                .at = {0, 40},
                .size = {600, 220}});
    AddMenuHeading(screen, def.title);
    showroom.left = AddArrow(screen, "Previous", Icon::ChevronLeft, -740, def.previous);
    showroom.right = AddArrow(screen, "Next", Icon::ChevronRight, 740, def.next);
    // The skins are counted when the row is built, not now, so the number of slots fits the item
    // that the showroom has on show at that time.
    const auto skinRow = [owner = Ref(showroom)](Ui ui) {
        BuildSkinRow(ui, static_cast<int>(owner->Item().skins.size()));
    };
    // The offers form a group of their own within the screen. The ad button covers 40 to 164 from
    // the bottom and the coin button starts at 40 + 144 = 184, 20 above it. The button names are
    // copied into the functions because `def` may be gone when those run.
    showroom.popup = AddOwnGroup(
        screen, "Offers",
        {BuyElement("Coin Offer", kMargin + 144, [name = def.withCoins](Ui ui) { BuildCoinButton(ui, name); }),
         BuyElement("Ad Offer", kMargin, [name = def.withAds](Ui ui) { BuildAdButton(ui, name); }),
         {.name = "Skin Row",
          .build = skinRow,
          .motion = Motion::FromBelow(0.2f),
          .anchor = Anchor::Bottom,
          .at = {def.isTall ? kAside : 0, kMargin},
          .size = {600, 156}}});

    const Ui heading = screen.Row({.name = "Model",
                                   .spacing = 16,
                                   .anchor = def.isTall ? Anchor::Bottom : Anchor::Top,
                                   .at = def.isTall ? Vec2(kAside, 262) : Vec2(0, -140),
                                   .size = {1000, 100}});
    SceneObject& lock = heading.Badge({.name = "Locked", .emblem = Emblem::Lock, .size = 84}).Object();
    // Both references stay good for as long as this runs: the showroom component sits on the same
    // object as the callback, and the lock lies beneath it.
    screen->Add<EveryFrame>([&lock, &showroom] { lock.SetActive(!showroom.Item().isUnlock()); });
    return heading.Label({.name = "Name", .look = TextLook::Title, .fontSize = 76});
}

// Ties one row of the card to its data through member pointers: `share` picks the value from a
// bike's stats, and `label` the HomeUI field that receives the row's text. A further figure needs
// a line in the table and more height for the column.
struct Figure {
    const char* caption;
    Icon icon;
    Color color;
    float BikeStats::*share;
    Ref<UiText> HomeUI::*label;
};

constexpr Figure kFigures[] = {
    {"TOP SPEED", Icon::Speed, Palette::kOrange, &BikeStats::speed, &HomeUI::textSpeed},
    {"ACCELERATION", Icon::Rocket, Palette::kCyan, &BikeStats::acceleration, &HomeUI::textAcceleration},
    {"LEAN", Icon::RotateLeft, Palette::kGreen, &BikeStats::agility, &HomeUI::textLean},
};

// Returns the label for the number, which is left empty here; only the bar is kept up to date by
// this function.
UiText& AddFigure(Ui rows, const Figure& figure) {
    const Ui row = rows.Group({.name = figure.caption, .size = {480, 66}});
    row.Symbol({.icon = figure.icon, .color = figure.color, .anchor = Anchor::Left, .size = 56});
    row.Label(
        {.text = figure.caption, .look = TextLook::Caption, .fontSize = 24, .anchor = Anchor::TopLeft, .at = {72, -6}});
    UiImage& bar = row.Bar({.color = figure.color, .anchor = Anchor::BottomRight, .size = {410, 24}});
    row->Add<EveryFrame>([&bar, share = figure.share] {
        // Looks the selected bike up each time, so the bar also follows a change made elsewhere.
        const float target = BikeCatalog::Find(GUIManager::Instance().currentSelectedBike).Stats().*share;
        // Moves by 2 per second at most: going from 0.4 to 0.7 takes 0.15 seconds, and from empty
        // to full half a second.
        bar.SetFillAmount(MoveTowards(bar.FillAmount(), target, 2 * Time::Delta()));
    });
    return row.Label(
        {.name = "Value", .fontSize = 32, .align = Align::End, .anchor = Anchor::TopRight, .size = {190, 38}});
}

/// The card is the garage screen's, and is lent to the home scene's display for as long as it is up.
void AddFigures(Ui screen, HomeUI& display) {
    const Ui card =
        screen.Panel({.name = "Figures", .anchor = Anchor::BottomLeft, .at = Vec2(kMargin), .size = {550, 340}});
    const Ui stars =
        card.Row({.name = "Stars", .spacing = 2, .anchor = Anchor::Top, .at = {0, -16}, .size = {400, 62}});
    for (int i = 0; i < kBikeStars; ++i) AddRatingStar(stars, 62);
    // The display gets the row that holds the stars, not the single stars.
    display.star = stars.Object();

    // Three rows of 66 with two gaps of 10 take 218 of the height of 220.
    const Ui rows = card.Column({.spacing = 10, .anchor = Anchor::Bottom, .at = {0, 34}, .size = {480, 220}});
    // The dot binds first, so this assigns to the field of `display` that figure.label points to.
    for (const Figure& figure : kFigures) display.*figure.label = AddFigure(rows, figure);

    UiImage& sheen = card.Box({.name = "Flash", .color = kClear, .style = {.radius = 32}, .anchor = Anchor::Fill});
    display.flashAnim = sheen.Object().Add<Animator>();
    // The sheen starts out clear, jumps to an alpha of 0.4 when the clip plays and fades to 0, so
    // it leaves nothing behind on the card.
    display.flashAnim->clips = {
        {"Flash", {.seconds = 0.35f, .pose = [&sheen](float t) { sheen.color = kWhite.WithAlpha(0.4f * (1 - t)); }}}};
}

void BuildGarageScreen(Ui screen) {
    BikeGUI& garage = screen->Add<BikeGUI>();
    // The home scene's data and its HomeUI must already be in place when this screen is built, as
    // they are dereferenced unchecked.
    HomeUI& display = *GameManager::Instance().homeSceneData->homeUI;
    display.bikeName = WireShowroom(screen, garage,
                                    {.title = "GARAGE",
                                     .withCoins = ButtonName::BuyBikeWithCoins,
                                     .withAds = ButtonName::BikeBikeWithAds,
                                     .previous = Bind(garage, &BikeGUI::PreBike),
                                     .next = Bind(garage, &BikeGUI::NextBike)});
    AddFigures(screen, display);
}

void BuildRiderScreen(Ui screen) {
    CharacterGUI& riders = screen->Add<CharacterGUI>();
    // The arrows are bound to the component just added, so it has to be there before the
    // definition is put together.
    riders.textCharacterName = WireShowroom(screen, riders,
                                            {.title = "RIDERS",
                                             .withCoins = ButtonName::BuyCharWithCoins,
                                             .withAds = ButtonName::BuyCharacterWithAds,
                                             .previous = Bind(riders, &CharacterGUI::PreChar),
                                             .next = Bind(riders, &CharacterGUI::NextChar),
                                             .isTall = true});
}

// Expects an empty object, to which it adds the image, the lock, the component for the kind of
// item and the button. The fill shows the skin's primary colour and the broad outline its
// secondary one.
void BuildSkinButton(Ui swatch, Inventory::Kind kind, const SkinDef& skin, const MaterialRef& material) {
    swatch.Place(Anchor::Centre, {}, Vec2(kSwatchSize));
    swatch
        ->Add<UiImage>(BoxStyle{.top = skin.primary,
                                .bottom = skin.primary.Shade(0.75f),
                                .radius = BoxStyle::kRound,
                                .outline = 14,
                                .outlineColor = skin.secondary})
        .receivesPointer = true;
    swatch.Badge({.name = "Lock", .emblem = Emblem::Lock, .size = 64});

    // The two sides have different types, so the cast gives the choice their common base. From
    // here on both kinds are set up alike.
    SkinButton& button = kind == Inventory::Kind::Bike ? static_cast<SkinButton&>(swatch->Add<BikeSkinUI>())
                                                       : swatch->Add<CharacterSkinUpgrade>();
    button.skin = material;
    button.skinPrice = skin.price;
    button.watchAdsCount = skin.adsToUnlock;
    // Bound through the base class, so one line serves both kinds.
    swatch->Add<UiButton>().onClick = Bind(button, &SkinButton::ChangeSkin);
}

}  // namespace

Template SkinButtonTemplate(Inventory::Kind kind, const SkinDef& skin, MaterialRef material) {
    // Copies the skin and the material into the function, so the template does not depend on the
    // caller's definition staying alive.
    return {skin.name, [=](SceneObject& root) { BuildSkinButton(root, kind, skin, material); }};
}

void AddShowroomScreens(ScreenSet& screens) {
    screens.gui.arrowSkin = {"Skin Marker", BuildSkinMarker};
    // Each screen is a single element without a motion or place of its own; the parts inside bring
    // theirs.
    screens.Add(POPUP::BikePanel, screens.roots.home, {{.name = "Garage Screen", .build = BuildGarageScreen}});
    screens.Add(POPUP::CharacterPanel, screens.roots.home, {{.name = "Rider Screen", .build = BuildRiderScreen}});
}
