#pragma once

#include "platform/tween/Tween.h"

class UiGraphic;
class UiGroup;
class UiImage;
class UiRect;

/// Each has the given component as its target, for `Tweens::Kill`.
namespace Tweens {

Tween Fade(UiGroup& group, float alpha, float seconds);
Tween Fade(UiGraphic& graphic, float alpha, float seconds);
Tween Tint(UiGraphic& graphic, Color color, float seconds);
Tween Fill(UiImage& image, float amount, float seconds);
Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds);

}  // namespace Tweens
