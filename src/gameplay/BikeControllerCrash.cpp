/*
 * Ends a ride once, through `PerformCrash`, and splits by whether the finish was reached. A won
 * race leads to the finish screen or an offer. A lost one is logged, counted towards an advert,
 * and ends in the lose screen, the revive screen or a free respawn. The counts that pace offers
 * and adverts are kept in GameManager, not in the bike.
 */
#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "platform/physics/Joint.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kOfferDelay = 3;
constexpr float kSamePlace = 1e-5f;  ///< metres

// Wins on a trial bike count too. Counting from 0, a `LevelPassShowDonate2` of 3 lets wins one and
// two show the finish screen, while the third brings the donation offer and sets the count back to
// 0. Neither offer branch changes the game status.
void EndWonRace(GameManager& game) {
    ++game.timePassFinish;
    if (game.isTryingNewBike) {
        game.DelayFucn(kOfferDelay, [] {
            PopupManager::Instance().ShowPopup(POPUP::CurrencyInfoPanel);
            PopupManager::Instance().ShowPopup(POPUP::TryNewBike);
        });
    } else if (game.timePassFinish < GameDatas::LevelPassShowDonate2()) {
        game.SwitchGameStatus(GAMESTATUS::Finish);
        game.DelayFucn(1, [] { GUIManager::Instance().ShowFinishGUI(true); });
    } else {
        ZorvHelper::LogEvent("Donate_2_show");
        game.timePassFinish = 0;
        game.DelayFucn(kOfferDelay, [] { PopupManager::Instance().ShowPopup(POPUP::DonateAds); });
    }
}

void LogDeath() {
    const std::string level = GUIManager::Instance().CurrentThemeLevel();
    const int checkPoint = LevelManager::Instance().currentLevelSetting->CurrentCheckPointNumber();
    ZorvHelper::LogFB("Level_all_failed", "level", level);
    ZorvHelper::LogFB2("Level_" + level + "_dead", "use_bike", GameDatas::CurrentBike(), "postion_revive",
                       std::to_string(checkPoint));
}

// With a limit of 3, the third loss schedules the advert. The count is cleared only when the
// delayed call runs, but as the test is for equality, a loss in between schedules no second one.
void PaceLoseInterstitial(GameManager& game) {
    if (++game.timeDieBeforeShowAds != GameDatas::ShowInterAtLose()) return;
    game.DelayFucn(1, [] {
        GUIManager::Instance().RequestInterstitial("ad_interstitial_lose");
        GameManager::Instance().timeDieBeforeShowAds = 0;
    });
}

void LoseOrRevive(GameManager& game) {
    LevelManager& level = LevelManager::Instance();
    // A check point still at the spawn point means none was reached, so there is nothing to revive
    // at.
    if (glm::distance(level.currentCheckPoint, level.currentLevelSetting->SpawnPoint()) < kSamePlace) {
        GUIManager::Instance().ShowLoseGUI(true);
    } else if (level.levelFreeRevive <= 0) {
        GUIManager::Instance().ShowReviveGUI(true);
    } else {
        // The free revive is spent here, when the respawn is scheduled, not when it happens.
        level.SetLevelFreeRevive(level.LevelFreeRevive() - 1);
        PopupManager::Instance().ClosePopup(POPUP::GamePanel);
        game.DelayFucns(
            2, 0.5f, [] { GUIManager::Instance().ShowLoadingPanel(true); },
            [] { LevelManager::Instance().Respawn(2); });
    }
}

void EndCrashedRide(GameManager& game, SceneObject& rider) {
    LogDeath();
    PaceLoseInterstitial(game);
    CameraManager::Instance().ActivateDeathCam(rider);
    game.SwitchGameStatus(GAMESTATUS::Lose);
    LoseOrRevive(game);
}

}  // namespace

void BikeController::PerformCrash() {
    GameManager& game = GameManager::Instance();
    if (crashed || game.isRestart || game.isLeavingLevel) return;
    // Set before the rest, so that further calls stop at the guard above.
    crashed = true;
    if (game.finish) {
        EndWonRace(game);
    } else {
        EndCrashedRide(game, hips->Object());
    }
    // Has to come before `ThrowRider`: the rider's bodies are reached through the `hips` joint,
    // which a crash takes away.
    for (const Ref<RigidBody>& part : hips->Object().Parent()->GetAllInChildren<RigidBody>()) part->SetMass(1);
    ThrowRider(engineAudio);
}
