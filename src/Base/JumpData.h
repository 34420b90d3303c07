#pragma once

#include "platform/core/Math.h"

/// A jump's arc, along one axis or in space.
template <class T>
struct BasicJumpData {
    T gravity{0};
    T initialVelocity{0};
};

using JumpData = BasicJumpData<float>;
using JumpData3D = BasicJumpData<Vec3>;
