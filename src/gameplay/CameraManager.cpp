/*
 * Steers the virtual camera: what it looks at and follows, the view after a crash, the shake and
 * the boost zoom. Shake and zoom are coroutines that take the camera on show when they start and
 * keep to it, even if the director moves on. A running shake turns further ones away, whereas a
 * new zoom replaces the old one.
 */
#include "gameplay/CameraManager.h"

#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace ZorvGame::Ultilities {

namespace {

// Fields of view. A zoom has arrived once it is within a degree.
constexpr float kNormalView = 60;
constexpr float kBoostView = 75;
constexpr float kZoomRate = 3;
constexpr float kBoostViewSeconds = 1.5f;

// Null without a main camera or director; shake and zoom then still go through their waits but
// change no view.
Ref<VirtualCamera> CameraOnShow() {
    const Ref<Camera> main = Camera::Main();
    const CameraDirector* director = main ? main->Object().Find<CameraDirector>() : nullptr;
    return director ? director->ActiveCamera() : nullptr;
}

void SetTremble(Ref<VirtualCamera> camera, float gain) {
    if (camera) camera->noise.amplitudeGain = camera->noise.frequencyGain = gain;
}

// Covers a share of the remaining gap, so it slows down as it nears the goal, hence the one-degree
// margin. From 60 towards 75, a frame of 0.02 s moves 15 * 0.06 = 0.9 degrees.
void EaseView(VirtualCamera& camera, float fieldOfView) {
    camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, Time::SmoothDelta() * kZoomRate);
}

}  // namespace

void CameraManager::SwitchTarget(Ref<SceneObject> target) {
    vCamera->lookAt = target;
}

void CameraManager::SwitchTargetAndFollow(Ref<SceneObject> target) {
    SwitchTargetLookAt(target, FOLLOWMODE::FollowTarget);
}

void CameraManager::SwitchTargetLookAt(Ref<SceneObject> target, FOLLOWMODE follow) {
    SwitchTarget(target);
    switch (follow) {
        case FOLLOWMODE::FollowBike:
            vCamera->follow = LevelManager::Instance().currentBikeController->body->Object();
            break;
        case FOLLOWMODE::Stop: vCamera->follow = nullptr; break;
        case FOLLOWMODE::FollowTarget: vCamera->follow = target; break;
        case FOLLOWMODE::FollowLastTarget: break;
    }
}

void CameraManager::CameraFollow(bool follow) {
    vCamera->dolly.autoFollow = follow;
}

// Changes each virtual camera found, not just the active one, so the target stays in view
// whichever the director shows.
void CameraManager::ActivateDeathCam(Ref<SceneObject> targetLookAt) {
    for (const Ref<VirtualCamera>& camera : Scenes::FindAll<VirtualCamera>()) {
        camera->follow = nullptr;
        camera->lookAt = targetLookAt;
    }
}

void CameraManager::ShakeCamera(float timeShake) {
    if (!isShaking) Start(Shake(CameraOnShow(), timeShake));
}

Routine CameraManager::Shake(Ref<VirtualCamera> camera, float seconds) {
    isShaking = true;
    SetTremble(camera, 1);
    co_await Seconds(seconds);
    SetTremble(camera, 0);
    isShaking = false;
}

void CameraManager::ZoomOut() {
    zoom_.Stop();  // one zoom on its way back and another on its way out would hold each other halfway for good
    zoom_ = Start(Zoom(CameraOnShow()));
}

Routine CameraManager::Zoom(Ref<VirtualCamera> camera) {
    while (camera && camera->fieldOfView <= kBoostView - 1) {
        EaseView(*camera, kBoostView);
        co_await NextFrame();
    }
    co_await Seconds(kBoostViewSeconds);
    while (camera && camera->fieldOfView >= kNormalView + 1) {
        EaseView(*camera, kNormalView);
        co_await NextFrame();
    }
    // Ends the effect that `BikeController::Boost` switched on. A zoom stopped by a newer one does
    // not get here, so the effect lasts until the newest is done.
    if (const Ref<SceneDataHelper> scene = GameManager::Instance().gameSceneData) scene->EnableChromatic(false);
}

}  // namespace ZorvGame::Ultilities
