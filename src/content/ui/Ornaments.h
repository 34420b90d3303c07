#pragma once

// What the kit's own source files share. Screens use UiKit.h.

#include "content/ui/UiKit.h"

/// How far buttons, ribbons and tags lean, to match the italic letters.
inline constexpr float kSlant = 0.12f;

/// A coloured box, lit from above, with an ink line around it.
BoxStyle Enamel(Color color, float radius, float slant = 0);
/// A reflection on the upper half of `face`, `margin` inside its edge.
void AddGloss(Ui face, float radius, float slant, float margin);

/// Rays that turn slowly and fade away from the middle.
class Rays : public UiGraphic {
    void Paint(UiPainter& painter, const Rect& area) const override;
};

/// An opaque ground of drifting diagonal stripes, darker towards the bottom.
class Stripes : public UiGraphic {
    void Paint(UiPainter& painter, const Rect& area) const override;
};

class Pulsing : public Component {
public:
    explicit Pulsing(float amount) : amount_(amount) {}

private:
    void OnUpdate() override;
    float amount_;
};
