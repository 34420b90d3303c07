#pragma once

#include "content/models/RiderSkeleton.h"
#include "platform/render/MeshRenderer.h"

/// What can be added to a fist, about its middle.
struct Fingers {
    MeshRef pistol, spread;
};

/// Gives a standing figure its `Animator`: an idle loop, and a gesture for each of the triggers "Jump", "Guitar",
/// "Gun", "Insult" and "StrechArm". What the gestures need in hand is added to `renderer`.
void AddRiderGestures(SceneObject& figure, const RiderSkeleton& skeleton, SkinnedRenderer& renderer,
                      const Fingers& fingers);
