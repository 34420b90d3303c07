/*
 * Builds the home menu as three popups under one root: the main panel with logo, menu buttons and
 * free coins, the player's card, and the race button. Showing the main panel also opens the
 * player's card, and starting to close it closes the card, so those two stay in step. The race
 * button is registered on its own and is not tied to them here. Most buttons only name a routed
 * event, while the free coins button also binds a call of its own. Names and star counts are read
 * when the card is built.
 */
#include "content/bikes/RiderCatalog.h"
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "economy/Progress.h"
#include "foundation/GameDatas.h"
#include "framework/ButtonEvents.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kMargin = 48;
const Vec2 kMenuButton{372, 120};

// Rows are 140 units apart, the button's height and a gap of 20, so row 0 sits at y = 180 and row
// 3 at -240. Each row slides in 0.03 s after the one above.
ElementDef MenuButton(int row, const char* name, const char* text, Icon icon, ButtonName routed) {
    // The copied captures include the bare pointers `name` and `text`, not their characters. Pass
    // string literals, as the builder may run long after this function has returned.
    const auto build = [=](Ui ui) {
        ui.Button({.name = name, .text = text, .icon = icon, .size = kMenuButton, .routed = routed});
    };
    return {.name = std::string("Menu") + name,
            .build = build,
            .motion = Motion::FromLeft(),
            .anchor = Anchor::Left,
            .at = {kMargin, 180 - row * (kMenuButton.y + 20)},
            .size = kMenuButton,
            .showDelay = 0.03f * row};
}

void BuildFreeCoins(Ui ui) {
    ui.Plate({.look = PlateLook::Glass, .anchor = Anchor::Fill, .size = Vec2(0)});
    ui.SunBurst({.at = {0, 60}, .size = 320});
    // The large coin is added last, so that it lies in front of the two smaller ones.
    const Ui heap = ui.Group({.name = "Heap", .at = {0, 62}}).Pulse();
    heap.Badge({.at = {-62, -14}, .size = 104});
    heap.Badge({.at = {62, -14}, .size = 104});
    heap.Badge({.at = {0, 8}, .size = 140});
    ui.Tag({.text = "FREE COINS", .anchor = Anchor::Top, .at = {0, 24}, .size = {260, 56}});

    // The "+500" is only a caption, so a different reward has to be changed here as well.
    const ButtonParts button = ui.Button({.name = "FreeCoins",
                                          .text = "+500",
                                          .emblem = Emblem::Video,
                                          .color = Palette::kWatchAd,
                                          .anchor = Anchor::Bottom,
                                          .at = {0, 22},
                                          .size = {296, 116},
                                          .routed = ButtonName::GetFreeCoin});
    // Besides its routed event, the button calls GetFreeCoin and passes its own rectangle along.
    // This is set after the button is made, because the rectangle does not exist before.
    button.root->Get<ButtonEvents>()->onClick =
        Bind(GUIManager::Instance(), &GUIManager::GetFreeCoin, Ref(button.root.Rectangle()));
}

void BuildLetsRace(Ui ui) {
    // The pulse runs on a layer inside the element, which keeps it apart from the element's own
    // slide from the right. The button takes its size from the element, and Enter works as a
    // click.
    ui.Layer("Beat").Pulse(0.025f).Button({.name = "LetsRace",
                                           .text = "LET'S RACE!",
                                           .icon = Icon::Flag,
                                           .color = Palette::kMain,
                                           .size = ui.Rectangle().Size(),
                                           .routed = ButtonName::Play,
                                           .keys = {Key::Enter}});
}

// Walks the themes by their numeric value, so LEVELTHEME must count up from 0 without gaps. The
// braces also need an enum with a fixed underlying type that takes an int without narrowing.
int StarsWon() {
    int stars = 0;
    for (int theme = 0; theme < CountOf<LEVELTHEME>(); ++theme) stars += Progress::StarTotal(LEVELTHEME{theme});
    return stars;
}

void BuildPlayerInfo(Ui ui) {
    // The most that can be won, worked out from the same constants as the ratings, so that the
    // total follows when a theme is added.
    const int allStars = CountOf<LEVELTHEME>() * Progress::kRatedLevels * Progress::kMaxStars;
    ui.Plate({.look = PlateLook::Glass, .anchor = Anchor::Fill, .size = Vec2(0)});
    // Both names get 290 units from x = 32 and so end at 322 of the card's 540, which leaves the
    // right side to the star count.
    ui.Label({.text = RiderCatalog::Find(GameDatas::CurrentCharacter()).displayName,
              .align = Align::Start,
              .anchor = Anchor::Left,
              .at = {32, 20},
              .size = {290, 56}});
    ui.Label({.text = BikeCatalog::Find(GameDatas::CurrentBike()).displayName,
              .look = TextLook::Caption,
              .align = Align::Start,
              .anchor = Anchor::Left,
              .at = {32, -28},
              .size = {290, 36}});
    ui.Amount({.emblem = Emblem::Star,
               .text = std::to_string(StarsWon()) + "/" + std::to_string(allStars),
               .fontSize = 42,
               .anchor = Anchor::Right,
               .at = {-28, 0}});
}

Popups MainPanel(SceneObject& root) {
    // Hung on the logo alone, so it runs once for the panel and not once for each element.
    const auto onShow = [] {
        GameManager::Instance().LogHomePanel();
        PopupManager::Instance().ShowPopup(POPUP::PlayerInfoPanel);
    };
    Popups group = PopupGroup(POPUP::MainPanel, root,
                              {{.name = "MainLogo",
                                .build =
                                    [](Ui ui) {
                                        // At 0.44 the logo measures 440 × 202.4, which just fits
                                        // the element's 440 × 210.
                                        AddLogo(ui, Anchor::Centre, {0, 0}, 0.44f);
                                    },
                                .motion = Motion::FromAbove(),
                                .anchor = Anchor::TopLeft,
                                .at = {kMargin, -32},
                                .size = {440, 210},
                                .sound = SoundName::Appear,
                                .onShow = onShow},
                               MenuButton(0, "Garage", "GARAGE", Icon::Bike, ButtonName::Bike),
                               MenuButton(1, "Riders", "RIDERS", Icon::Rider, ButtonName::Character),
                               MenuButton(2, "Store", "STORE", Icon::Cart, ButtonName::ToStoreGUI),
                               MenuButton(3, "Settings", "SETTINGS", Icon::Settings, ButtonName::ToSettingPanel),
                               {.name = "FreeCoinsCard",
                                .build = BuildFreeCoins,
                                .motion = Motion::FromRight(),
                                .anchor = Anchor::Right,
                                .at = {-kMargin, 40},
                                .size = {340, 340}}});
    // The counterpart of onShow, without which the player's card would stay behind when the menu
    // leaves. It is set on the group's first popup, so the list above must not be empty.
    group.popups.front().onStartClose = [] { PopupManager::Instance().ClosePopup(POPUP::PlayerInfoPanel); };
    return group;
}

}  // namespace

void AddMainScreen(ScreenSet& screens) {
    // All three share the home root. The card is registered after the panel that opens it, which
    // is fine because the panel looks it up only when shown.
    SceneObject& root = screens.roots.home;
    screens.Add(MainPanel(root));
    screens.Add(POPUP::PlayerInfoPanel, root,
                {{.name = "PlayerInfo",
                  .build = BuildPlayerInfo,
                  .motion = Motion::FromBelow(),
                  .anchor = Anchor::BottomLeft,
                  .at = {kMargin, 40},
                  .size = {540, 130}}});
    screens.Add(POPUP::LetsRace, root,
                {{.name = "LetsRacePanel",
                  .build = BuildLetsRace,
                  .motion = Motion::FromRight(),
                  .anchor = Anchor::BottomRight,
                  .at = {-kMargin, 36},
                  .size = {480, 150}}});
}
