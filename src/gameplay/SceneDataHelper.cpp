/*
 * Prepares a scene's look and handles a few moments within it: the home screen's rider, the
 * opening camera and the finish. On start it applies the saved shadow setting, then either shows
 * the chosen rider or turns the colour fringe off, depending on the scene's name. The opening
 * camera is placed from the follow camera and switched off by a delayed call through
 * `GameManager`.
 */
#include "gameplay/SceneDataHelper.h"

#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "gameplay/FinishEffect.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcess.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr const char* kPoses[] = {"Jump", "Guitar", "Gun", "Insult", "StrechArm"};

// The start-up camera, against the follow camera.
const Vec3 kStartUpOffset{0.43f, 4.76f, -0.94f};
constexpr float kStartUpPitch = -3, kStartUpYaw = 29;
constexpr float kStartUpSeconds = 2;

}  // namespace

void SceneDataHelper::OnStart() {
    // The setting is stored as text, and anything other than exactly "true" means no shadows.
    sceneLight->shadows = GameDatas::Shadow() == "true" ? Shadows::Soft : Shadows::None;
    Scenes::ActiveName() == "Home" ? ShowCharacter() : EnableChromatic(false);
}

void SceneDataHelper::ShowCharacter() {
    const std::string rider = GameDatas::CurrentCharacter();
    // Models are matched by object name, so each must be named as its character is saved; without
    // a match, all are hidden.
    for (const Ref<SceneObject>& model : charHome) model->SetActive(model->name == rider);
}

void SceneDataHelper::DisableCharToMain() {
    ShowCharacter();
}

void SceneDataHelper::ChracterHomeJump() {
    for (const Ref<SceneObject>& model : charHome) {
        if (model->name != GameDatas::CurrentCharacter()) continue;
        // Each pose must also be a trigger of the model's animator. The range follows the length
        // of `kPoses`.
        model->GetInChildren<Animator>()->SetTrigger(kPoses[Random::Game().Index(std::size(kPoses))]);
    }
}

void SceneDataHelper::EnableChromatic(bool enable) {
    postVolume->colorFringe = enable;
}

void SceneDataHelper::SetupStartUpCam() {
    const Vec3 angles = followCam->Euler();
    // The offset is in the world's axes, whichever way the follow camera looks.
    startUpCam->SetPosition(followCam->Position() + kStartUpOffset);
    // Follow angles of 10 and 90 become 7 and 119, with the roll dropped.
    startUpCam->SetEuler({angles.x + kStartUpPitch, angles.y + kStartUpYaw, 0});
    GameManager::Instance().DelayFucn(kStartUpSeconds, Bind(*this, &SceneDataHelper::NoneStartUpCame));
}

void SceneDataHelper::NoneStartUpCame() {
    startUpCam->SetActive(false);
}

void SceneDataHelper::FinishLine() {
    // The celebration is optional; the rest of the finish runs without it.
    if (const Ref<FinishEffect> celebration = Scenes::Find<FinishEffect>()) celebration->ShowFinishEffect();
    SoundManager::Instance().PlaySound(SoundName::FinishVoice);
    // Reported one higher than the stored pick, so 0 is logged as level 1.
    ZorvHelper::LogLevelUpFBDefault(GUIManager::Instance().currentPickLevelOfTheme + 1);
    PopupManager::Instance().ClosePopup(POPUP::GamePanel);
    GameManager::Instance().finish = true;
}
