/*
 * Turns pointer events into clicks, toggled states and slider values. A press on a slider is
 * handled as a drag: the point becomes a share of the track, then a value, and the setter moves
 * the visuals before it tells listeners. The pointer handlers check `interactable`, while the
 * setters work without it.
 */
#include "platform/ui/UiControls.h"

#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

Ref<UiImage> UiControl::Image() const {
    return Object().Get<UiImage>();
}

void UiButton::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void UiToggle::SetIsOn(bool isOn, bool notify) {
    const bool changed = std::exchange(isOn_, isOn) != isOn;
    if (checkMark) checkMark->SetActive(isOn);
    if (changed && notify) onValueChanged(isOn);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetIsOn(!isOn_);
}

void UiSlider::SetValue(float value, bool notify) {
    // The clamp below would turn a NaN into `minValue`.
    if (std::isnan(value)) return;
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const bool changed = std::exchange(value_, value) != value;

    // Done even when the value is unchanged, so a call after a change of range moves the visuals.
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetFillAmount(share);
    if (handle) {
        handle->SetAnchorMin({share, handle->AnchorMin().y});
        handle->SetAnchorMax({share, handle->AnchorMax().y});
    }
    if (changed && notify) onValueChanged(value);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    OnDrag(event);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    const UiRect& track = *(handle ? *handle->Object().Parent() : Object()).Get<UiRect>();
    const std::optional<Vec2> point = track.FromCanvas(event.position);
    if (!interactable || !point) return;
    const Rect area = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.x, area.x + area.width, point->x)));
}
