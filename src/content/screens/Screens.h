#pragma once

#include "content/ui/PopupKit.h"

namespace ZorvGame::Ultilities {
class GUIManager;
}

/// The spawn points of popup elements, from the back to the front. Each covers the whole screen; within one, the
/// element that was shown last lies on top.
struct UiRoots {
    SceneObject& home;      ///< active only at home: main panel, lists, garage, riders
    SceneObject& fade;      ///< active only in a race, like the next two: the tutorials' darkening
    SceneObject& hud;       ///< the race HUD, level name and hints
    SceneObject& results;   ///< finish, lose, revive and the offers
    SceneObject& menus;     ///< what opens both at home and in a race: store, settings, pause
    SceneObject& topBar;    ///< over those: the currency bar and the shared back button
    SceneObject& effects;   ///< flashes, flip banners, confetti
    SceneObject& messages;  ///< the passing messages
    SceneObject& loading;
    SceneObject& opening;  ///< removed once the game has started
};

/// What a screen is given while the scene "Loading" is built.
struct ScreenSet {
    const UiRoots roots;
    ZorvGame::Ultilities::GUIManager& gui;  ///< for the templates and lists that the screen brings
    std::vector<ZorvGame::Ultilities::Popups> catalogue{};

    void Add(ZorvGame::Ultilities::Popups group) { catalogue.push_back(std::move(group)); }
    void Add(POPUP popup, SceneObject& spawnPoint, const std::vector<ElementDef>& elements) {
        Add(PopupGroup(popup, spawnPoint, elements));
    }
};

/// Adds every screen of the game.
void AddScreens(ScreenSet& screens);

void AddStartUpScreens(ScreenSet& screens);
void AddLoadingScreen(ScreenSet& screens);
void AddMainScreen(ScreenSet& screens);
void AddCurrencyBar(ScreenSet& screens);
void AddCampaignLists(ScreenSet& screens);
void AddShowroomScreens(ScreenSet& screens);
void AddLevelBanner(ScreenSet& screens);
void AddFinishScreen(ScreenSet& screens);
void AddCrashScreens(ScreenSet& screens);
void AddTryBikeScreen(ScreenSet& screens);
void AddDonateScreen(ScreenSet& screens);
void AddStoreScreen(ScreenSet& screens);
void AddRaceHud(ScreenSet& screens);
void AddTutorialOverlay(ScreenSet& screens);
void AddPauseScreen(ScreenSet& screens);
void AddMessages(ScreenSet& screens);
void AddScreenEffects(ScreenSet& screens);
