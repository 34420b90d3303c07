#pragma once

#include "platform/scene/SceneObject.h"

class Animator;
class Camera;
class HomeUI;
class LevelSetting;
class Light;
class PostProcess;
class VirtualCamera;

/// The references of one scene, "Home" or a level, which `GameManager` finds by tag after each load.
class SceneDataHelper : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Light> sceneLight;

    // Of a level.
    Ref<LevelSetting> lvSetting;
    Ref<PostProcess> postVolume;
    Ref<SceneObject> startUpCam;
    Ref<SceneObject> followCam;
    Ref<SceneObject> finishEffect;

    // Of "Home". Each model is named like its item.
    Ref<VirtualCamera> vCamMain, vCamBike, vCamChar;
    Ref<Animator> charLookAt;
    std::string screenShotName;
    std::vector<Ref<SceneObject>> bikesHome, charHome;
    Ref<HomeUI> homeUI;

    /// Both leave only the current rider's model active.
    void ShowCharacter();
    void DisableCharToMain();
    /// The current rider strikes one of five poses, picked at random.
    void ChracterHomeJump();

    void EnableChromatic(bool enable);
    /// Places the start-up camera against the follow camera, and gives way to that one two seconds later.
    void SetupStartUpCam();
    void NoneStartUpCame();
    /// Celebrates, closes the HUD and leaves the bike to ride on by itself into a finish collider.
    void FinishLine();

private:
    void OnStart() override;
};
