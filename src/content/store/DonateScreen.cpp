/*
 * Builds the donate popup: a card for a video, cards for buying ad removal or the combo, and the
 * panels for claiming prizes. Each is a named element with its own builder, and the group of them
 * is handed to DonateAds as its popup. The combo and video cards draw on the same prize tables as
 * their claim panels, so the amounts offered and claimed agree.
 */
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "content/store/Goods.h"
#include "content/store/Products.h"
#include "economy/DonateAds.h"
#include "framework/SmallPopup.h"

using namespace ZorvGame::Ultilities;

namespace {

using Prizes = std::span<const DonateAds::Prize>;

constexpr Vec2 kCardSize{570, 620};
// Cards 570 wide at these places leave a gap of 52 between them.
constexpr Vec2 kLeftCard{-311, 74}, kRightCard{311, 74};
constexpr Vec2 kClaimSize{1080, 600};
constexpr Vec2 kClaimAt{0, 44};
constexpr Vec2 kButtonSize{420, 124};

std::string AmountText(const DonateAds::Prize& prize) {
    return "+" + std::to_string(prize.value);
}

/// Side by side, each as its amount followed by its pile.
void AddPrizes(Ui ui, Prizes prizes, float y, float scale) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Centres the row on x = 0: two prizes at a scale of 1 stand at -160 and 160, and a single
        // one at 0. An empty span never gets here, so the unsigned size() - 1 cannot wrap round.
        const float x = (i - (prizes.size() - 1) / 2.0f) * 320 * scale;
        // The text shrinks less than the piles do, to stay readable: at a scale of 0.54 it is
        // about 52 high, where plain scaling of 70 would give 38.
        ui.Label({.text = AmountText(prizes[i]), .fontSize = 30 + 40 * scale, .at = {x, y - 160 * scale}});
        AddPile(ui, prizes[i].type, prizes[i].type == CURRENCY::Diamond ? Bulk::Few : Bulk::Stack, {x, y}, scale);
    }
}

CardParts AddCard(Ui ui, const std::string& title, Color color) {
    return AddSaleCard(ui, {.title = title, .color = color, .footer = 160, .size = kCardSize});
}

void BuildAdCard(Ui ui) {
    const CardParts card = AddCard(ui, "WATCH A VIDEO", Palette::kBlue);
    AddPrizes(card.window, DonateAds::kAdPrizes, 34, 1);
    const ButtonParts button = card.footer.Button(
        {.name = "DonateAd", .text = "FREE", .emblem = Emblem::Video, .color = Palette::kWatchAd, .size = kButtonSize});
    SpreadButtonOver(button.root, card.root);
}

CardParts AddProductCard(Ui ui, const ProductDef& product) {
    const CardParts card = AddCard(ui, product.title, Palette::kPurple);
    // The button sits in the footer, but its touch area is stretched over the whole card. The
    // card's title label goes along so that the purchase components can refer to it.
    SpreadButtonOver(AddPurchaseButton(card.footer, product, {.size = kButtonSize}, card.title).Object(), card.root);
    return card;
}

void BuildRemoveAdsCard(Ui ui) {
    AddNoAdsSign(AddProductCard(ui, Products::kRemoveAds).window);
}

void BuildComboCard(Ui ui) {
    const Ui window = AddProductCard(ui, Products::kCombo).window;
    AddNoAdsSign(window, {-150, 108}, 0.48f);
    window.Label({.text = "NO ADS", .fontSize = 72, .color = Palette::kGold, .at = {68, 108}});
    // At this scale neighbouring piles are about 173 apart and their amounts stand 86 above them,
    // which leaves the upper part of the window to the sign and its text.
    AddPrizes(window, DonateAds::kComboPrizes, -48, 0.54f);
}

void BuildClaimPanel(Ui ui, Prizes prizes) {
    const Ui panel = ui.Panel({.title = "THANK YOU!", .titleColor = Palette::kGreen, .size = kClaimSize});
    panel.SunBurst({.color = Palette::kGold.WithAlpha(0.5f), .at = {0, 50}, .size = 520});
    AddPrizes(ui, prizes, 90, 0.95f);
    ui.Group({.anchor = Anchor::Bottom, .at = {0, 40}, .size = kButtonSize})
        .Pulse()
        .Button({.name = "Claim", .text = "CLAIM", .color = Palette::kMain, .size = kButtonSize});
}

void BuildScreen(Ui screen) {
    screen.Dimmer(0.86f);
    screen.Label(
        {.name = "Headline", .text = "SUPPORT THE GAME", .look = TextLook::Hero, .fontSize = 92, .at = {0, 458}});
    // Makes a builder for a given prize table, so one panel serves both claims. The span is copied
    // but not the prizes, so the table must outlive the builder.
    const auto claim = [](Prizes prizes) { return [prizes](Ui ui) { BuildClaimPanel(ui, prizes); }; };
    screen->Add<DonateAds>().popup =
        AddOwnGroup(screen, "Elements",
                    {PoppingElement("Donate Ad", BuildAdCard, kLeftCard, kCardSize),
                     PoppingElement("Donate Remove Ads", BuildRemoveAdsCard, kRightCard, kCardSize),
                     PoppingElement("Donate Ad Claim", claim(DonateAds::kAdPrizes), kClaimAt, kClaimSize),
                     PoppingElement("Donate Combo Claim", claim(DonateAds::kComboPrizes), kClaimAt, kClaimSize),
                     PoppingElement("Donate Combo", BuildComboCard, kRightCard, kCardSize),
                     OfferCloseButton("Donate Close", {680, 330})});
}

}  // namespace

void AddDonateScreen(ScreenSet& screens) {
    screens.Add(POPUP::DonateAds, screens.roots.results,
                {{.name = "Donate Screen", .build = BuildScreen, .sound = SoundName::BigPop}});
}
