#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

/// Where in its parent a rectangle is held. The last rows stretch: along one edge, through the middle, or both ways.
enum class Anchor {
    Centre,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Across,
    Fill,
};

/// Lengths are canvas units; anchors and pivot are shares, 0 to 1, from the lower left.
struct RectDef {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};   ///< of the pivot, from the anchors
    Vec2 sizeDelta{0};  ///< added to the span between the anchors

    /// A rectangle that lies against its anchor from the inside and is then moved by `offset` (x right, y up).
    /// In a direction that stretches, `size` is added to the parent's. The pivot is the middle.
    static RectDef At(Anchor anchor, Vec2 offset = Vec2(0), Vec2 size = Vec2(0));
};

/// The rectangle of a UI object, held by anchors in the rectangle of its parent object.
///
/// The object's local position is the pivot's place. It and the anchored position are two views of one value: set
/// either. When the parent's rectangle changes, the anchored position is kept and the children follow at once.
class UiRect : public Component {
public:
    /// Gives `object` this rectangle, in place of any that it has.
    static UiRect& Place(SceneObject& object, const RectDef& def);
    /// A new child of `parent` with this rectangle.
    static UiRect& Create(SceneObject& parent, std::string name, const RectDef& def = RectDef::At(Anchor::Fill));

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 share);
    void SetAnchorMax(Vec2 share);
    void SetPivot(Vec2 share);
    void SetSizeDelta(Vec2 delta);
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The upright box around it on the canvas.
    Rect CanvasBounds() const;
    /// A canvas point in the object's own space; nothing while the object is scaled flat.
    std::optional<Vec2> FromCanvas(Vec2 point) const;

    /// For layout groups: puts the middle at `centre` in the parent's space. Being given the same place again changes
    /// nothing, which leaves tweens free to move the object.
    void TakeSlot(Vec2 centre);

private:
    /// Works out the size again and puts the pivot at `anchoredPosition`; then the children do the same.
    void Fit(Vec2 anchoredPosition);
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};
    Vec2 size_{0};
    Vec2 anchorPoint_{0};  ///< where an anchored position of zero lies in the parent's space
    Rect fitted_;          ///< what the children were last fitted to
    std::optional<Vec2> slot_;
};
