#pragma once

#include "foundation/Singleton.h"
#include "framework/HubEnums.h"

class Camera;
class SceneDataHelper;

namespace ZorvGame::Ultilities {

struct GameManagerState {};

/// The spine of the game's flow: start-up, the game status, the ways into and out of a race, and the timed steps that
/// must outlive a scene load. Its object survives scene loads, and so do the managers on and under it.
class GameManager : public Singleton<GameManager> {
public:
    GAMESTATUS gameStatus = GAMESTATUS::None;
    bool finish = false;           ///< the finish line of this run has been passed
    int timeDieBeforeShowAds = 0;  ///< crashes since the last lose interstitial
    bool isRestart = false;        ///< `RestartGame` is under way: the bike neither crashes nor finishes
    bool isLeavingLevel = false;   ///< `LoadHomeFromPause` is under way: the bike neither crashes nor finishes
    Ref<SceneDataHelper> homeSceneData;
    Ref<SceneDataHelper> gameSceneData;
    int timePassFinish = 0;  ///< finishes since the start or the last donate offer
    bool isTryingNewBike = false;
    bool hasJustShowAds = false;  ///< skips the next win interstitial, once
    bool unlockAllItems = false;

    // Seconds.
    float timeWarningPanel = 4.5f;
    float timeOpeningPanel = 4;
    float timeWaitShowFinishGUI = 1;
    float timeWaitShowLoseGUI = 1;

    Ref<Camera> cameraUI;
    int coinMoney = 10;  ///< what one collected coin is worth
    int x3Money = 0;     ///< what the x3 offer adds to the finish payout
    float startTimescale = 1;
    float startFixedDeltaTime = 0;
    bool isTimeLeanSlowMotion = false;
    bool isSloMotion = false;

    // Timed steps. They survive scene loads and cannot be cancelled; an empty action is skipped.

    void DelayFucn(float timeDelay, Action onWaitDone, bool ignoreTimeScale = false);
    /// The second delay counts from the first action.
    void DelayFucns(float timeDelay1, float timeDelay2, Action onWaitDone1, Action onWaitDone2,
                    bool ignoreTimeScale = false);
    /// Replaces the current scene. Its scene data is known by the time `onLoadedScene` is called.
    void LoadAsyncScene(std::string scene, Action onLoadedScene);

    void SwitchGameStatus(GAMESTATUS status);
    void SlowMotion(bool slow);
    /// There is a bike, it has neither crashed nor finished, and the level is not being left or restarted.
    bool IsRaceRunning() const;
    /// Ends a try of a new bike: selects the player's own again and forgets it. Without a try it does nothing.
    void RestoreOwnBike();

    // Start-up.

    void InitSetup();
    void LoadHome(Action onDoneLoad = {});
    void DestroyOpeningGUI();

    // What buttons do.

    void FINISH();
    /// Moves on by one home panel; from the level list, into the race.
    void LetsRace();
    void x3FinishMoney(bool firstTime);
    void CheckPointRevive();
    void RestartFromRevive();
    void RestartFromFinishAndLose();
    /// Needs energy but takes none.
    void RestartGame();
    void RestartTrial();
    void LoadHomeFromPause();
    /// Closes whichever of the two screens is up and goes home or, once, to the offer of a new bike.
    void LoadHomeFromFinishAndLose();
    /// The same when the finish screen's countdown runs out: the loading panel waits for the screen to close.
    void LoadHomeFromFinishCountdown();

    // Analytics.

    void LogWarningPanel();
    void LogZorvGamePanel();
    void LogHomePanel();
    void LogThemePanel();
    void LogLevelPanel();
    void LogLoadingPanel();
    void LogHomeClick(std::string value);
    void LogWinClick(std::string value);
    void LogReviveLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSceneLoaded(const std::string& scene);
    Ref<SceneDataHelper> AttachToScene(const std::string& scene, std::string_view tag);
    Routine StartUp();
    void StartTutorialLevel();
    Routine RemoveOpeningScreen();

    void ShowRewardedAd(const std::string& placement, Action onReward, Action onNoReward);
    void PayX3(std::vector<int> dontClose);
    void ReviveAtCheckPoint();
    void CloseLoseScreen();
    void LeaveResults(bool afterScreenHasClosed);
    void BehindLoadingPanel(float delay, Action action);
    void TravelHome(float delay, Action onArrival);

    RoutineHandle unansweredAd_;
};

}  // namespace ZorvGame::Ultilities
