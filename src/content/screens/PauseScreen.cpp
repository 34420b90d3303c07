#include "ads/AdsManager.h"
#include "content/screens/Screens.h"
#include "content/screens/SettingsControls.h"
#include "framework/GUIManager.h"

using namespace ZorvGame::Ultilities;

namespace {

const Vec2 kPanelAt{0, 50};
const Vec2 kPanelSize{1160, 640};
const Vec2 kHeadlineSize{720, 116};

/// How far the panel stands aside for the rectangle ad, which takes the left third of the narrowest canvas.
constexpr float kRoomForAd = 310;

bool IsAtHome() {
    return GUIManager::Instance().currentGUI == GUITEMPLATE::Home;
}

/// At home the settings share the screen with a rectangle ad. The pause menu has the race's banner instead.
void ShowAdBesideSettings(bool show) {
    if (IsAtHome()) GUIManager::Instance().ShowRectangleBannerWithSmallBanner(show);
}

/// Goes by the request, not by the ad: one that came late would move the controls from under a finger.
Ui ClearOfAd(Ui part) {
    const bool isAdWanted = Base::Ads::AdsManager::State().IsShowBannerRectangleRequest;
    return part.Group({.at = {isAdWanted ? kRoomForAd : 0, 0}, .size = kPanelSize});
}

/// The panel's parts are elements of one size and place, so that they grow and shrink as one.
ElementDef PanelPart(const char* name, std::function<void(Ui)> build) {
    return {.name = name,
            .build = [build](Ui part) { build(ClearOfAd(part)); },
            .motion = Motion::Pop(0.25f),
            .anchor = Anchor::Centre,
            .at = kPanelAt,
            .size = kPanelSize};
}

/// In a race the pause menu's own headline takes the place of the title.
void BuildFrame(Ui ui) {
    ui.Panel({.title = IsAtHome() ? "SETTINGS" : "", .size = kPanelSize});
}

void BuildControls(Ui ui) {
    BuildSettingsControls(ui.Group({.name = "Controls", .anchor = Anchor::Bottom, .at = {0, 30}, .size = {1080, 520}}));
}

void BuildCloseButton(Ui ui) {
    ui.Button({.name = "CloseSettings",
               .icon = Icon::Close,
               .color = Palette::kRed,
               .anchor = Anchor::TopRight,
               .at = {40, 40},
               .routed = ButtonName::BackToMainFromSetting});
}

void BuildPauseButtons(Ui ui) {
    const Ui row = ui.Row({.spacing = 28});
    const Vec2 size{368, 124};
    row.Button(
        {.name = "Home", .text = "HOME", .icon = Icon::Home, .size = size, .routed = ButtonName::LoadHomeFromPause});
    row.Button({.name = "Restart",
                .text = "RESTART",
                .icon = Icon::Replay,
                .size = size,
                .routed = ButtonName::Restart,
                .keys = {Key::R}});
    row.Button({.name = "Resume",
                .text = "RESUME",
                .icon = Icon::Play,
                .color = Palette::kMain,
                .size = size,
                .routed = ButtonName::UnPause,
                .keys = {Key::P, Key::Enter}});
}

}  // namespace

void AddPauseScreen(ScreenSet& screens) {
    // Element 4 is the pause menu's alone.
    Popups settings = PopupGroup(POPUP::SettingPanel, screens.roots.menus,
                                 {DimmerElement("SettingsDimmer"),
                                  PanelPart("SettingsFrame", BuildFrame),
                                  PanelPart("SettingsControls", BuildControls),
                                  PanelPart("SettingsClose", BuildCloseButton),
                                  {.name = "PauseButtons",
                                   .build = BuildPauseButtons,
                                   .motion = Motion::FromBelow(0.25f),
                                   .anchor = Anchor::Centre,
                                   .at = {0, -356},
                                   .size = {kPanelSize.x, 124}}});
    settings.popups.front().onGameObect = [] { ShowAdBesideSettings(true); };
    settings.popups.front().onStartClose = [] { ShowAdBesideSettings(false); };
    screens.Add(std::move(settings));

    Popups pause =
        PopupGroup(POPUP::PausePanel, screens.roots.menus,
                   {{.name = "PauseHeadline",
                     .build = [](Ui ui) { ui.Ribbon({.text = "PAUSED", .size = kHeadlineSize}); },
                     .motion = Motion::FromRight(0.25f),  // from any other side, a notch would push it off centre
                     .anchor = Anchor::Centre,
                     .at = kPanelAt + Vec2(0, kPanelSize.y / 2 - 6),
                     .size = kHeadlineSize,
                     .showDelay = 0.05f}});  // to come to lie over the panel
    pause.popups.front().safeArea = SAFREAREA::Yes;
    screens.Add(std::move(pause));
}
