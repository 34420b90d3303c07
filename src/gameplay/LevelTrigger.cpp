/*
 * Applies one trigger's layout record to its scene object, a group of settings at a time.
 * Placement reads the spline at `percent`, and the other methods copy fields into components that
 * must exist by then. `TriggerBy` creates or removes the box and the `Trigger`, so it comes before
 * the calls that write to them.
 */
#include "gameplay/LevelTrigger.h"

#include "gameplay/Explosive.h"
#include "gameplay/TagsAndLayers.h"
#include "gameplay/Trigger.h"
#include "platform/physics/Collider.h"
#include "platform/spline/Spline.h"

namespace {

const Vec3 kCurtainSize{10, 50, 0.15f};  // across, up and along the track

}  // namespace

void LevelTrigger::SetPercent() {
    // Stored first, because `Rotation` applies the stored turn; one set by hand is overwritten.
    rotationOffset = spline->Evaluate(percent).Rotation();
    Postion();
    Rotation();
}

void LevelTrigger::Postion() {
    // The offset is added in the world's axes and does not turn with the track.
    go->SetPosition(spline->Evaluate(percent).position + postionOffset);
}

void LevelTrigger::Rotation() {
    go->SetRotation(rotationOffset);
}

void LevelTrigger::ChangeColliderSize() {
    boxCollider->SetSize(colliderSize);
    boxCollider->SetCenter(colliderOffset);
}

void LevelTrigger::ChangeCycle() {
    go->Get<Trigger>()->triggerCycle = triggerCylce;
}

void LevelTrigger::ChangeTargetLookAt() {
    go->Get<Trigger>()->targetLookat = targetLookat;
}

void LevelTrigger::ChangeFollowMode() {
    go->Get<Trigger>()->follow = followMode;
}

void LevelTrigger::EventChange() {
    go->Get<Trigger>()->onTrigger = onTrigger;
}

void LevelTrigger::TNTChange() {
    Explosive& explosive = *go->GetInChildren<Explosive>();
    explosive.explosionRadius = explosionRadius;
    explosive.explosiveForce = explosionForce;
}

void LevelTrigger::TriggerBy() {
    boxCollider = go->Get<BoxCollider>();
    if (triggerBy == TRIGGERBY::Other) {
        if (Trigger* trigger = go->Find<Trigger>()) trigger->DestroyNow();
        if (boxCollider) boxCollider->DestroyNow();
        go->tag = Tags::kUntagged;
        return;
    }
    // A box that is already there keeps its size. A new one's size also goes into `colliderSize`,
    // so that a later `ChangeColliderSize` does not shrink it to zero.
    if (!boxCollider) {
        colliderSize = kCurtainSize;
        boxCollider = go->Add<BoxCollider>(colliderSize);
        boxCollider->SetTrigger();
    }
    // An existing `Trigger` keeps its type, cycle, event and tag.
    if (go->Find<Trigger>()) return;
    go->Add<Trigger>().triggerType = triggerType;
    // Both calls look the `Trigger` up on `go`, so they must follow its creation.
    ChangeCycle();
    EventChange();
    go->tag = triggerType == TRIGGERTYPE::Dead ? Tags::kDeadZone : Tags::kTrigger;
}
