/*
 * Answers for one level where the bike starts and how far it has come, and connects the cameras to
 * it. `LevelManager` asks for the spawn point and heading, hands over the placed bike's body and
 * finally has the barrier opened. The remaining methods are small actions that pass a voice to
 * `SoundManager` or a camera move to `CameraManager`.
 */
#include "gameplay/LevelSetting.h"

#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/CameraManager.h"
#include "gameplay/CheckPoint.h"
#include "gameplay/LevelManager.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

void Say(SoundName voice) {
    SoundManager::Instance().PlaySound(voice);
}

}  // namespace

Vec3 LevelSetting::SpawnPoint() const {
    // Throws when the level has no triggers, since the first one is the start point.
    return levelTriggers.at(0).go->Position();
}

Quat LevelSetting::RotationAtSpawn() const {
    // Keeps only the yaw, so a tilted marker does not tilt the bike. The bike's heading is 90
    // degrees less than the marker's: a marker at 90 gives 0.
    return FromEuler({0, levelTriggers.at(0).go->Euler().y - 90, 0});
}

int LevelSetting::CurrentCheckPointNumber() const {
    const Ref<CheckPoint> current = LevelManager::Instance().currentCheckPointClass;
    if (!current) return 0;
    // Searches from the end, so the distance to `rend()` is the number counted from 1. With three
    // checkpoints and the second one current, the search stops one step in and gives 3 - 1 = 2. A
    // checkpoint that is not in the list gives 0.
    return static_cast<int>(checkPoints.rend() - std::find(checkPoints.rbegin(), checkPoints.rend(), current));
}

void LevelSetting::SetGroupTarget(Ref<SceneObject> body) {
    // Each group needs a first member already in place, as `at` throws on an empty list.
    for (const Ref<TargetGroup>& group : targetGroups) group->members.at(0).target = body;
    for (const auto& [camera, cameraSet, target] : allCameras) {
        const Ref<SceneObject> assigned = target == CAMERATARGET::TargetLookat ? targetLookAt : body;
        // `Both` passes this test and the next, so such a camera follows and watches the same
        // object.
        if (cameraSet != CAMERASET::LookAt) camera->follow = assigned;
        if (cameraSet != CAMERASET::Follow) camera->lookAt = assigned;
    }
}

void LevelSetting::SetGroupTargetTest(Ref<SceneObject> body) {
    SetGroupTarget(body);
}

void LevelSetting::OpenBarrier() {
    barrierAnimator->SetFlag("OpenGate", true);
    // The position is copied now, so the delayed sound does not need the barrier to exist any
    // more.
    const Action clang = [position = barrierAnimator->Object().Position()] {
        SoundManager::Instance().PlaySound3D(SoundName::OpenBarrier, AudioSetting::Default, position, 1, 10, 500, true);
    };
    // The clang comes 0.55 s after the gate starts to open, and the voice 0.5 s later, at 1.05 s.
    GameManager::Instance().DelayFucns(0.55f, 0.5f, clang, [] { Say(SoundName::StartVoice); });
}

void LevelSetting::PlayerShouting() {
    Say(SoundName::PlayerShouting);
}

void LevelSetting::PlayerScreaming() {
    Say(SoundName::PlayerScreaming);
}

void LevelSetting::PlayerYell() {
    Say(SoundName::PlayerYell);
}

void LevelSetting::PlayerLaugh() {
    Say(SoundName::PlayerLaugh);
}

void LevelSetting::PlayerAha() {
    Say(SoundName::PlayerAha);
}

void LevelSetting::PlayerAlright() {
    Say(SoundName::PlayerAlright);
}

void LevelSetting::PlayerAwesome() {
    Say(SoundName::PlayerAwesome);
}

void LevelSetting::PlayerEcited() {
    Say(SoundName::PlayerEcited);
}

void LevelSetting::PlayerSurprise() {
    Say(SoundName::PlayerSurprise);
}

void LevelSetting::StopCamera() {
    CameraManager::Instance().CameraFollow(false);
}

void LevelSetting::StartCamera() {
    CameraManager::Instance().CameraFollow(true);
}

// This and the next two methods differ only in what the camera follows while it looks at the
// target.
void LevelSetting::SwitchTargetStop(Ref<SceneObject> targetLookat) {
    CameraManager::Instance().SwitchTargetLookAt(targetLookat, FOLLOWMODE::Stop);
}

void LevelSetting::SwitchTargetFollowBike(Ref<SceneObject> targetLookat) {
    CameraManager::Instance().SwitchTargetLookAt(targetLookat, FOLLOWMODE::FollowBike);
}

void LevelSetting::SwitchTargetFollowTarget(Ref<SceneObject> targetLookat) {
    CameraManager::Instance().SwitchTargetLookAt(targetLookat, FOLLOWMODE::FollowTarget);
}

void LevelSetting::InitGUICheckGO() {
    const auto orphaned = [](const auto& record) { return !record.go; };
    std::erase_if(prefabePlacers, orphaned);
    // Erasing keeps the order of what remains, so the start point stays first in `levelTriggers`
    // as long as its own object exists.
    for (auto* records : {&levelTriggers, &itemTriggers, &deadZoneTriggers}) std::erase_if(*records, orphaned);
}
