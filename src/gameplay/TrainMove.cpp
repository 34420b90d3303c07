/*
 * Starts a train by switching on its sound, physics and spline followers; for the second place it
 * first moves the followers along their splines.
 */
#include "gameplay/TrainMove.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Body.h"
#include "platform/spline/SplineFollower.h"

void TrainMove::MoveTrain() {
    audioSource->SetEnabled(true);
    for (const Ref<RigidBody>& rig : trainRigs) rig->SetKinematic(false);
    for (const TrainPos& train : trainsSplines) train.spline->follow = true;
}

void TrainMove::MoveSecondPlace() {
    for (const TrainPos& train : trainsSplines) train.spline->SetPercent(train.posOnSpline);
    MoveTrain();
}
