/*
 * Pushes a plane along at each physics step until it is swapped for wreckage.
 */
#include "gameplay/PlaneFly.h"

#include "gameplay/Explosive.h"
#include "platform/physics/Body.h"

void PlaneFly::OnStart() {
    rb = Object().Get<RigidBody>();
}

void PlaneFly::OnFixedUpdate() {
    // The impulse is not scaled by the step, so a shorter step means a stronger push.
    rb->AddImpulse(kThrust);
}

void PlaneFly::SpawnBreakPart() {
    const Vec3 position = Object().Position();
    PlayBlastSound(position);
    for (const Template& part : breakPart) Instantiate(part, position, FromEuler({-90, 0, 0}));
    Assets::InstantiateAsync(eplodeEffect, position, kNoRotation);
    Object().Destroy();
}
