#pragma once

#include "platform/scene/SceneObject.h"

class UiPainter;

/// Something that is drawn in its object's `UiRect`. A disabled one is neither drawn nor touched.
class UiGraphic : public Component {
public:
    /// Tints the body; the alpha also fades outline and shadow.
    Color color = kWhite;
    /// Whether touches stop here, to go to the nearest listeners on this object or above it.
    bool receivesPointer = false;

    /// `area` is the rectangle in the object's own space.
    virtual void Paint(UiPainter& painter, const Rect& area) const = 0;

protected:
    void OnDisable() override;
};

struct UiShadow {
    Color color = kClear;
    Vec2 offset{0};
    float blur = 0;  ///< width of the soft edge
};
