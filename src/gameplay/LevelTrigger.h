#pragma once

#include "gameplay/LevelEnums.h"
#include "platform/scene/SceneObject.h"

class BoxCollider;
class Spline;

/// How one trigger is laid out along the track. Its operations, which apply the record to `go`, serve to build a level;
/// the race itself reads only the start point's object.
struct LevelTrigger {
    TRIGGERTYPE triggerType = TRIGGERTYPE::Event;
    ITEMTYPE itemType = ITEMTYPE::TNT;
    TRIGGERBY triggerBy = TRIGGERBY::Default;
    Binding onTrigger;
    std::vector<Ref<SceneObject>> eplodeObjects;
    float explosionRadius = 10;
    float explosionForce = 750;
    Ref<SceneObject> go;
    Ref<SceneObject> targetLookat;
    FOLLOWMODE followMode = FOLLOWMODE::FollowBike;
    Ref<BoxCollider> boxCollider;
    Ref<Spline> spline;
    float percent = 0;
    Vec3 postionOffset{0};
    Quat rotationOffset = kNoRotation;
    Vec3 colliderSize{0};
    Vec3 colliderOffset{0};
    TRIGGERCYCLE triggerCylce = TRIGGERCYCLE::Once;

    /// Places `go` at `percent`, turned along the spline, and keeps that turn in `rotationOffset`.
    void SetPercent();
    void Postion();
    void Rotation();
    void ChangeColliderSize();
    void ChangeCycle();
    void ChangeTargetLookAt();
    void ChangeFollowMode();
    void EventChange();
    /// Hands the blast's radius and force to the `Explosive` below `go`.
    void TNTChange();
    /// Gives `go` its box trigger, `Trigger` and tag, or takes them away, as `triggerBy` says.
    void TriggerBy();
};
