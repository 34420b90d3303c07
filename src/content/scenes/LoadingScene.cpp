/*
 * Builds the managers and the whole UI under a single "Managers" object, with a plain camera
 * beside it. BuildScene repairs the saved prefs and then adds the managers one after another;
 * AddUi needs the GameManager early, to give it the UI camera and to bind the button table. Inside
 * AddUi the roots are made first, AddScreens fills a catalogue on top of them, and the
 * PopupManager takes that catalogue over.
 */
#include "content/scenes/LoadingScene.h"

#include <ranges>

#include "content/Foundation.h"
#include "content/PrefsRepair.h"
#include "content/models/RiderModel.h"
#include "content/scenes/ButtonTable.h"
#include "content/screens/Screens.h"
#include "content/store/Products.h"
#include "economy/CurrencyManager.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PoolingManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

using namespace ZorvGame::Ultilities;

namespace {

/// Stands as far from its parent's origin as the safe area's top left corner is from the screen's.
class SafeAreaMarker : public Component {
    void OnUpdate() override {
        const Rect safe = Screen::SafeArea();
        // The y part is the top edge of the safe area less the screen's height, so it is zero or
        // negative. On a screen 1080 high, a safe area with x = 90, y = 0 and height 1040 gives
        // (90, -40), which at 2 pixels per canvas unit places the marker at (45, -20).
        const Vec2 inset(safe.x, safe.y + safe.height - Screen::Size().y);
        Object().SetLocalPosition(Vec3(inset / Screen::PixelsPerCanvasUnit(), 0));
    }
};

void AddSounds(SceneObject& managers) {
    SoundManager& sound = managers.AddChild("SoundManager").Add<SoundManager>();
    // The first enumerator is skipped and gets no clip. The others are looked up by their own
    // names, so a new SoundName needs a clip called the same.
    for (const std::string_view name : NamesOf(SoundName{}) | std::views::drop(1)) {
        sound.listSound.push_back({std::string(name), AudioClip::Find(std::string(name))});
    }
    sound.BGMs = {{"Music_01"}, {"Music_02"}, {"Music_03"}};
}

/// The order in which the roots are made is the order in which they are drawn.
UiRoots AddRoots(const Ui canvas, GUIManager& gui) {
    const Ui home = canvas.Layer("HomeGUI");
    const Ui game = canvas.Layer("GameGUI");
    game->SetActive(false);
    // Braced initialisers run from top to bottom, so the order of these members also sets the
    // order of drawing. Moving a line here changes what covers what.
    const UiRoots roots{
        .home = SafeArea::Create(home.Object(), "HomePanels"),
        .fade = game.Layer("Fade").Object(),
        .hud = SafeArea::Create(game.Object(), "Hud"),
        .results = game.Layer("Results").Object(),
        .menus = canvas.Layer("Menus").Object(),
        .topBar = SafeArea::Create(canvas.Object(), "TopBar"),
        .effects = canvas.Layer("Effects").Object(),
        .messages = SafeArea::Create(canvas.Object(), "Messages"),
        .loading = canvas.Layer("Loading").Object(),
        .opening = canvas.Layer("OpeningGUI").Object(),
    };
    // These are the whole layers and not the safe panels inside them, so switching GameGUI off
    // takes the fade, the HUD and the results with it.
    gui.HomeGUI = home.Object();
    gui.GameGUI = game.Object();
    gui.OpeningGUI = roots.opening;
    gui.effectPanel = roots.effects;
    return roots;
}

void AddUi(SceneObject& managers, GameManager& game) {
    game.cameraUI = managers.AddChild("UiCamera").Add<Camera>(Camera::Kind::Overlay);
    GUIManager& gui = managers.AddChild("GUIManager").Add<GUIManager>();
    gui.playerSkins = RiderSkinMaterials();
    gui.EventSystem = managers.AddChild("Input");
    gui.EventSystem->Add<UiInputSystem>();

    const Ui canvas = Canvas::Create("Canvas", 0, &managers).Object();
    AddUiRootServices(canvas.Object());
    const Ui marker = canvas.Group({.name = "SafeAreaMarker"});
    marker->Add<SafeAreaMarker>();
    gui.offsetReffrenceVertical = gui.offsetReffrenceHorizontal = marker.Rectangle();

    ScreenSet screens{AddRoots(canvas, gui), gui};
    // Must run before the next line moves the catalogue out of `screens`.
    AddScreens(screens);
    managers.Add<PopupManager>(std::move(screens.catalogue));
    managers.Add<ButtonManager>().Buttons = ButtonTable(game, gui);
}

void BuildScene() {
    // Comes before any manager is made, so that none of them can read the prefs unrepaired.
    RepairPrefs();
    SceneObject::Create("Camera").Add<Camera>().background = Palette::kInk;

    SceneObject& managers = SceneObject::Create("Managers");
    GameManager& game = managers.Add<GameManager>();
    AddDeviceServices(managers);
    AddSounds(managers);
    AddUi(managers, game);
    managers.Add<LevelManager>();
    managers.Add<CameraManager>();
    managers.Add<PoolingManager>();
    managers.Add<CurrencyManager>();
    AddPurchasing(managers);
}

}  // namespace

void RegisterLoadingScene() {
    Scenes::Register("Loading", BuildScene);
}
