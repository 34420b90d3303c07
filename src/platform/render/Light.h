#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

enum class Shadows { None, Soft };

/// The sun: parallel light along its object's z axis. The one enabled last lights the scene.
class Light : public Component {
public:
    Color color = Color::Hex(0xFFEFD2);
    /// At 1, with the default sky light, a face turned to the sun shows a little brighter than its paint.
    float intensity = 1;
    Shadows shadows = Shadows::Soft;
    /// How far from the camera shadows reach. The shorter, the sharper they are.
    float shadowDistance = 45;

private:
    void OnEnable() override;
    void OnDisable() override;
};
