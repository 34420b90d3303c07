#pragma once

#include <string>

#include "platform/tween/Ease.h"
#include "platform/ui/UiImage.h"

class Animator;
class UiRect;
class UiText;

/// A card of a menu: its locked and unlocked look, and how it answers a press. It starts parked beyond the right
/// edge, for its list to slide in.
class UIItem : public Component {
public:
    std::string itemName;
    Ref<UiText> firstText, secondText;
    Ref<UiImage> frame;
    BoxStyle unlockIconFrame;                   ///< the look that the frame takes once unlocked
    Ref<SceneObject> tapEffect, warningEffect;  ///< optional
    Ref<Animator> glowEffect;                   ///< optional; triggers "Tap" and "Warning"
    Ref<SceneObject> lockImage;
    Color firstTextColor, secondTextColor;  ///< once unlocked
    Ref<SceneObject> transparentBlock;      ///< the veil over a locked card
    Vec2 initPos{0};                        ///< its place in the list
    Ref<UiRect> rect;
    Ref<SceneObject> newUnlock;  ///< the "new" badge
    bool unlock = false;

    bool isUnlock() const { return unlock; }

    virtual void Unlock();
    virtual void OnClick();
    virtual void OnRelease();
    virtual void OnWarning();

protected:
    void OnCreate() override;
    void OnDisable() override;

    void SetPressable(bool pressable);
    /// The card has been chosen: the menu moves on after `delay` seconds, and takes no other press meanwhile.
    void MoveOnAfter(float delay);

private:
    /// Swells and settles, showing `effect` meanwhile.
    void Pulse(Ref<SceneObject> effect, const char* glowTrigger, Ease ease);
};
