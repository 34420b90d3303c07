/*
 * Builds the screen that offers a ride on a new bike and the sale of that bike. BuildScreen adds
 * one TryNewBike component and gives it a group of eight elements: a showcase, two for the
 * invitation, four for the sale and a close button. The builders place the widgets, and per-frame
 * callbacks copy the price and the countdown out of the component. Positions are tuned across
 * elements, so moving one can pull apart things that look like a unit.
 */
#include "content/bikes/BikeCatalog.h"
#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "content/store/BikePortrait.h"
#include "content/store/Products.h"
#include "economy/TryNewBike.h"
#include "framework/SmallPopup.h"

using namespace ZorvGame::Ultilities;

namespace {

// Size of the panel and also of the showcase and invitation elements. The invitation sits at the
// origin, so positions inside it equal canvas positions.
constexpr Vec2 kPanelSize{1580, 650};
constexpr float kPanelDrop = 90;  ///< leaves the top of the screen to the balances
constexpr float kColumn = 400;    ///< canvas x of the right half
// Used inside the invitation and as the position of the sale headline, so both ribbons appear at
// the same spot.
constexpr Vec2 kRibbonAt{0, 268};
constexpr Vec2 kRibbonSize{860, 124};
constexpr Vec2 kChoiceSize{660, 190};
constexpr Vec2 kChoiceButtonSize{330, 136};

// The one place that decides which bike is shown; picture, name and stats all come from here.
const BikeDef& Bike() {
    return BikeCatalog::Find(TryNewBike::kBike);
}

void BuildShowcase(Ui ui) {
    const Ui panel = ui.Panel({.at = {0, -kPanelDrop}, .size = kPanelSize});
    const BoxStyle sky{.top = Color::Hex(0x2C63D8),
                       .bottom = Color::Hex(0x7FD4FF),
                       .radius = 30,
                       .outline = 5,
                       .outlineColor = Palette::kInk};
    const Ui stage = panel.Box({.name = "Stage", .style = sky, .at = {-365, -22}, .size = {770, 530}}).Object();
    // The negative size leaves 6 units free on each side, just more than the stage's outline of 5,
    // so the rays do not run over it.
    const Ui rays = stage.Group({.name = "Rays", .anchor = Anchor::Fill, .size = {-12, -12}});
    // The burst is 900 across and the stage 770 by 530, so without the clip the rays would spill
    // onto the panel.
    rays->Add<UiClip>();
    rays.SunBurst({.color = kWhite.WithAlpha(0.75f), .at = {0, 20}, .size = 900});
    const BoxStyle shadow{.radius = BoxStyle::kRound, .softness = 36};
    // Added after the rays and before the portrait, which puts the shadow between them.
    stage.Box({.name = "Shadow",
               .color = Palette::kInk.WithAlpha(0.4f),
               .style = shadow,
               .at = {0, -150},
               .size = {560, 56}});
    AddBikePortrait(stage, Bike(), {0, 26}, 720);
    stage.Label({.name = "Name", .text = Bike().displayName, .fontSize = 62, .anchor = Anchor::Bottom, .at = {0, 16}});
}

// Label and bar take 250 + 380 = 630 of the 640 units, so a longer name has only 10 to spare. Four
// lines of 52 with gaps of 8 make 232, which fits the well's height of 270.
void AddStat(Ui column, const char* name, float value) {
    const Ui line = column.Group({.name = name, .size = {640, 52}});
    line.Label({.text = name, .fontSize = 34, .align = Align::Start, .anchor = Anchor::Left, .size = {250, 44}});
    line.Bar({.value = value, .segments = 5, .anchor = Anchor::Right, .size = {380, 38}});
}

void BuildInvitation(Ui ui) {
    ui.Ribbon({.text = "TRY A NEW BIKE!",
               .color = Palette::kOrange,
               .anchor = Anchor::Centre,
               .at = kRibbonAt,
               .size = kRibbonSize});
    ui.Label({.text = "Take it for a spin in the next race!",
              .look = TextLook::Body,
              .fontSize = 40,
              .at = {kColumn, 130},
              .size = {680, 56}});
    const Ui well = ui.Plate({.look = PlateLook::Well, .at = {kColumn, -50}, .size = {690, 270}});
    const Ui column = well.Column({.spacing = 8});
    const BikeStats stats = Bike().Stats();
    AddStat(column, "SPEED", stats.speed);
    AddStat(column, "ACCELERATION", stats.acceleration);
    AddStat(column, "AGILITY", stats.agility);
    AddStat(column, "GRIP", stats.grip);
}

void BuildTryButton(Ui ui) {
    // The pulse changes the scale of its own object, so it gets a layer and leaves the element
    // itself alone. The button takes its size from the element, 480 by 150 as set in BuildScreen.
    ui.Layer("Pulse").Pulse().Button({.name = "TryBike",
                                      .text = "TEST RIDE",
                                      .emblem = Emblem::Energy,
                                      .price = "1",
                                      .color = Palette::kMain,
                                      .size = ui.Rectangle().Size()});
}

void BuildSaleHeadline(Ui ui) {
    ui.Ribbon({.text = "KEEP THIS BIKE!", .color = Palette::kRed, .anchor = Anchor::Centre, .size = kRibbonSize});
}

void BuildSaleTerms(Ui ui) {
    ui.Label(
        {.text = "A one-time deal. Pick your way:", .look = TextLook::Body, .fontSize = 38, .anchor = Anchor::Fill});
}

/// Either way of keeping the bike costs the coins too. They are the first child.
UiText& BeginChoice(Ui ui) {
    // The background is a component of the element and not a child. Call this before adding
    // anything else, or the amount is no longer the first child.
    ui->Add<UiImage>(BoxStyle{.top = Palette::kSlate, .bottom = Palette::Darker(Palette::kSlate, 0.25f), .radius = 28});
    return ui.Amount({.fontSize = 54, .at = {-195, 0}});
}

// Returned by value, so the ad choice can fill in its own name, text and colours without touching
// the purchase button.
ButtonDef ChoiceButton() {
    return {.anchor = Anchor::Right, .at = {-24, 0}, .size = kChoiceButtonSize};
}

void AddPlus(Ui ui) {
    // Fits between the amount and the button. In a choice 660 wide the button covers x from -24 to
    // 306, and the plus ends at -56 + 24 = -32.
    ui.Symbol({.icon = Icon::Plus, .color = Palette::kMist, .at = {-56, 0}, .size = 48});
}

void BuildPurchaseChoice(Ui ui, const TryNewBike& offer) {
    UiText& coins = BeginChoice(ui);
    AddPlus(ui);
    AddPurchaseButton(ui, Products::kTriedBike, ChoiceButton());
    // Read in each frame, so a price that is set or changed after the build still shows.
    ui->Add<EveryFrame>([&coins, &offer] { coins.SetText(std::to_string(offer.priceToBuy)); });
}

/// Red for a bargain, and grey when nothing is off.
void AddDiscountSeal(Ui ui, Vec2 at) {
    const BoxStyle style{.radius = BoxStyle::kRound,
                         .outline = 6,
                         .outlineColor = kWhite,
                         .shadow = {Palette::kInk.WithAlpha(0.5f), {0, -5}, 8}};
    UiImage& disc = ui.Box({.name = "Discount", .style = style, .at = at, .size = Vec2(156)});
    const Ui seal = disc.Object();
    seal->SetLocalEuler({0, 0, -10});
    // Left without text here. The callback below reads whatever the label holds at the time.
    const UiText& percentage = seal.Label({.name = "Percentage", .fontSize = 54, .at = {0, 16}, .size = {124, 60}});
    seal.Label({.text = "OFF", .fontSize = 34, .at = {0, -32}});
    seal->Add<EveryFrame>([&disc, &percentage] {
        // The colour follows the label's text: exactly "0%" is grey, and anything else, even an
        // empty label, is red. The bottom has to be set first, because the top is a lighter shade
        // of it.
        disc.style.bottom = percentage.Text() == "0%" ? Palette::kGrey : Palette::kRed;
        disc.style.top = Palette::Lighter(disc.style.bottom, 0.2f);
    });
}

/// The countdown and the discount hold for both choices, so they lie on the picture of the bike.
void BuildAdChoice(Ui ui, const TryNewBike& offer) {
    // Relative to this choice, whose centre is at {400, -36}. The clock lands at 400 - 1060 = -660
    // and the seal at 400 - 490 = -90, both at height 64. The stage in the showcase spans x from
    // -750 to 20, so both lie on it; moving either element means adjusting these.
    constexpr Vec2 kClockAt{-1060, 100}, kDiscountAt{-490, 100};
    BeginChoice(ui);
    ButtonDef button = ChoiceButton();
    button.name = "KeepForAd";
    button.text = "WATCH";
    button.emblem = Emblem::Video;
    button.color = Palette::kWatchAd;
    ui.Button(button);

    UiImage& ring = ui.Dial({.at = kClockAt, .size = 136});
    // Share of the time that is left: full at the start of the countdown, a third with a third
    // remaining, empty at zero.
    ui->Add<EveryFrame>([&ring, &offer] { ring.SetFillAmount(offer.timeAutoClose / TryNewBike::kCountdownSeconds); });
    ui.Label({.name = "Seconds", .text = "9", .fontSize = 68, .at = kClockAt});

    AddDiscountSeal(ui, kDiscountAt);
    AddPlus(ui);
}

void BuildScreen(Ui screen) {
    screen.Dimmer();
    // Created before the elements, since two of the builders refer to it.
    TryNewBike& offer = screen->Add<TryNewBike>();
    // Adapts a builder that also needs the offer to the form that takes just a Ui. The inner
    // function copies the Ref and the function pointer, so it stays usable after BuildScreen has
    // returned.
    const auto choice = [owner = Ref(offer)](void (*build)(Ui, const TryNewBike&)) {
        return [owner, build](Ui ui) { build(ui, *owner); };
    };
    // Later elements lie over earlier ones. The ad choice has to follow the showcase, or the
    // picture would cover its clock and discount seal.
    offer.popup =
        AddOwnGroup(screen, "Elements",
                    {PoppingElement("Try Showcase", BuildShowcase, {0, 15}, kPanelSize),
                     PoppingElement("Try Invitation", BuildInvitation, {0, 0}, kPanelSize),
                     PoppingElement("Try Button", BuildTryButton, {kColumn, -288}, {480, 150}),
                     PoppingElement("Sale Headline", BuildSaleHeadline, kRibbonAt, kRibbonSize),
                     PoppingElement("Sale Terms", BuildSaleTerms, {kColumn, 128}, {640, 56}),
                     PoppingElement("Sale Purchase", choice(BuildPurchaseChoice), {kColumn, -262}, kChoiceSize),
                     PoppingElement("Sale Ad", choice(BuildAdChoice), {kColumn, -36}, kChoiceSize),
                     OfferCloseButton("Sale Close")});
}

}  // namespace

void AddTryBikeScreen(ScreenSet& screens) {
    screens.Add(POPUP::TryNewBike, screens.roots.results,
                {{.name = "Try Bike Screen", .build = BuildScreen, .sound = SoundName::BigPop}});
}
