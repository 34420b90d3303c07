/*
 * Works out where UI rectangles lie from their anchors, pivot and size delta. Place and the
 * setters store their values and, unless nothing changed, end in Fit, which reads the parent's
 * rectangle, sets size and anchor point, writes the object's local position and refits the
 * children. The pivot's place is kept only as that local position, so the anchored position is
 * derived by subtracting the anchor point. A setter must therefore read it before Fit moves the
 * anchor point, as the argument of the call does.
 */
#include "platform/ui/UiRect.h"

#include <glm/common.hpp>

namespace {

struct AnchorSpan {
    Vec2 min, max;
};

AnchorSpan SpanOf(Anchor anchor) {
    const auto point = [](float x, float y) { return AnchorSpan{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Centre: break;
        case Anchor::Top: return point(0.5f, 1);
        case Anchor::Bottom: return point(0.5f, 0);
        case Anchor::Left: return point(0, 0.5f);
        case Anchor::Right: return point(1, 0.5f);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::Across: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
    }
    return point(0.5f, 0.5f);
}

}  // namespace

RectDef RectDef::At(Anchor anchor, Vec2 offset, Vec2 size) {
    const auto [min, max] = SpanOf(anchor);
    // Half the size towards the parent's middle brings the rectangle inside its anchor. For
    // TopLeft and size (100, 40), `inwards` is (0.5, -0.5), so the centred pivot moves by (50,
    // -20).
    const Vec2 inwards = Vec2(0.5f) - (min + max) / 2.0f;
    return {.anchorMin = min, .anchorMax = max, .position = offset + inwards * size, .sizeDelta = size};
}

UiRect& UiRect::Place(SceneObject& object, const RectDef& def) {
    UiRect& rect = object.GetOrAdd<UiRect>();
    rect.anchorMin_ = def.anchorMin;
    rect.anchorMax_ = def.anchorMax;
    rect.pivot_ = def.pivot;
    rect.sizeDelta_ = def.sizeDelta;
    // Forgotten so that a layout group's next slot takes effect even if it equals the last one.
    rect.slot_.reset();
    rect.Fit(def.position);
    return rect;
}

UiRect& UiRect::Create(SceneObject& parent, std::string name, const RectDef& def) {
    return Place(parent.AddChild(std::move(name)), def);
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - anchorPoint_;
}

void UiRect::SetAnchorMin(Vec2 share) {
    anchorMin_ = share;
    Fit(AnchoredPosition());
}

void UiRect::SetAnchorMax(Vec2 share) {
    anchorMax_ = share;
    Fit(AnchoredPosition());
}

void UiRect::SetPivot(Vec2 share) {
    pivot_ = share;
    Fit(AnchoredPosition());
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta_) return;
    sizeDelta_ = delta;
    Fit(AnchoredPosition());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Fit(position);
}

void UiRect::SetSize(Vec2 size) {
    if (size == size_) return;
    const Rect parent = ParentRect();
    // Solves Fit's size formula for the delta: a width of 200 between anchors 0 and 1 in a parent
    // of 300 needs -100.
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * Vec2(parent.width, parent.height));
}

Rect UiRect::LocalRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Rect UiRect::CanvasBounds() const {
    const Mat4& matrix = Object().WorldMatrix();
    const Vec2 centre = Object().ToWorld(Vec3(LocalRect().Centre(), 0));
    // Adding the absolute axes gives the box of a turned rectangle: 400 × 200 at a right angle
    // becomes 200 × 400.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * size_.x) + glm::abs(Vec2(matrix[1]) * size_.y);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

std::optional<Vec2> UiRect::FromCanvas(Vec2 point) const {
    // Inverted in the plane, since UI objects are often scaled to no depth at all.
    const Mat4& matrix = Object().WorldMatrix();
    const Vec2 x = matrix[0], y = matrix[1], offset = point - Vec2(matrix[3]);
    const float area = x.x * y.y - x.y * y.x;
    // Without area the axes cannot be inverted, and the division below would blow up.
    if (std::abs(area) < 1e-6f) return std::nullopt;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / area;
}

void UiRect::TakeSlot(Vec2 centre) {
    // From the middle back to the pivot, then relative to the anchor point. The result is compared
    // with the last slot, not with where the object is now.
    const Vec2 position = centre - LocalRect().Centre() - anchorPoint_;
    if (slot_ == position) return;
    slot_ = position;
    Fit(position);
}

void UiRect::Fit(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    const Vec2 parentSize(parent.width, parent.height);
    size_ = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    // Between stretched anchors the pivot's share picks the point: a pivot of 0.25 in a parent
    // from -200 to 200 gives -100.
    anchorPoint_ = Vec2(parent.x, parent.y) + glm::mix(anchorMin_, anchorMax_, pivot_) * parentSize;
    Object().SetLocalPosition(Vec3(anchorPoint_ + anchoredPosition, Object().LocalPosition().z));

    // Children depend on this rectangle only through LocalRect, so a mere move ends here and
    // spares the subtree.
    if (std::exchange(fitted_, LocalRect()) == LocalRect()) return;
    for (const SceneObject* child : Object().Children()) {
        if (UiRect* rect = child->Find<UiRect>()) rect->Fit(rect->AnchoredPosition());
    }
}

// Only the direct parent counts; a plain object in between cuts off the rectangles above it.
Rect UiRect::ParentRect() const {
    const UiRect* parent = Object().Parent() ? Object().Parent()->Find<UiRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}
