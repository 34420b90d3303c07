#pragma once

#include "gameplay/LevelEnums.h"
#include "platform/scene/SceneObject.h"

/// Steers the camera or raises an event when the bike passes through its object's collider.
class Trigger : public Component {
public:
    TRIGGERTYPE triggerType = TRIGGERTYPE::Event;
    TRIGGERCYCLE triggerCycle = TRIGGERCYCLE::Once;
    Binding onTrigger;
    // Used by `SwitchTarget`.
    Ref<SceneObject> targetLookat;
    FOLLOWMODE follow = FOLLOWMODE::FollowBike;

    /// Called by the bike. A `Once` trigger removes itself, unless it is a start point or a dead zone.
    void InvokeTrigger();

private:
    bool spent_ = false;
};
