#include "platform/ui/UiTweens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiGraphic.h"

// A tween ends with its target, so its functions may hold the target by reference.
namespace Tweens {
namespace {

template <class T>
Tween Field(const Referable& target, T& field, T to, float seconds) {
    const auto get = [&field] { return field; };
    const auto set = [&field](T value) { field = value; };
    return To(target, get, set, to, seconds);
}

}  // namespace

Tween Fade(UiGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Fade(UiGraphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
    return To(rect, get, set, position, seconds);
}

}  // namespace Tweens
