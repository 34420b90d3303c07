#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class UiRect;

/// Watches a UI rectangle, its own or a child's, and tells the UI which shape of screen it runs in.
class ScreenUtils : public Component {
public:
    enum class ScreenOrientation { Portrait, Landscape };

    struct UIScreenRect {
        Vec2 size{-1};
        Vec2 position{-1};
        Vec2 ratio{-1};  ///< the screen's sides in lowest terms, the longer first
    };

    Ref<UiRect> uiRectTransform;
    Event<Vec2> onSizeChanged;
    /// One of these is raised, with the scale that suits the shape, after every change.
    Event<float> is43, is169, is189, is219;
    Rect uiRect;
    float screenRatio = 1.78f;  ///< long side over short

    static ScreenOrientation currentOrientation();
    static const UIScreenRect& uiScreenRect();
    /// Reading it also raises the shape's event.
    float scaleRatio() const;
    /// The greatest common divisor.
    static int Factor(int a, int b);
    static float DeviceDiagonalSizeInInches();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void UpdateScreenData();
};
