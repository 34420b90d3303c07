#pragma once

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

struct PointerEvent {
    Vec2 position{0};  ///< on the canvas
};

/// For components that want touches. A touch goes to all the live listeners of one object: the nearest that has any,
/// from the touched graphic upwards.
///
/// Whoever heard a down hears one up, when the last finger on it lifts, or sooner: when a drag begins, the object is
/// deactivated or destroyed, UI input is switched off or the app loses focus. Only a lift on the object also clicks.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// For components that follow a finger, or the wheel, on their object or below it.
class DragListener {
public:
    /// `start` is where the finger was when it began to count as dragging.
    virtual void OnDragBegin(const PointerEvent& /*start*/) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

/// Raises bindings on its object's touches. It and its entries may come and go at any time, even from a binding.
class PointerTrigger : public Component, public PointerListener {
public:
    enum class On { Down, Up, Click };
    struct Entry {
        On on = On::Down;
        Binding callback;
    };
    std::vector<std::shared_ptr<Entry>> entries;

    /// Makes an entry and adds it.
    std::shared_ptr<Entry> Add(On on, Action listener);
    void Remove(const std::shared_ptr<Entry>& entry);
    /// Raises the entries of that kind as a touch would: for a finger that was on the object before they came.
    void Raise(On on) const;

private:
    void OnPointerDown(const PointerEvent&) override { Raise(On::Down); }
    void OnPointerUp(const PointerEvent&) override { Raise(On::Up); }
    void OnPointerClick(const PointerEvent&) override { Raise(On::Click); }
};

/// Lets keys stand in for a finger on the middle of its object: what would stop the finger stops the key.
class KeyFinger : public Component {
public:
    explicit KeyFinger(std::vector<Key> standIns) : keys(std::move(standIns)) {}
    std::vector<Key> keys;
    /// For controls that are held: a key that is down already counts as soon as the object can be touched.
    bool takesHeldKeys = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The switch of all UI input, which is off from when this component is disabled, or its object deactivated, until it
/// is enabled again or destroyed. Without any, input is on.
class UiInputSystem : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
