#pragma once

#include "foundation/Singleton.h"

class BikeController;
class CheckPoint;
class LevelSetting;
struct Template;

namespace ZorvGame::Ultilities {

/// Takes a level from the loading of its scene to the moment the player may ride, and back to the last checkpoint after
/// a crash. It keeps what must outlive a revive's reload of the scene.
class LevelManager : public Singleton<LevelManager> {
public:
    using BikePlaced = std::function<void(BikeController&)>;

    int levelMoney = 0;
    int levelFreeRevive = 0;
    int levelFlipTime = 0;  ///< full flips made in this level
    bool recentlyUnlockNewTheme = false;
    Ref<SceneObject> currentLevel;
    /// Where a revive places the bike: the level's spawn point until a checkpoint is reached.
    Vec3 currentCheckPoint{0};
    Ref<CheckPoint> currentCheckPointClass;
    Vec3 checkPointRotation{0};      ///< Euler angles: the heading and the checkpoint's roll
    Vec3 checkPointRotationZero{0};  ///< Euler angles: the heading alone
    Ref<SceneObject> currentBike;
    Ref<LevelSetting> currentLevelSetting;
    Ref<BikeController> currentBikeController;
    float levelTime = 0;  ///< seconds played

    // Both setters refresh the HUD.
    int LevelMoney() const { return levelMoney; }
    void SetLevelMoney(int value);
    int LevelFreeRevive() const { return levelFreeRevive; }
    void SetLevelFreeRevive(int value);

    /// Starts the level named by `GUIManager::currentLevelName`. `timeWaitStartCam` runs from the bike's placement to
    /// the first sight of it; `firstTime` is the shorter opening of the first run.
    void SpawnLevel(float timeWaitStartCam, bool showText, bool startUpCam, Action onDoneLoad = {},
                    bool firstTime = false, Action onDoneLoadBike = {});
    /// Reloads the level and places a new bike at `currentCheckPoint`, held still until play goes on.
    void Respawn(float timeWaitStartCam);
    void FreezeBike(bool freeze);
    /// The second half of a spawn and of a respawn: places the chosen bike and runs the opening.
    void LoadBike(float timeWaitStartCam, Vec3 spawnPoint, BikePlaced onSucceededLoad, bool showText, bool startUpCam,
                  bool respawn, Action onDoneLoad = {}, bool firstTime = false);

private:
    struct Opening;

    void BeginLevel();
    void HoldRevivedBike();
    void ResetScore();
    void PlaceBike(const Template& bike, Vec3 spawnPoint, bool respawn);
    void PutOnTrack(BikeController& bike);
    void RunOpening(Opening opening);
    void RevealLevel(Opening opening);
    void OpenTrack(bool respawn);
};

}  // namespace ZorvGame::Ultilities
