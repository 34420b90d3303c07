/*
 * Keeps the offset of the content along the axis and places the content by it. Dragging sets the
 * offset from the finger's place, while the wheel adds to the velocity. OnLateUpdate coasts when
 * no finger drags, or else measures the drag's speed so that letting go carries on with it, and
 * then reports a changed position.
 */
#include "platform/ui/ScrollView.h"

#include "platform/time/Time.h"

namespace {

constexpr float kFriction = 3.5f;      ///< a second, while coasting
constexpr float kSpringBack = 14;      ///< a second, beyond an end
constexpr float kRestSpeed = 12;       ///< canvas units a second
constexpr float kLongestPull = 260;    ///< canvas units beyond an end
constexpr float kNotchDistance = 220;  ///< canvas units

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (Range() == 0) return Vec2(0);
    const float share = offset_ / Range();
    // Offsets grow downwards but 1 is the top, hence the flip: with a range of 200, an offset of
    // 50 reads 0.75.
    return axis == UiAxis::Horizontal ? Vec2(share, 0) : Vec2(0, 1 - share);
}

void ScrollView::SetPosition(UiAxis along, float position) {
    if (along != axis) return;
    UiLayout::Rebuild(Object());
    JumpTo((axis == UiAxis::Horizontal ? position : 1 - position) * Range());
}

void ScrollView::ScrollTo(const SceneObject& item) {
    const Vec2 middle = Object().Get<UiRect>()->CanvasBounds().Centre();
    const float distance = Along(item.Get<UiRect>()->CanvasBounds().Centre()) - Along(middle);
    JumpTo(std::clamp(offset_ + distance, 0.0f, Range()));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!dragging_) {
        Coast(seconds);
    } else if (seconds > 0) {
        velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, 20 * seconds);
    }
    lastOffset_ = offset_;
    PlaceContent();
    if (std::exchange(reported_, NormalizedPosition()) != NormalizedPosition()) onValueChanged(reported_);
}

void ScrollView::OnDragBegin(const PointerEvent& start) {
    dragging_ = true;
    velocity_ = 0;
    grabbedAt_ = offset_ + Along(start.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    offset_ = grabbedAt_ - Along(event.position);
    const float pull = Overshoot();
    // Beyond an end the content lags behind the finger and stays within 260 units: a pull of 260
    // shows as about 87, one of 520 as 130.
    offset_ += pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull) - pull;
}

void ScrollView::OnWheel(float notches) {
    velocity_ -= notches * kNotchDistance * kFriction;  // coasts that far
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    const float kept = std::exp(-seconds * (overshoot == 0 ? kFriction : 2 * kSpringBack));
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * kept;
    if (overshoot != 0) {
        const float end = std::clamp(offset_, 0.0f, Range());
        // Snaps within half a unit, as the decay alone merely nears the end and IsMoving would go
        // on being true.
        offset_ = std::abs(overshoot) < 0.5f ? end : end + overshoot * std::exp(-kSpringBack * seconds);
    }
    offset_ += velocity_ * seconds;
}

float ScrollView::Along(Vec2 canvasPoint) const {
    const Vec2 local = Object().Get<UiRect>()->FromCanvas(canvasPoint).value_or(Vec2(0));
    return axis == UiAxis::Horizontal ? local.x : -local.y;
}

float ScrollView::Excess() const {
    if (!content) return 0;
    const Vec2 excess = content->Size() - Object().Get<UiRect>()->Size();
    return axis == UiAxis::Horizontal ? excess.x : excess.y;
}

void ScrollView::JumpTo(float offset) {
    // Both offsets move together, so that a jump during a drag is not measured as speed.
    offset_ = lastOffset_ = offset;
    velocity_ = 0;
    PlaceContent();
}

void ScrollView::PlaceContent() const {
    if (!content) return;
    const Vec2 forwards = axis == UiAxis::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // With a range of 200, an offset of 0 gives a place 100 forwards of the view's middle, 100
    // gives the middle, and 200 gives 100 backwards.
    content->TakeSlot(Object().Get<UiRect>()->LocalRect().Centre() + forwards * (Range() / 2 - offset_));
}
