/*
 * Turns the first touch of the player into the place and angles for the next revive. The results
 * go into `LevelManager`, whose `Respawn` reads them after the scene has been reloaded.
 */
#include "gameplay/CheckPoint.h"

#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

void CheckPoint::OnTriggerEnter(const Collider& other) {
    if (hasChecked || other.Object().tag != Tags::kPlayer) return;
    lightPass->material = lightMateial;
    // Outside play the point is still recorded, but silently.
    if (GameManager::Instance().gameStatus == GAMESTATUS::Playing) {
        SoundManager::Instance().PlaySound(SoundName::CheckPoint);
    }
    RecordRevivePoint();
    arrowAnim->SetEnabled(true);
    hasChecked = true;
}

void CheckPoint::RecordRevivePoint() {
    LevelManager& level = LevelManager::Instance();
    const Vec3 point = spawnPoint->Position();
    checkPointSample = level.currentLevelSetting->spline->Project(point);
    // The point is moved sideways onto the track but keeps the height of `spawnPoint`.
    level.currentCheckPoint = {checkPointSample.position.x, point.y, checkPointSample.position.z};
    level.currentCheckPointClass = this;

    const float yaw = ToEuler(level.currentBikeController->sampleBody.Rotation()).y - 90;
    // `PlaceBike` turns the whole bike by the first and tilts only its body by the second. A yaw
    // of 120 and a roll of 15 give {0, 30, 0} and {0, 30, 15}.
    level.checkPointRotationZero = {0, yaw, 0};
    level.checkPointRotation = {0, yaw, spawnPoint->Euler().z};
}
