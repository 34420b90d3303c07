/*
 * Runs the two ways into play, a new start and a revive, as a chain of callbacks. Each loads the
 * scene, fetches that scene's `LevelSetting` and meets the other in `LoadBike`, which places the
 * bike and starts the timed opening. The members carry state from one step to the next, so the
 * order matters: the level setting must be known before the bike is placed, and the bike before
 * cameras and timers use it. A new start resets the score and checkpoint, while a revive keeps
 * them.
 */
#include "gameplay/LevelManager.h"

#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/core/Log.h"
#include "platform/physics/Joint.h"

namespace ZorvGame::Ultilities {

namespace {

constexpr int kFreeRevives = 2;
// Counted from the bike's placement, not from the end of the opening's wait.
constexpr float kReviveFreezeSeconds = 4;

void StartPlaying() {
    GameManager::Instance().SwitchGameStatus(GAMESTATUS::Playing);
}

// Sends one event shared by all levels, with the level as its value, and one named after the
// level, with the bike as its value.
void LogLevelStart() {
    const std::string level = GUIManager::Instance().CurrentThemeLevel();
    ZorvHelper::LogFB("Level_all_start", "level", level);
    ZorvHelper::LogFB("Level_" + level + "_start", "use_bike", GameDatas::CurrentBike());
}

}  // namespace

/// What the player sees between the bike's placement and the start of play.
struct LevelManager::Opening {
    float wait;
    bool showText, startUpCam, respawn, firstTime;

    // Both count from the end of `wait`.
    float SecondsToBarrier() const { return !startUpCam ? 0.5f : firstTime ? 1 : 3; }
    // With the start-up camera the barrier opens at 3 s and play starts at 3.5 s; on a first run
    // both come at 1 s. A respawn does not use this value, since `HoldRevivedBike` starts its
    // play.
    float SecondsToPlaying() const { return firstTime ? 1 : 3.5f; }
};

void LevelManager::SetLevelMoney(int value) {
    levelMoney = value;
    GUIManager::Instance().UpdateLevelMoneyGUI();
}

void LevelManager::SetLevelFreeRevive(int value) {
    levelFreeRevive = value;
    GUIManager::Instance().UpdateLevelLoseTimeGUI();
}

void LevelManager::SpawnLevel(float timeWaitStartCam, bool showText, bool startUpCam, Action onDoneLoad, bool firstTime,
                              Action onDoneLoadBike) {
    GameManager& game = GameManager::Instance();
    game.finish = false;
    game.SwitchGameStatus(GAMESTATUS::Start);
    game.LoadAsyncScene(GUIManager::Instance().currentLevelName, [=, self = Ref(this)] {
        if (onDoneLoad) onDoneLoad();
        LogLevelStart();
        // Must come before `LoadBike`, which is passed the `currentCheckPoint` set here and reads
        // the new `currentLevelSetting`.
        self->BeginLevel();
        const BikePlaced onPlaced = [self](BikeController& bike) { self->PutOnTrack(bike); };
        self->LoadBike(timeWaitStartCam, self->currentCheckPoint, onPlaced, showText, startUpCam, false, onDoneLoadBike,
                       firstTime);
    });
}

void LevelManager::BeginLevel() {
    levelTime = 0;
    currentLevelSetting = GameManager::Instance().gameSceneData->lvSetting;
    currentLevelSetting->OnDoneLoadLevel();
    currentCheckPoint = currentLevelSetting->SpawnPoint();
    // A respawn before any checkpoint must face along this track, not along the last one.
    checkPointRotation = checkPointRotationZero = ToEuler(currentLevelSetting->RotationAtSpawn());
}

void LevelManager::Respawn(float timeWaitStartCam) {
    GameManager::Instance().LoadAsyncScene(Scenes::ActiveName(), [=, self = Ref(this)] {
        // The reload replaced the scene's objects, so the setting is fetched again.
        // `currentCheckPoint` and the angles are kept here and still hold.
        self->currentLevelSetting = GameManager::Instance().gameSceneData->lvSetting;
        self->currentLevelSetting->OnReviveDoneLoadLevel();
        const BikePlaced onPlaced = [self](BikeController& bike) {
            // `PlaceBike` has already stored the new bike in `currentBikeController`, which the
            // freeze works on.
            self->HoldRevivedBike();
            self->PutOnTrack(bike);
        };
        self->LoadBike(timeWaitStartCam, self->currentCheckPoint, onPlaced, false, false, true);
    });
}

void LevelManager::HoldRevivedBike() {
    FreezeBike(true);
    GameManager::Instance().DelayFucn(kReviveFreezeSeconds, [self = Ref(this), bike = currentBikeController] {
        // The bike may have been removed or have crashed during the wait; then it is not released
        // and play is not started.
        if (!bike || bike->crashed) return;
        self->FreezeBike(false);
        StartPlaying();
    });
}

void LevelManager::FreezeBike(bool freeze) {
    BikeController& bike = *currentBikeController;
    // Releasing brings back the two locks that `CreateBike` gives the body, so the bike still
    // cannot turn out of its plane.
    bike.body->SetConstraints(freeze ? Freeze::All : Freeze::RotationX | Freeze::RotationY);
    if (bike.hips) bike.hips->yMotion = bike.hips->zMotion = freeze ? JointMotion::Locked : JointMotion::Limited;
}

void LevelManager::LoadBike(float timeWaitStartCam, Vec3 spawnPoint, BikePlaced onSucceededLoad, bool showText,
                            bool startUpCam, bool respawn, Action onDoneLoad, bool firstTime) {
    const Opening opening{timeWaitStartCam, showText, startUpCam, respawn, firstTime};
    SoundManager::Instance().MuteSound(true, false);
    Assets::LoadAsync(GameDatas::CurrentBike(), [=, self = Ref(this)](const Template* bike) {
        // Without a template the chain ends here: no bike is placed, no callback runs and the
        // opening never starts.
        if (!bike) return Log::Error("Failed to load!!");
        if (onDoneLoad) onDoneLoad();
        // A revive keeps the money, the flips and the free revives left.
        if (!respawn) self->ResetScore();
        self->PlaceBike(*bike, spawnPoint, respawn);
        if (onSucceededLoad) onSucceededLoad(*self->currentBikeController);
        GUIManager::Instance().ChangeGUI(GUITEMPLATE::Game);
        self->currentLevelSetting->SetGroupTarget(self->currentBikeController->body->Object());
        self->RunOpening(opening);
    });
}

void LevelManager::ResetScore() {
    SetLevelMoney(0);
    levelFlipTime = 0;
    SetLevelFreeRevive(kFreeRevives);
}

void LevelManager::PlaceBike(const Template& bike, Vec3 spawnPoint, bool respawn) {
    // A revived bike faces the way recorded at the checkpoint. The roll is left out here, because
    // it is given to the body alone below.
    const Quat heading = respawn ? FromEuler(checkPointRotationZero) : currentLevelSetting->RotationAtSpawn();
    currentBike = Instantiate(bike, spawnPoint, heading);
    currentBikeController = currentBike->Get<BikeController>();
    if (!respawn) return;

    SceneObject& body = currentBikeController->body->Object();
    Quat tilted = body.Rotation();
    // This is a quaternion component, not an angle, and overwriting it changes the quaternion's
    // length, so the result is normalised. On an unrotated body, a roll of 30 degrees with no yaw
    // sets z to -0.26 and the length to about 1.03.
    tilted.z = -FromEuler(checkPointRotation).z;
    body.SetRotation(glm::normalize(tilted));
}

void LevelManager::PutOnTrack(BikeController& bike) {
    bike.spline = currentLevelSetting->spline;
    CameraManager& cameras = CameraManager::Instance();
    // Throws when the level has no cameras.
    cameras.vCamera = currentLevelSetting->allCameras.at(0).camera;
    cameras.SwitchTarget(bike.body->Object());
}

void LevelManager::RunOpening(Opening opening) {
    GameManager& game = GameManager::Instance();
    if (opening.firstTime) GUIManager::Instance().ShowLevelText();
    if (!opening.startUpCam) game.gameSceneData->NoneStartUpCame();
    // The second delay starts when the first ends. A revive with a wait of 1 s is revealed at 1 s,
    // its barrier opens at 1.5 s, and play starts at 4 s.
    game.DelayFucns(opening.wait, opening.SecondsToBarrier(), Bind(*this, &LevelManager::RevealLevel, opening),
                    Bind(*this, &LevelManager::OpenTrack, opening.respawn));
}

void LevelManager::RevealLevel(Opening opening) {
    GameManager& game = GameManager::Instance();
    // The scene data is checked again because this runs after a delay.
    if (opening.startUpCam && game.gameSceneData) {
        // A first run skips the start-up camera even when one was asked for.
        opening.firstTime ? game.gameSceneData->NoneStartUpCame() : game.gameSceneData->SetupStartUpCam();
    }
    const Action liftCurtain = [] { GUIManager::Instance().ShowLoadingPanel(false); };
    const Action announce = [showText = opening.showText, bike = currentBikeController] {
        if (showText) GUIManager::Instance().ShowLevelText();
        if (bike) SoundManager::Instance().FadeInAudio(bike->engineAudio, 1);
        SoundManager::Instance().MuteSound(false, true);
    };
    // The loading panel goes 0.15 s after the reveal, and text and engine sound follow at 0.65 s.
    // The bike is checked in the callback because it may be gone by then.
    game.DelayFucns(0.15f, 0.5f, liftCurtain, announce);
    if (!opening.respawn) game.DelayFucn(opening.SecondsToPlaying(), StartPlaying);
}

void LevelManager::OpenTrack(bool respawn) {
    // The level may have been left while the delay ran.
    if (!currentLevelSetting) return;
    GUIManager::Instance().ShowGamePanel();
    respawn ? currentLevelSetting->OnReviveStartLevel() : currentLevelSetting->OnStartLevel();
    currentLevelSetting->OpenBarrier();
}

}  // namespace ZorvGame::Ultilities
