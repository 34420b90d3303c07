/*
 * Takes the game from its first screens to the tutorial level or the Home scene, and supplies the
 * delays, scene loads and slow motion that other managers call on. When the Loading scene has
 * loaded, StartUp shows two popups in turn and then picks the destination by whether this is a
 * first run. Other scenes pass through OnSceneLoaded, which clears the restart and leaving flags,
 * switches the banner and records the scene's data. OnCreate must come before any use of
 * SlowMotion, because it saves the time values that are restored later.
 */
#include "framework/GameManager.h"

#include "ads/AdsManager.h"
#include "economy/Inventory.h"
#include "economy/Progress.h"
#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/SceneDataHelper.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace ZorvGame::Ultilities {
namespace {

using Base::Ads::AdsManager;

constexpr float kSlowMotionScale = 0.15f;
constexpr int kBikeCount = 7;
constexpr int kRiderCount = 6;

// The stored text reads the other way round from its name: "false" means that no first run has
// been completed, and StartUp writes "true" once it has.
bool IsFirstRun() {
    return GameDatas::FirstTimePlaying() == "false";
}

/// A new player owns the first item of a kind, and the plain skin of each.
void GrantStartingItems(Inventory::Kind kind, const char* prefix, int count) {
    for (int number = 1; number <= count; ++number) {
        // Numbers are padded to two digits, so the bikes run from Bike_01 to Bike_07. Skins are
        // granted for items the player does not own yet as well.
        const std::string item = fmt::format("{}_{:02}", prefix, number);
        if (number == 1) Inventory::Grant(kind, item);
        Inventory::GrantSkin(item, Inventory::PlainSkin(kind, item));
    }
}

// Runs from OnCreate, well before StartUp marks the first run as done. If the game is closed in
// between, the next start writes all of this again.
void WriteFirstRunDefaults() {
    Progress::SetHighestLevel(LEVELTHEME::GasStation, 1);
    GrantStartingItems(Inventory::Kind::Bike, "Bike", kBikeCount);
    GrantStartingItems(Inventory::Kind::Rider, "Rider", kRiderCount);
}

// An empty step is skipped, but its delay still passes.
Routine TwoSteps(float delay1, float delay2, Action step1, Action step2, bool realTime) {
    co_await Seconds(delay1, realTime);
    if (step1) step1();
    co_await Seconds(delay2, realTime);
    if (step2) step2();
}

Routine LoadScene(std::string scene, Action onLoaded) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(std::move(scene));
    while (!load->isDone && !load->hasFailed) co_await NextFrame();
    // A failed load also ends the wait, but without isDone the callback is not run and the caller
    // hears nothing.
    if (load->isDone && onLoaded) onLoaded();
}

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // Taken before anything here can slow the game, as SlowMotion computes from these two values.
    startTimescale = Time::Scale();
    startFixedDeltaTime = Time::FixedStep();
    RestoreOwnBike();  // the app may have been left during a try
    if (IsFirstRun()) WriteFirstRunDefaults();
    Object().KeepAcrossScenes();
}

void GameManager::OnEnable() {
    // Registered under this object, which is the key OnDisable uses to remove it again.
    Scenes::Loaded().Add(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void GameManager::OnDisable() {
    Scenes::Loaded().Remove(*this);
}

void GameManager::OnSceneLoaded(const std::string& scene) {
    // Leaves before the flags, the banner and the scene data are touched; this scene only starts
    // the opening sequence.
    if (scene == "Loading") return InitSetup();
    isRestart = isLeavingLevel = false;  // no sooner: the old bike rides on until its scene has gone
    if (scene == "Home") {
        // The level name still belongs to the level just left, which shows whether the player is
        // coming back from a try.
        if (GUIManager::Instance().currentLevelName == kTryBikeLevel) RestoreOwnBike();
        AdsManager::HideBanner();
        homeSceneData = AttachToScene(scene, Tags::kSceneDataHome);
    } else {
        AdsManager::ShowBanner();
        gameSceneData = AttachToScene(scene, Tags::kSceneDataGame);
    }
}

/// Finds the scene's data and draws the UI over its main camera.
Ref<SceneDataHelper> GameManager::AttachToScene(const std::string& scene, std::string_view tag) {
    const Ref<SceneObject> holder = Scenes::FindByTag(tag);
    const Ref<SceneDataHelper> data = holder ? holder->Get<SceneDataHelper>() : nullptr;
    // Data that lacks only its camera is logged but still returned, so a caller holding data
    // cannot assume that it has a main camera.
    if (!data || !data->mainCamera) {
        Log::Error("The scene {} has no scene data with a main camera under the tag {}", scene, tag);
    } else {
        data->mainCamera->stack.push_back(cameraUI);
    }
    return data;
}

void GameManager::DelayFucn(float timeDelay, Action onWaitDone, bool ignoreTimeScale) {
    // Without ignoreTimeScale the delay follows game time: at the slow motion scale of 0.15, one
    // second lasts about 6.7 real seconds.
    if (onWaitDone) After(timeDelay, std::move(onWaitDone), ignoreTimeScale);
}

void GameManager::DelayFucns(float timeDelay1, float timeDelay2, Action onWaitDone1, Action onWaitDone2,
                             bool ignoreTimeScale) {
    Start(TwoSteps(timeDelay1, timeDelay2, std::move(onWaitDone1), std::move(onWaitDone2), ignoreTimeScale));
}

void GameManager::LoadAsyncScene(std::string scene, Action onLoadedScene) {
    Start(LoadScene(std::move(scene), std::move(onLoadedScene)));
}

void GameManager::SwitchGameStatus(GAMESTATUS status) {
    // Relies on the order of the enum: a value outside None to Finish is ignored and the old
    // status stays.
    if (status >= GAMESTATUS::None && status <= GAMESTATUS::Finish) gameStatus = status;
}

void GameManager::SlowMotion(bool slow) {
    isSloMotion = slow;
    Time::SetScale(slow ? kSlowMotionScale : startTimescale);
    // The physics step shrinks with the time scale, so motion stays smooth: a step of 0.02 becomes
    // 0.003. Starting from the saved step, not the current one, keeps repeated calls from
    // compounding.
    Time::SetFixedStep(startFixedDeltaTime * (slow ? kSlowMotionScale : 1));
}

bool GameManager::IsRaceRunning() const {
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    // The bike is tested first because it is empty once the level has been left. The tutorials
    // poll this each frame to know when to end.
    return bike && !bike->crashed && !finish && !isRestart && !isLeavingLevel;
}

void GameManager::RestoreOwnBike() {
    const std::string ownBike = GameDatas::LastUsedBikeBeforeTry();
    if (ownBike.empty()) return;
    GameDatas::SetCurrentBike(ownBike);
    GameDatas::SetLastUsedBikeBeforeTry("");
    isTryingNewBike = false;
}

void GameManager::InitSetup() {
    Start(StartUp());
}

// With the default times the choice between tutorial and Home falls 9 seconds in: 4.5 for the
// warning, 0.5 between the popups and 4 for the opening.
Routine GameManager::StartUp() {
    PopupManager::Instance().ShowPopup(POPUP::WariningPopup);
    co_await Seconds(timeWarningPanel);
    PopupManager::Instance().ClosePopup(POPUP::WariningPopup);
    co_await Seconds(0.5);

    PopupManager::Instance().ShowPopup(POPUP::OpeningPopup);
    SoundManager::Instance().PlaySound(SoundName::StartUpGame, AudioSetting::Default, 1);
    co_await Seconds(timeOpeningPanel);
    PopupManager::Instance().ClosePopup(POPUP::OpeningPopup);

    if (IsFirstRun()) {
        StartTutorialLevel();
        co_await Seconds(0.5);
        // Written only after the tutorial level has been requested, so a start broken off earlier
        // counts as a first run again.
        GameDatas::SetFirstTimePlaying("true");
    } else {
        co_await Seconds(0.75);
        LoadHome();
    }
}

void GameManager::StartTutorialLevel() {
    GUIManager& gui = GUIManager::Instance();
    // The level list is not opened on this path, so the values it would have set are filled in by
    // hand.
    gui.LevelLength = 4;
    gui.currentHightestMapOfTheme = 1;
    gui.currenLevelTextName = "\"The Begining\"";
    LevelManager::Instance().SpawnLevel(1.5f, /*showText=*/false, /*startUpCam=*/true,
                                        Bind(*this, &GameManager::DestroyOpeningGUI), /*firstTime=*/true);
}

void GameManager::LoadHome(Action onDoneLoad) {
    LoadAsyncScene("Home", [this, onDoneLoad] {
        // The caller's action runs first, before the GUI switches to Home. If the load fails, none
        // of these steps happen and the opening screen stays.
        if (onDoneLoad) onDoneLoad();
        DestroyOpeningGUI();
        GUIManager::Instance().ChangeGUI(GUITEMPLATE::Home);
        SoundManager::Instance().PlayBGM(1);
        GUIManager::Instance().InitHomeUI(true);
    });
}

void GameManager::DestroyOpeningGUI() {
    Start(RemoveOpeningScreen());
}

Routine GameManager::RemoveOpeningScreen() {
    // Waits until the screen has no children left before destroying it. With no opening screen, as
    // on later visits to Home, this does nothing.
    const Ref<SceneObject> opening = GUIManager::Instance().OpeningGUI;
    while (opening && opening->ChildCount() > 0) co_await NextFrame();
    if (opening) opening->Destroy();
    GUIManager::Instance().OpeningGUI = nullptr;
}

void GameManager::LogWarningPanel() {
    // Analytics groups events by this text, so a renamed event starts a separate series.
    ZorvHelper::LogEvent("Screen_Warning");
}

void GameManager::LogZorvGamePanel() {
    ZorvHelper::LogEvent("Screen_ZorvGame");
}

void GameManager::LogHomePanel() {
    ZorvHelper::LogEvent("Screen_Home");
}

void GameManager::LogThemePanel() {
    ZorvHelper::LogEvent("Screen_Theme");
}

void GameManager::LogLevelPanel() {
    ZorvHelper::LogEvent("Screen_Level");
}

void GameManager::LogLoadingPanel() {
    ZorvHelper::LogEvent("Screen_Loading");
}

void GameManager::LogHomeClick(std::string value) {
    // One event serves all the home buttons; the value tells them apart.
    ZorvHelper::LogFB("Screen_home_click", "button", value);
}

void GameManager::LogWinClick(std::string value) {
    ZorvHelper::LogFB("Screen_win_click", "button", value);
}

void GameManager::LogReviveLevel() {
    // Needs a loaded level, as the setting is read without a test. The theme and level are part of
    // the event name, so revives are counted per level.
    const int checkPoint = LevelManager::Instance().currentLevelSetting->CurrentCheckPointNumber();
    ZorvHelper::LogFB2("Level_" + GUIManager::Instance().CurrentThemeLevel() + "_revive", "use_bike",
                       GameDatas::CurrentBike(), "postion_revive", std::to_string(checkPoint));
}

}  // namespace ZorvGame::Ultilities
