#pragma once

#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

/// An active UI rectangle with what it inherits from above. Good only until the scene next changes.
struct UiNode {
    UiRect* rect = nullptr;
    UiGraphic* graphic = nullptr;  ///< null unless it has a live one
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip;  ///< on the canvas
};

/// The rectangles of all canvases, in drawing order.
std::vector<UiNode> FlattenUi();
/// The topmost graphic that stops a touch at that point of the canvas, or null.
UiGraphic* GraphicAt(Vec2 point);

/// The common part of two rectangles; without any, a side is 0.
Rect Overlap(const Rect& a, const Rect& b);
