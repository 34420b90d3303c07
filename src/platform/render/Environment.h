#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The air of a place.
struct Atmosphere {
    Color skyTop = Color::Hex(0x3D9BE9);
    /// Also the colour of the fog, and of all that lies below the horizon.
    Color horizon = Color::Hex(0xCFEBFF);
    /// Degrees above the horizon at which the sky has its top colour.
    float skyHeight = 28;

    /// A disc and its halo, painted on the sky. They need not be where the light comes from. Alpha is the strength.
    Color sunGlow = kClear;
    Vec3 sunGlowDirection{0, 0.3f, -1};

    /// The light on faces in shade that look up, and on those that look down.
    Color skyLight = Color::Hex(0x9AA9C8);
    Color groundLight = Color::Hex(0x857B74);

    /// Fog starts at this distance, hides half at `fogHalf`, and nears the whole only slowly beyond.
    float fogStart = 30;
    float fogHalf = 300;
};

/// Gives the scene its sky, fog and ambient light. The one enabled last holds.
class Environment : public Component {
public:
    explicit Environment(const Atmosphere& air = {}) : atmosphere(air) {}

    Atmosphere atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};
