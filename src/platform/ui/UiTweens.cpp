#include "platform/ui/UiTweens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"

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

Tween Tint(UiGraphic& graphic, Color color, float seconds) {
    return Field(graphic, graphic.color, color, seconds);
}

Tween Fill(UiImage& image, float amount, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float value) { image.SetFillAmount(value); };
    return To(image, get, set, amount, seconds);
}

Tween AnchoredMove(UiRect& rect, Vec2 position, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
    return To(rect, get, set, position, seconds);
}

}  // namespace Tweens
