/*
 * Builds the store screen from tables: a scrolling list of cards, a row of tabs that jump along
 * it, and a frame with the heading and the restore buttons. For each section the list takes the
 * matching in-game deals first and then the matching store packs, so one loop decides a card's
 * place, its pile and its sticker. Packs go through Sell, which wires up a store purchase, while
 * deals trade one balance or an ad for another through IAPStoreCurrency. What can change while the
 * screen exists, such as a full tank or removed ads, is checked again in each frame instead of
 * being pushed to the cards.
 */
#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "content/store/Goods.h"
#include "content/store/Products.h"
#include "economy/ContentText.h"
#include "economy/IAPManager.h"
#include "economy/IAPStoreCurrency.h"
#include "foundation/DataManager.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"

using namespace ZorvGame::Ultilities;

namespace {

using Reward = IAPButtonExtent::IAPReward;

constexpr Vec2 kCardSize{350, 560};
constexpr Vec2 kPriceSize{306, 112};
constexpr Vec2 kPictureAt{0, 34};

/// One tab, and its stretch of the list.
struct Section {
    // Stem of the tab's object name: "Coins" gives "CoinsTab". The text the player reads is `tab`.
    const char* name;
    const char* tab;
    CURRENCY currency;
    Color color;
    // Handed to SetShopScrollValue when the tab is pressed. It is a fixed number, not worked out
    // from the cards, so 0.63 has to be adjusted by hand when cards are added or removed before or
    // after the diamonds.
    float scrollPosition;
};
// The order counts twice: it is the order of the stretches in the list and of the tabs above it.
// Entry i also fills slot i of the tab arrays in ContentText, and entry 0 starts out selected.
constexpr Section kSections[] = {
    {"Coins", "COINS", CURRENCY::Money, Color::Hex(0xF59A1E), 0},
    {"Diamonds", "DIAMONDS", CURRENCY::Diamond, Color::Hex(0x2F9BF0), 0.63f},
    {"Energy", "ENERGY", CURRENCY::Energy, Palette::kPurple, 1},
};

/// Something that is sold without the store.
struct Deal {
    // Name of the button's object; the card shows `title`.
    const char* button;
    const char* title;
    Reward reward, price;
};
// Within one currency the order here is the order on the shelf, and a later deal gets a bigger
// pile.
constexpr Deal kDeals[] = {
    {"CoinsForAd", "FREE COINS", {CURRENCY::Money, 500}, {CURRENCY::WatchAds, 1}},
    {"CoinsForDiamonds", "COIN SWAP", {CURRENCY::Money, 2500}, {CURRENCY::Diamond, 10}},
    {"EnergyForAd", "FREE ENERGY", {CURRENCY::Energy, 3}, {CURRENCY::WatchAds, 1}},
    {"EnergyForDiamonds", "TOP UP", {CURRENCY::Energy, 8}, {CURRENCY::Diamond, 5}},
};

// Without user data the answer is no. The ACTIVE sticker asks in each frame, so the null test has
// to stay.
bool AreAdsRemoved() {
    return DataManager::UserData() && DataManager::UserData()->isRemovedAds();
}

CardParts AddCard(Ui list, const std::string& title, Color color) {
    return AddSaleCard(list, {.title = title, .color = color, .footer = 146, .size = kCardSize}, kPictureAt);
}

// Returns the pile so that a deal can use it as the place its reward effect refers to.
Ui ShowGoods(const CardParts& card, const Reward& goods, Bulk bulk) {
    const Ui pile = AddPile(card.window, goods.type, bulk, kPictureAt, 0.92f);
    card.window.Label({.name = "Amount",
                       .text = "+" + std::to_string(goods.value),
                       .fontSize = 62,
                       .anchor = Anchor::Bottom,
                       .at = {0, 14}});
    return pile;
}

void AddSticker(Ui place, const std::string& text, Color color) {
    place.Tag({.text = text, .color = color, .anchor = Anchor::Top, .at = {0, 34}, .size = {220, 50}});
}

/// Shows while the card's offer is not on sale: energy, to a full tank.
template <class Offer>
void MarkFullTank(const CardParts& card, const Offer& offer) {
    const Ui full = card.root.Layer("TankFull");
    AddSticker(full, "TANK FULL", Palette::kGreen);
    // The check sits on the card's root and not on the layer it switches, so it does not depend on
    // that layer being active. The offer is held through a Ref and tested first: once it is gone,
    // the sticker is hidden.
    card.root->Add<EveryFrame>([full, offer = Ref(offer)] { full->SetActive(offer && !offer->IsOnSale()); });
}

/// The card shakes for a press that buys nothing.
IAPButtonExtent& Sell(const CardParts& card, const ProductDef& product) {
    card.root->Add<IAPUIItem>();
    IAPButtonExtent& extent = AddPurchaseButton(card.footer, product, {.size = kPriceSize}, card.title);
    SpreadButtonOver(extent.Object(), card.root);
    extent.startParticlePosition = card.window.Object();
    // The click sound is tied to the sale. A press on an energy pack while the tank is full stays
    // silent.
    extent.Object().Get<UiButton>()->onClick.Add([&extent] {
        if (extent.IsOnSale()) SoundManager::Instance().PlayUIClickSound();
    });
    // Thanks wait for the completed purchase, since a click may still end without one.
    extent.Object().Get<PurchaseButton>()->onPurchaseComplete.Add(
        [](const StoreProduct&) { GUIManager::Instance().ShowThanksPurchase(); });
    // Handed back because the caller still has to register the extent with AddIAP.
    return extent;
}

IAPButtonExtent& AddRemoveAds(Ui list) {
    const CardParts card = AddCard(list, Products::kRemoveAds.title, Palette::kRed);
    AddNoAdsSign(card.window, kPictureAt + Vec2(0, 8), 0.82f);
    card.window.Label({.text = "No banners or breaks.\nReward videos stay.",
                       .look = TextLook::Caption,
                       .fontSize = 26,
                       .color = kWhite,
                       .anchor = Anchor::Bottom,
                       .at = {0, 14},
                       .size = {290, 70}});
    const Ui owned = card.root.Layer("Owned");
    AddSticker(owned, "ACTIVE", Palette::kGreen);
    // Looking again in each frame lets the sticker appear after a purchase or a restore without
    // rebuilding the card.
    card.root->Add<EveryFrame>([owned] { owned->SetActive(AreAdsRemoved()); });
    return Sell(card, Products::kRemoveAds);
}

void AddDeal(Ui list, const Deal& deal, Color color, Bulk bulk) {
    const CardParts card = AddCard(list, deal.title, color);
    card.root->Add<IAPUIItem>().tapEffect = card.highlight;
    IAPStoreCurrency& item = card.root->Add<IAPStoreCurrency>();
    item.reward = deal.reward;
    item.buyWith = deal.price;
    item.effectPos = ShowGoods(card, deal.reward, bulk).Object();

    // Two kinds of price are told apart here. CoinsForAd shows the video emblem and "FREE";
    // CoinsForDiamonds shows the diamond and "10". Whatever is not an ad gets the diamond emblem,
    // so a deal priced in another currency needs a new case.
    const bool isFree = deal.price.type == CURRENCY::WatchAds;
    const ButtonParts button = card.footer.Button({.name = deal.button,
                                                   .emblem = isFree ? Emblem::Video : Emblem::Diamond,
                                                   .price = isFree ? "FREE" : std::to_string(deal.price.value),
                                                   .color = isFree ? Palette::kWatchAd : Palette::kPlain,
                                                   .size = kPriceSize,
                                                   .onClick = Bind(item, &IAPStoreCurrency::BuyTheItem)});
    SpreadButtonOver(button.root, card.root);
    // Energy is the one reward here with an upper limit, so other deals need no sticker.
    if (deal.reward.type == CURRENCY::Energy) MarkFullTank(card, item);
}

/// The piles grow from card to card.
void AddSection(Ui list, const Section& section, AddIAP& registrar) {
    // Running size of the piles, shared by both loops. Coins and energy have two deals each, which
    // take 0 and 1, so their packs start at 2; the diamond packs start at 1. The cast to Bulk is
    // unchecked, so a section must not hold more cards than Bulk has values.
    int bulk = section.currency == CURRENCY::Diamond ? 1 : 0;  // no deal sells diamonds
    for (const Deal& deal : kDeals) {
        if (deal.reward.type == section.currency) AddDeal(list, deal, section.color, static_cast<Bulk>(bulk++));
    }
    for (const ProductDef& pack : Products::kPacks) {
        // The reward is read without a null test: a product listed in kPacks must have one.
        // Remove-ads, which gives no currency, has a card of its own instead.
        if (pack.reward->type != section.currency) continue;
        const CardParts card = AddCard(list, pack.title, section.color);
        const auto size = static_cast<Bulk>(bulk++);
        ShowGoods(card, *pack.reward, size);
        // The number rises with each card, so at most one pack in a section can reach Chest.
        // Adding a deal moves the sticker to an earlier pack.
        if (size == Bulk::Chest) AddSticker(card.root, "BEST VALUE", Palette::kRed);
        IAPButtonExtent& extent = Sell(card, pack);
        // Store products are registered in the order of the list, after remove-ads. Deals are left
        // out because they do not go through the store.
        registrar.iaps.emplace_back(extent);
        if (section.currency == CURRENCY::Energy) MarkFullTank(card, extent);
    }
}

void AddShelves(Ui screen) {
    // Cards are added to the scrolling content, not to the screen, whose number of children
    // matters to the tabs.
    const Ui list = screen.ScrollList({.spacing = 24, .padding = 48, .at = {0, -58}, .size = {0, 660}}).content;
    AddIAP& registrar = list->Add<AddIAP>();
    registrar.iaps.emplace_back(AddRemoveAds(list));
    for (const Section& section : kSections) {
        // A divider comes before each section, the first included, where it parts the remove-ads
        // card from the coins.
        list.Box({.name = "Divider", .color = kWhite.WithAlpha(0.16f), .style = {.radius = 4}, .size = {8, 440}});
        AddSection(list, section, registrar);
    }
}

void AddTabs(Ui screen) {
    const Ui row = screen.Row({.name = "Tabs", .spacing = 20, .at = {0, 312}});
    ContentText& tabs = row->Add<ContentText>();
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        const Section& section = kSections[i];
        const TabParts tab = row.Tab({.name = std::string(section.name) + "Tab",
                                      .text = section.tab,
                                      .selected = i == 0,
                                      .size = {340, 110},
                                      .onClick = Bind(tabs, &ContentText::SetShopScrollValue, section.scrollPosition)});
        // Slot i must belong to section i, so that highlight and label match the tab that was
        // pressed.
        tabs.imagesContext[i] = tab.highlight;
        tabs.textsContext[i] = tab.label;
    }
}

/// The bottom centre is left to the banner.
void AddRestoreButtons(Ui area) {
    // Dereferenced at once, so the manager has to exist before the screen is built.
    IAPManager& manager = *IAPManager::instance();
    // One line with two uses: it states the energy limit, read once during the build, until the
    // outcome of a restore replaces it.
    UiText& outcome = area.Label({.name = "Outcome",
                                  .text = "Energy fills up to " + std::to_string(GameDatas::MaxEnergy()),
                                  .look = TextLook::Caption,
                                  .fontSize = 32,
                                  .align = Align::Start,
                                  .anchor = Anchor::BottomLeft,
                                  .at = {56, 72},
                                  .size = {540, 44}});
    manager.onRestore.Add(outcome, [&outcome] {
        // With no products at all this is false, and the player reads that nothing was found.
        const bool hasAny = std::ranges::any_of(StoreService::Products(), &StoreProduct::hasReceipt);
        outcome.SetText(hasAny ? "Your purchases are restored" : "No purchases were found");
    });
    // This restore is judged by the ads alone. Receipts for other products do not change its
    // message.
    manager.onRestoreAnyPurchased.Add(
        outcome, [&outcome] { outcome.SetText(AreAdsRemoved() ? "Ads are removed" : "No purchases were found"); });

    const Ui row = area.Row({.spacing = 16, .anchor = Anchor::BottomRight, .at = {-48, 40}});
    const auto addButton = [&](const char* name, const char* text) {
        return Ref(row.Button({.name = name, .text = text, .icon = Icon::Restore, .size = {270, 96}}).button);
    };
    // Where CanRestore is false there is a single button. It then carries the plain "RESTORE" text
    // but still fills buttonRestoreAnyPurchased, and buttonRestore is not assigned here.
    const bool hasBoth = IAPManager::CanRestore();
    manager.buttonRestoreAnyPurchased = addButton("RestoreAny", hasBoth ? "NO ADS" : "RESTORE");
    if (hasBoth) manager.buttonRestore = addButton("Restore", "RESTORE");
    // Comes last, when the button fields above have been filled.
    manager.BindRestoreButtons();
}

/// The tabs look for the list once the screen has exactly these three children.
void BuildStore(Ui screen) {
    // Backdrop, heading and restore buttons go inside this layer, so they add nothing to the
    // count. The list and the tab row are the other two children.
    const Ui frame = screen.Layer("Frame");
    frame.Backdrop();
    const Ui safe = SafeArea::Create(frame.Object());
    AddMenuHeading(safe, "STORE", "Stock up for the next ride");
    AddRestoreButtons(safe);
    AddShelves(screen);
    AddTabs(screen);
}

/// The revive screen takes the balances with it when it makes way for the store.
void ShowBalances() {
    PopupManager& popups = PopupManager::Instance();
    // The panel may still be up from another screen; the test avoids asking for it twice.
    if (!popups.IsPresent(POPUP::CurrencyInfoPanel)) popups.ShowPopup(POPUP::CurrencyInfoPanel);
}

}  // namespace

void AddStoreScreen(ScreenSet& screens) {
    // The balances are requested through onShow and not in the build, because they can disappear
    // between two visits.
    screens.Add(POPUP::StorePanel, screens.roots.menus,
                {{.name = "Store Screen", .build = BuildStore, .sound = SoundName::Appear, .onShow = ShowBalances}});
}
