#include "gameplay/Trigger.h"

#include "gameplay/CameraManager.h"

using namespace ZorvGame::Ultilities;

void Trigger::InvokeTrigger() {
    if (spent_) return;  // several of the bike's colliders may enter before the frame ends and removes it
    if (triggerType == TRIGGERTYPE::StopCamera) CameraManager::Instance().CameraFollow(false);
    if (triggerType == TRIGGERTYPE::StartCamera) CameraManager::Instance().CameraFollow(true);
    if (triggerType == TRIGGERTYPE::SwitchTarget) CameraManager::Instance().SwitchTargetLookAt(targetLookat, follow);

    const bool permanent = triggerType == TRIGGERTYPE::StartPoint || triggerType == TRIGGERTYPE::Dead;
    spent_ = triggerCycle == TRIGGERCYCLE::Once && !permanent;
    if (spent_) Destroy();
    onTrigger();
}
