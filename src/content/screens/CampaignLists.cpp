/*
 * Builds the two lists of the campaign, worlds and levels, and the cards inside them.
 * AddCampaignLists registers a builder for each level's card as an asset and files its key in the
 * GUIManager under the level's theme, while the theme cards are made together with their list.
 * Both kinds of card go through WireCard, which hands the parts to a UIItem and leaves them in
 * their locked look. The registrar components on the two screens pass the scroll views and their
 * contents on.
 */
#include <fmt/core.h>

#include "content/levels/Campaign.h"
#include "content/screens/EveryFrame.h"
#include "content/screens/MenuPieces.h"
#include "content/screens/Screens.h"
#include "economy/LevelUIItem.h"
#include "economy/Progress.h"
#include "economy/ThemeUIItem.h"
#include "framework/GUIManager.h"
#include "framework/Registrars.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr Vec2 kCardSize{344, 600};
constexpr float kCardFooter = 160;

struct ThemeCards {
    LEVELTHEME theme;
    Color frame;
    // A pointer to a member lets the table stay constant although no GUIManager exists yet; it is
    // applied to the real one in AddCampaignLists.
    std::vector<AssetKey> GUIManager::*levelCards;
};

constexpr ThemeCards kThemes[] = {
    {LEVELTHEME::GasStation, Color::Hex(0xF0553C), &GUIManager::gasStationLevelItems},
    {LEVELTHEME::Snow, Color::Hex(0x3FA9F0), &GUIManager::snowLevelItems},
    {LEVELTHEME::Port, Color::Hex(0x8A5CF0), &GUIManager::portLevelItems},
    {LEVELTHEME::Village, Color::Hex(0x4DB83C), &GUIManager::villageLevelItems},
    {LEVELTHEME::Desert, Color::Hex(0xF09A2A), &GUIManager::desertLevelItems},
};

// With Anchor::Fill the size is added to that of the card, so the rim lies just outside its edge.
// It starts switched off.
SceneObject& AddRim(Ui card, std::string name, Color color) {
    SceneObject& object =
        card.Box({.name = std::move(name), .style = RimStyle(color, 9, 38), .anchor = Anchor::Fill, .size = {16, 16}})
            .Object();
    object.SetActive(false);
    return object;
}

/// A white sheen on a tap and a red one on a warning.
Animator& AddGlow(Ui card) {
    UiImage& sheen = card.Box({.name = "Glow", .color = kClear, .style = {.radius = 30}, .anchor = Anchor::Fill});
    // The returned pose runs long after this function, so it holds its own copy of the colour and
    // a reference to the sheen, not to this lambda. Its alpha falls evenly from 0.45 through 0.225
    // at half time to 0, which leaves the card clear again.
    const auto fading = [&](Color color) {
        return AnimationClip{.seconds = 0.5f,
                             .pose = [&sheen, color](float t) { sheen.color = color.WithAlpha(0.45f * (1 - t)); }};
    };
    Animator& glow = sheen.Object().Add<Animator>();
    glow.clips = {{"Tap", fading(kWhite)}, {"Warning", fading(Palette::kRed)}};
    return glow;
}

/// What both kinds of card have. A card is built locked.
void WireCard(UIItem& item, const CardParts& card, std::function<bool()> isPicked) {
    item.firstText = card.title;
    card.title.color = Palette::kMist;
    item.frame = card.frame;
    // Has to be stored before the next line greys the frame, or the theme's colours would be lost
    // to the item.
    item.unlockIconFrame = card.frame.style;
    card.frame.style.top = card.frame.style.bottom = Palette::kGrey.Shade(0.85f);

    item.transparentBlock = card.window
                                .Box({.name = "Veil",
                                      .color = Palette::kInk.WithAlpha(0.5f),
                                      .style = {.radius = card.picture.style.radius},
                                      .anchor = Anchor::Fill})
                                .Object();
    // Added after the veil, so that the lock is drawn over it and is not dimmed.
    item.lockImage = card.window.Badge({.name = "Lock", .emblem = Emblem::Lock, .size = 120}).Object();
    item.tapEffect = AddRim(card.root, "Tapped", kWhite);
    item.warningEffect = AddRim(card.root, "Refused", Palette::kRed);
    item.glowEffect = AddGlow(card.root);

    // The item gets this outer group, so switching it off hides the pulsing tag inside it as a
    // whole.
    const Ui badge = card.root.Group({.name = "New", .anchor = Anchor::TopRight, .at = {14, 40}, .size = {130, 52}});
    badge.Pulse(0.07f).Tag({.text = "NEW", .size = {130, 52}});
    badge->SetActive(false);
    item.newUnlock = badge.Object();

    // The golden rim shows where the race button leads.
    card.root->Add<EveryFrame>([&item, &rim = card.highlight, isPicked] { rim.SetActive(item.unlock && isPicked()); });
}

// Returns only the count, as the icon never changes. Wells 148 wide at x = -80 and 80 end at -6
// and 6, which leaves 12 units between them.
UiText& AddTally(Ui footer, Icon icon, Color color, float x, const std::string& caption) {
    const Ui well = footer
                        .Box({.name = caption,
                              .color = kWhite.WithAlpha(0.16f),
                              .style = {.radius = 22},
                              .at = {x, 0},
                              .size = {148, 124}})
                        .Object();
    well.Symbol({.icon = icon, .color = color, .at = {0, 28}, .size = 56});
    return well.Label({.name = "Count", .fontSize = 38, .at = {0, -28}, .size = {132, 46}});
}

ThemeUIItem& AddThemeCard(Ui list, const ThemeCards& look) {
    // The enumerator's name also picks the picture, so renaming a theme means renaming its texture
    // under "cards/".
    const std::string name(ToString(look.theme));
    const CardParts card = list.Group({.name = name + " Holder", .size = kCardSize})
                               .Card({.name = name,
                                      .title = Progress::DisplayName(look.theme),
                                      .picture = Texture::Find("cards/" + name),
                                      .color = look.frame,
                                      .footer = kCardFooter,
                                      .size = kCardSize});

    ThemeUIItem& item = card.root->Add<ThemeUIItem>();
    item.theme = look.theme;
    item.itemName = card.title.Text();
    item.secondText = AddTally(card.footer, Icon::Flag, kWhite, -80, "Levels");
    item.secondText->color = Palette::kMist;
    item.textTotalThemeStar = AddTally(card.footer, Icon::Star, Palette::kGold, 80, "Stars");
    // Stands for no stars out of all that can be earned: 10 rated levels with 3 stars each would
    // read "0/30".
    item.textTotalThemeStar->SetText(fmt::format("0/{}", Progress::kRatedLevels * Progress::kMaxStars));
    TextStyle plain = item.textTotalThemeStar->Style();  // black while locked, which an outline would blot
    plain.outline = 0;
    plain.shadow = {};
    item.textTotalThemeStar->SetStyle(plain);
    // Asked again on each frame while the item is unlocked, so the golden rim moves by itself when
    // currentTheme changes.
    WireCard(item, card, [theme = look.theme] { return GUIManager::Instance().currentTheme == theme; });
    card.button->onClick.Add(Bind(item, &ThemeUIItem::OnPressDown));
    return item;
}

void AddRecord(LevelUIItem& item, Ui footer) {
    const Ui stars = footer.Row({.name = "Stars", .spacing = 4, .at = {0, 30}, .size = {300, 80}});
    // Goes through the addresses of the item's three fields, so star1, star2 and star3 are filled
    // from left to right. Each star begins in slate.
    for (Ref<UiGraphic>* star : {&item.star1, &item.star2, &item.star3}) {
        *star = AddRatingStar(stars, 80);
        (*star)->color = Palette::kSlate;
    }
    const Ui best = footer.Row({.name = "Best", .spacing = 12, .at = {0, -40}, .size = {300, 44}});
    item.bestTimeText = best.Label({.name = "Caption", .text = "BEST", .fontSize = 28, .color = Palette::kMist});
    // The caption starts hidden and the time beside it is given no text, so a level without a
    // record shows neither.
    item.bestTimeText->Object().SetActive(false);
    item.bestTimeValueText = best.Label({.name = "Time", .fontSize = 36, .color = Palette::kMist});
    item.textColor = kWhite;
}

SceneObject& AddEnergyCost(Ui window) {
    const Ui plate = window.Plate(
        {.name = "Cost", .look = PlateLook::Glass, .anchor = Anchor::BottomRight, .at = {-10, 10}, .size = {112, 60}});
    plate.Amount({.emblem = Emblem::Energy, .text = "1", .fontSize = 36});
    // Starts both at scale zero and switched off, so showing it takes two steps: activate it and
    // scale it up.
    plate->SetLocalScale(Vec3(0));
    plate->SetActive(false);
    return plate.Object();
}

Animator& AddNoEnergyNotice(Ui card) {
    const Ui notice = card.Group({.name = "No Energy", .size = {300, 68}});
    notice.Tag({.text = "NO ENERGY!", .size = {300, 68}});
    UiGroup& group = notice->Add<UiGroup>();
    group.alpha = 0;
    const auto rise = [&group](float t) {
        // Fades in over the first tenth, stays full, and fades out over the last quarter. In a
        // clip of 1.6 s that means full at 0.16 s and fading from 1.2 s on.
        group.alpha = SmoothStep(0, 0.1f, t) - SmoothStep(0.75f, 1, t);
        // Rises from 30 to 100 units above the card's centre, fast at first and slower towards the
        // end.
        group.Object().SetLocalPosition({0, 30 + 70 * Eased(Ease::OutCubic, t), 0});
    };
    Animator& animator = notice->Add<Animator>();
    animator.clips = {{"NoEnergy", {.seconds = 1.6f, .pose = rise}}};
    return animator;
}

/// The root is the holder, named like the level's scene.
void BuildLevelCard(Ui holder, const CampaignLevel& level, const ThemeCards& look) {
    // Copied into strings because the check passed to WireCard keeps `scene` and is called long
    // after this builder has returned.
    const std::string scene(level.scene), title(level.title);
    const CardParts card = holder.Place(Anchor::Centre, {}, kCardSize)
                               .Card({.name = scene,
                                      .title = title,
                                      .picture = Texture::Find("cards/" + scene),
                                      .color = look.frame,
                                      .footer = kCardFooter,
                                      .size = kCardSize});

    LevelUIItem& item = card.root->Add<LevelUIItem>();
    item.theme = look.theme;
    item.itemName = title;
    item.levelTextIntro = '"' + title + '"';
    AddRecord(item, card.footer);
    // Compares scene names and not themes, since all the cards of one list share their theme.
    WireCard(item, card, [scene] { return GUIManager::Instance().currentLevelName == scene; });
    item.levelText = card.window.Label(
        {.name = "Number", .look = TextLook::Title, .anchor = Anchor::TopLeft, .at = {12, -4}, .size = {110, 84}});
    item.enegeryCost = AddEnergyCost(card.window);
    item.noEnergyText = AddNoEnergyNotice(card.root);
    card.button->onClick.Add(Bind(item, &LevelUIItem::OnPressDown));
}

/// Five cards fit the narrowest screen.
ScrollListParts AddList(Ui screen, const std::string& title, const std::string& subtitle) {
    screen.Box({.name = "Shade",
                .style = {.top = Palette::kVeil.WithAlpha(0.92f), .bottom = Palette::kVeil.WithAlpha(0.6f)},
                .anchor = Anchor::Fill,
                .size = Vec2(600)});  // out over any notch
    AddMenuHeading(screen, title, subtitle);
    // Five cards need 5 * 344 + 4 * 28 for the gaps + 2 * 40 for the padding = 1912 units. A
    // height of 720 leaves 120 beyond the cards' 600 for rims and badges that stick out.
    return screen.ScrollList({.spacing = 28, .padding = 40, .at = {0, 0}, .size = {0, 720}});
}

void BuildThemeList(Ui screen) {
    const ScrollListParts list = AddList(screen, "CHOOSE A WORLD", "Finish one world to open the next");
    AddThemeReff& registrar = screen->Add<AddThemeReff>();
    registrar.themeScroll = list.view;
    // The cards appear in the order of kThemes, and the registrar receives them in that same
    // order.
    for (const ThemeCards& look : kThemes) registrar.themeUIItems.emplace_back(AddThemeCard(list.content, look));
}

void BuildLevelList(Ui screen) {
    const std::string targets = fmt::format("Beat {} s for two stars and {} s for three", Progress::SecondsToBeat(2),
                                            Progress::SecondsToBeat(3));
    // The title is read once, while the screen is being built, so currentTheme has to be set
    // before that.
    const ScrollListParts list = AddList(screen, Progress::DisplayName(GUIManager::Instance().currentTheme), targets);
    AddLevelReff& registrar = screen->Add<AddLevelReff>();
    registrar.levelCroll = list.view;
    // The list is left empty here. The registrar receives its content object, the place for the
    // cards that AddCampaignLists registered as assets.
    registrar.levelContent = list.content.Object();
}

ElementDef BackButton() {
    return {.name = "Back Button",
            .build = [](Ui ui) { ui.Button({.name = "Back", .icon = Icon::Back, .routed = ButtonName::BackToMain}); },
            .motion = Motion::FromLeft(),
            .anchor = Anchor::TopLeft,
            .at = {40, -24},
            .size = {116, 116}};
}

}  // namespace

void AddCampaignLists(ScreenSet& screens) {
    for (const ThemeCards& look : kThemes) {
        for (const CampaignLevel& level : LevelsOf(look.theme)) {
            // The builder runs later and keeps references, so both rows must outlive this loop.
            // `look` lies in the constant table above, and LevelsOf has to hand out levels that
            // last just as long.
            const auto build = [&level, &look](SceneObject& holder) { BuildLevelCard(holder, level, look); };
            (screens.gui.*look.levelCards).push_back(Assets::Register(std::string(level.scene), build));
        }
    }

    // The hub addresses these elements by index, and never shows element 1 of either group.
    const UiRoots& roots = screens.roots;
    // The empty braces take up index 1, which keeps the theme list at index 2; without them it
    // would slide into the place that is never shown. The back button hangs under the top bar,
    // apart from the list.
    screens.Add({std::string(ToString(POPUP::ThemePanel)),
                 {Element(roots.topBar, BackButton()),
                  {},
                  Element(roots.home, {.name = "Theme List", .build = BuildThemeList})}});
    screens.Add({std::string(ToString(POPUP::LevelPanel)),
                 {Element(roots.home, {.name = "Level List", .build = BuildLevelList}), {}}});
}
