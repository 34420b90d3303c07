#pragma once

#include "platform/tween/Tween.h"

class UiGraphic;
class UiGroup;
class UiRect;

/// Each has the given component as its target, for `Tweens::Kill`.
namespace Tweens {

Tween Fade(UiGroup& group, float alpha, float seconds);
Tween Fade(UiGraphic& graphic, float alpha, float seconds);
Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds);

}  // namespace Tweens
