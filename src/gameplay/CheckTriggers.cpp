/*
 * Sorts what the bike's body enters by tag, and ignores everything once the bike has crashed.
 * Without a controller, triggers still fire but dead zones have no effect.
 */
#include "gameplay/CheckTriggers.h"

#include "gameplay/BikeController.h"
#include "gameplay/TagsAndLayers.h"
#include "gameplay/Trigger.h"

void CheckTriggers::OnTriggerEnter(const Collider& other) {
    if (bikeController && bikeController->crashed) return;
    const SceneObject& entered = other.Object();
    if (entered.tag == Tags::kTrigger) {
        Trigger* const trigger = entered.Find<Trigger>();
        // The start point only marks where the bike is placed, so riding through it sets off
        // nothing.
        if (trigger && trigger->triggerType != TRIGGERTYPE::StartPoint) trigger->InvokeTrigger();
    } else if (entered.tag == Tags::kDeadZone && bikeController) {
        bikeController->PerformCrash();
    }
}
