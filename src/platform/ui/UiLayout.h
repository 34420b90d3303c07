#pragma once

#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

enum class UiAxis { Horizontal, Vertical };

/// A rule that sizes or places rectangles. Live ones are applied when enabled and once a frame, deepest first.
class UiLayout : public Component {
public:
    /// Applies, at once, every rule on `root` and the active objects below it.
    static void Rebuild(SceneObject& root);
    virtual void Apply() = 0;

private:
    void OnEnable() override;
};

struct LayoutDef {
    UiAxis axis = UiAxis::Horizontal;
    float spacing = 0;
    Vec2 padding{0};                   ///< on each side
    Align align = Align::Centre;       ///< of the whole run, along the axis
    Align crossAlign = Align::Centre;  ///< of each child, across it
    int wrapAfter = 0;                 ///< children to a line, which makes a grid; 0 for one line
};

/// Lines up the object's active children, which keep their own sizes, left to right or top to bottom.
class LayoutGroup : public UiLayout {
public:
    explicit LayoutGroup(const LayoutDef& layout = {}) : def(layout) {}
    LayoutDef def;

    Vec2 PreferredSize() const;
    void Apply() override;
};

/// Sizes its object's rectangle to what its layout group or its text needs.
class ContentFitter : public UiLayout {
public:
    explicit ContentFitter(bool width = true, bool height = false) : fitWidth(width), fitHeight(height) {}
    bool fitWidth, fitHeight;
    Vec2 maxSize{1e6f};

    void Apply() override;
};

/// Keeps its object's rectangle to a shape.
class AspectFitter : public UiLayout {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    explicit AspectFitter(Mode fit = Mode::FitInParent, float ratio = 1) : mode(fit), aspectRatio(ratio) {}
    Mode mode;
    float aspectRatio;  ///< width over height

    void Apply() override;
};
