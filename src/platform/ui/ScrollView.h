#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/UiLayout.h"

/// Slides `content`, a child, behind its object's rectangle: by drag, with inertia and springy ends, or by the wheel.
/// Content that fits is centred. The object also needs a `UiClip`, and a graphic that receives the pointer for drags
/// between the items.
class ScrollView : public Component, public DragListener {
public:
    Ref<UiRect> content;
    UiAxis axis = UiAxis::Horizontal;
    /// Raised, at most once a frame, with the normalised position (x, y) after it has changed.
    Event<Vec2> onValueChanged;

    /// 0 at the left end and 1 at the right; beyond them while it is pulled past an end. 0 when everything fits.
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetPosition(UiAxis::Horizontal, position); }
    /// 0 at the bottom and 1 at the top.
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetPosition(UiAxis::Vertical, position); }
    Vec2 NormalizedPosition() const;

    /// Brings `item`, somewhere in the content, as near the middle as the ends allow.
    void ScrollTo(const SceneObject& item);
    bool IsMoving() const { return dragging_ || velocity_ != 0 || Overshoot() != 0; }

private:
    void OnLateUpdate() override;
    void OnDragBegin(const PointerEvent& start) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(float notches) override;

    void SetPosition(UiAxis along, float position);
    void Coast(float seconds);
    /// A canvas point's distance along the axis, rightwards or downwards.
    float Along(Vec2 canvasPoint) const;
    /// How much longer the content is than the view; negative when it fits.
    float Excess() const;
    float Range() const { return std::max(Excess(), 0.0f); }
    float Overshoot() const { return offset_ - std::clamp(offset_, 0.0f, Range()); }
    void JumpTo(float offset);
    void PlaceContent() const;

    float offset_ = 0;  ///< how far the content is slid from its left or top end, 0 to `Range()`
    float lastOffset_ = 0;
    float velocity_ = 0;   ///< canvas units a second
    float grabbedAt_ = 0;  ///< the offset plus the finger's place, which a drag keeps constant
    bool dragging_ = false;
    Vec2 reported_{-1};
};
