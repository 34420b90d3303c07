#pragma once

#include "foundation/Singleton.h"
#include "gameplay/LevelEnums.h"

class VirtualCamera;

namespace ZorvGame::Ultilities {

/// Steers the level's follow camera.
class CameraManager : public Singleton<CameraManager> {
public:
    bool isShaking = false;
    /// The first camera of the level, set at every spawn and respawn.
    Ref<VirtualCamera> vCamera;

    /// Changes only what the camera looks at.
    void SwitchTarget(Ref<SceneObject> target);
    void SwitchTargetAndFollow(Ref<SceneObject> target);
    void SwitchTargetLookAt(Ref<SceneObject> target, FOLLOWMODE follow);
    /// Starts or stops the camera's travel along its dolly track.
    void CameraFollow(bool follow);
    /// Every camera of the scene stays where it is and watches the target.
    void ActivateDeathCam(Ref<SceneObject> targetLookAt);
    /// Ignored while a shake runs.
    void ShakeCamera(float timeShake);
    /// Widens the view for a boost, then returns it and ends the boost's colour fringe.
    void ZoomOut();

private:
    Routine Shake(Ref<VirtualCamera> camera, float seconds);
    Routine Zoom(Ref<VirtualCamera> camera);

    RoutineHandle zoom_;
};

}  // namespace ZorvGame::Ultilities
