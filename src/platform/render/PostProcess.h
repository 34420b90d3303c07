#pragma once

#include "platform/scene/Component.h"

/// Effects over the scene's picture, under the UI. The one enabled last holds.
class PostProcess : public Component {
public:
    /// Colours part towards the edges of the picture, as through a cheap lens.
    bool colorFringe = false;
    float fringeStrength = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};
