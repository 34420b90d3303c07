#pragma once

#include <map>

#include "platform/ui/Pointer.h"

class UiGraphic;

/// Turns fingers into the calls that `PointerListener` and `DragListener` promise. The toolkit's own; games use those.
class PointerRouter {
public:
    PointerRouter();
    static PointerRouter& Get();

    /// The object whose listeners a touch at that canvas point would reach, else the one that would stop it, or null.
    static SceneObject* TargetAt(Vec2 point);

    /// Puts a finger on the middle of `object` until the key lifts, unless something else would get the touch.
    void PressWithKey(Key key, const SceneObject& object);
    /// Cancels the fingers that landed on `graphic`.
    void Forget(const UiGraphic& graphic);

    void SetSwitch(Component& inputSystem, bool on);
    bool IsOn() const;

private:
    struct Finger {
        Vec2 landed{0}, position{0};
        Ref<UiGraphic> graphic;
        Ref<SceneObject> pressed;
        std::vector<Ref<Component>> listeners;  ///< that are owed an up
        Ref<Component> draggable;
        bool dragging = false;
    };

    void OnTouch(const FingerReport& touch);
    void OnWheel(Vec2 point, float notches);
    void Land(int id, Vec2 point);
    void Move(int id, Vec2 point);
    void Lift(int id, bool mayClick);
    /// Tells the listeners of a finger that has left them, unless another stays. True if it told them.
    bool EndPress(const Finger& gone);
    void CancelWhere(const std::function<bool(const Finger&)>& matches);
    void CancelAll();
    const Finger* FingerOn(const Ref<SceneObject>& object) const;

    std::map<int, Finger> fingers_;
    std::vector<Ref<Component>> switchedOff_;
};
