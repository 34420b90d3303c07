#pragma once

#include "platform/scene/Component.h"

class SplineFollower;
class UiImage;

/// Spins its object about its own up axis.
class Rotor : public Component {
public:
    float rotorSpeed = 50;  ///< degrees a second

private:
    void OnUpdate() override;
};

/// Slides the picture of the image on its object.
class ScrollEffect : public Component {
public:
    Ref<UiImage> img;
    float x = 0, y = 0;  ///< widths and heights of the picture a second

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Three streaks that run along their splines for three cycles. Switching it off destroys its object.
class LineEffect : public Component {
public:
    Ref<SplineFollower> line1, line2, line3;
    int cycleCount = 0;

    void UpdateCycle();

private:
    void OnDisable() override;
};
