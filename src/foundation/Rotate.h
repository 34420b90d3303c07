/*
 * Advances a kept copy of the Euler angles each frame and writes it back, overriding rotations set
 * elsewhere.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

/// Spins its object about the vertical.
class Rotate : public Component {
public:
    Vec3 angle{0};

private:
    static constexpr float kDegreesPerSecond = 100;

    void OnStart() override { angle = Object().Euler(); }
    void OnUpdate() override {
        // Wrapping keeps the angle small and precise: 359 plus a step of 2 becomes 1.
        angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.0f);
        Object().SetEuler(angle);
    }
};
