#pragma once

#include "platform/ui/Pointer.h"

class UiImage;
class UiRect;

/// What buttons, toggles and sliders share. Touches reach it through a graphic, on its object or below, that
/// receives the pointer.
class UiControl : public Component, public PointerListener {
public:
    /// When false it still stops touches, but does not act.
    bool interactable = true;

    bool IsPressed() const { return pressed_ && interactable; }
    /// The image on the control's own object.
    Ref<UiImage> Image() const;

protected:
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

private:
    bool pressed_ = false;
};

class UiButton : public UiControl {
public:
    Binding onClick;

private:
    void OnPointerClick(const PointerEvent&) override;
};

class UiToggle : public UiControl {
public:
    /// Active exactly while the toggle is on. May be empty.
    Ref<SceneObject> checkMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// A change raises `onValueChanged`, if `notify`.
    void SetIsOn(bool isOn, bool notify = true);

private:
    void OnPointerClick(const PointerEvent&) override;
    bool isOn_ = false;
};

/// A value picked along the width of the handle's parent or, without a handle, of the slider's own rectangle.
class UiSlider : public UiControl, public DragListener {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<UiImage> fill;   ///< its fill amount shows the value. May be empty
    Ref<UiRect> handle;  ///< anchored at the value's share of its parent's width. May be empty
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Held within the range. A change raises `onValueChanged`, if `notify`.
    void SetValue(float value, bool notify = true);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float value_ = 0;
};
