#pragma once

#include "platform/scene/SceneObject.h"

class Light;

/// The set of the scene "Home". The cameras look at it from the +z side, so +x is on the left of the screen.
namespace Garage {

// Where the models stand, on the ground, and how far each is turned about y from facing +x, in degrees.
inline const Vec3 kBikeSpot{0, 0, 0};
inline const Vec3 kRiderSpot{2.1f, 0, -0.2f};
inline constexpr float kBikeYaw = 200;
inline constexpr float kRiderYaw = 268;

/// Builds the room and its air under `root`, and returns the light that casts its shadows.
Light& Build(SceneObject& root);

}  // namespace Garage
