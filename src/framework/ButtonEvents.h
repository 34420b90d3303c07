#pragma once

#include "framework/ButtonManager.h"
#include "framework/PopupData.h"
#include "platform/ui/Pointer.h"

class UiButton;

namespace ZorvGame::Ultilities {

/// Routes the button on its object through `ButtonManager`'s table. A press is dropped while the UI is busy;
/// otherwise it clicks, bounces for 0.3 s and then raises the table's click binding. Finger down and up are passed
/// on at once. A name that the table lacks is reported, and the button then does nothing.
class ButtonEvents : public Component, public PointerListener {
public:
    explicit ButtonEvents(ButtonName name = ButtonName::None) : buttonName(name) {}

    bool allowEffect = true;  ///< false: the binding is raised at once, and nothing else happens
    bool isSound = true;
    bool allowWhenSlowMotion = true;
    TARGETTRANSFROM useTranform = TARGETTRANSFROM::This;
    Ref<SceneObject> targetTranform;  ///< bounces for `Another`
    Ref<SceneObject> choseTransform;
    ButtonData buttonData;
    ButtonName buttonName;
    Binding onClick;  ///< this button's own, raised as its bounce starts
    Ref<UiButton> button;

    void OnClick();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Switches pointer input off for half a second, so that no second press slips through.
    static Routine DelayPress();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ZorvGame::Ultilities
