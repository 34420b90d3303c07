#pragma once

#include "platform/scene/SceneObject.h"

class Light;

/// The set of the scene "Home". The cameras look at it from the +z side, so +x is on the left of the screen.
namespace Garage {

// Where the models stand.
inline const Vec3 kBikeSpot{0, 0.14f, 0};
inline const Vec3 kRiderSpot{2.15f, 0.14f, -1.1f};

/// Builds the room and its air under `root`, and returns the light that casts its shadows.
Light& Build(SceneObject& root);

/// Adds the deck at `kBikeSpot`, which swings slowly to and fro, and returns an empty child of it for the bikes.
SceneObject& AddTurntable(SceneObject& root);
/// Adds the podium under `kRiderSpot`, and returns an empty child of it for the riders.
SceneObject& AddRiderPodium(SceneObject& root);

}  // namespace Garage
