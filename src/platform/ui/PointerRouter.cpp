/*
 * Follows fingers, real or made by keys, from landing to lifting and tells the components under
 * them what happened. Land stores the listeners and the draggable with the finger, Move may turn
 * the press into a drag, and Lift ends both and may click. Cancelling goes through Lift too,
 * without the click. Listeners may call back in and change `fingers_`, so code that goes on after
 * telling one uses a copy or looks the finger up again.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

namespace {

/// Canvas units that a finger may wander before a press turns into a drag.
constexpr float kDragThreshold = 18;

/// Real fingers count up from 0.
int FingerOf(Key key) {
    // Key 0 becomes -1 and key 5 becomes -6, so a key shares no id with a real finger.
    return -1 - static_cast<int>(key);
}

/// The live components with that interface on the nearest object, from `graphic` upwards, that has any.
template <class Listener>
std::vector<Ref<Component>> Nearest(const UiGraphic* graphic) {
    std::vector<Ref<Component>> found;
    for (const SceneObject* at = graphic ? &graphic->Object() : nullptr; at && found.empty(); at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (component->IsLive() && dynamic_cast<Listener*>(component.get())) found.push_back(*component);
        }
    }
    return found;
}

Ref<Component> DraggableOver(const UiGraphic* graphic) {
    const std::vector<Ref<Component>> found = Nearest<DragListener>(graphic);
    return found.empty() ? nullptr : found.front();
}

template <class Listener, class... Params, class... Args>
void Tell(const Ref<Component>& component, void (Listener::*call)(Params...), Args... args) {
    // The component may be gone by now, since an earlier listener can destroy it. The cast holds
    // because `Nearest` chose the component by this interface.
    if (component) Engine::Guard("touch", [&] { (dynamic_cast<Listener&>(*component).*call)(args...); });
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::Events& input = Input::Listen();
    input.finger.Add([this](const FingerReport& touch) { OnTouch(touch); });
    input.wheel.Add([this](Vec2 pixel, float notches) { OnWheel(Canvas::FromScreen(pixel), notches); });
    input.allReleased.Add([this] { CancelAll(); });
    input.key.Add([this](Key key, bool down) {
        if (!down) Lift(FingerOf(key), true);
    });
}

PointerRouter& PointerRouter::Get() {
    return PerRun<PointerRouter>();
}

SceneObject* PointerRouter::TargetAt(Vec2 point) {
    const UiGraphic* graphic = GraphicAt(point);
    if (!graphic) return nullptr;
    const std::vector<Ref<Component>> listeners = Nearest<PointerListener>(graphic);
    return listeners.empty() ? &graphic->Object() : &listeners.front()->Object();
}

void PointerRouter::PressWithKey(Key key, const SceneObject& object) {
    if (fingers_.contains(FingerOf(key))) return;
    const Vec2 middle = object.Get<UiRect>()->CanvasBounds().Centre();
    if (TargetAt(middle) == &object) Land(FingerOf(key), middle);
}

void PointerRouter::Forget(const UiGraphic& graphic) {
    CancelWhere([&](const Finger& finger) { return finger.graphic.Get() == &graphic; });
}

void PointerRouter::SetSwitch(Component& inputSystem, bool on) {
    // Drops this switch's earlier entry, so that disabling twice does not list it twice, and those
    // of destroyed components, which no longer hold input off.
    std::erase_if(switchedOff_, [&](const Ref<Component>& off) { return !off || off.Get() == &inputSystem; });
    if (on) return;
    switchedOff_.push_back(inputSystem);
    CancelAll();
}

bool PointerRouter::IsOn() const {
    return std::ranges::none_of(switchedOff_, [](const Ref<Component>& off) { return static_cast<bool>(off); });
}

void PointerRouter::OnTouch(const FingerReport& touch) {
    const Vec2 point = Canvas::FromScreen(touch.pixel);
    switch (touch.stage) {
        case FingerReport::Stage::Down: return Land(touch.finger, point);
        case FingerReport::Stage::Move: return Move(touch.finger, point);
        // The last move comes first, so the lift is judged where the finger left, and a jump of 18
        // units or more since landing can still become a drag instead of a click.
        case FingerReport::Stage::Up: Move(touch.finger, point); return Lift(touch.finger, true);
        case FingerReport::Stage::Cancel: return Lift(touch.finger, false);
    }
}

void PointerRouter::OnWheel(Vec2 point, float notches) {
    if (IsOn()) Tell(DraggableOver(GraphicAt(point)), &DragListener::OnWheel, notches);
}

void PointerRouter::Land(int id, Vec2 point) {
    if (!IsOn() || fingers_.contains(id) || (!Input::IsMultiTouch() && !fingers_.empty())) return;
    UiGraphic* graphic = GraphicAt(point);
    Finger finger{.landed = point, .position = point, .graphic = graphic};
    finger.listeners = Nearest<PointerListener>(graphic);
    if (!finger.listeners.empty()) finger.pressed = finger.listeners.front()->Object();
    const Ref<Component> draggable = DraggableOver(graphic);
    // A draggable follows one finger at a time. A second finger on it can still press, but its own
    // draggable stays empty and its moves drag nothing.
    if (std::ranges::none_of(fingers_, [&](const auto& other) { return other.second.draggable == draggable; })) {
        finger.draggable = draggable;
    }

    // Looked up before this finger is stored, or it could find itself. The pointer stays good
    // after that, as a map does not move its elements. A later finger on the same object shares
    // the listeners and sends no second down.
    const Finger* earlier = FingerOn(finger.pressed);
    fingers_[id] = finger;
    if (earlier) {
        fingers_[id].listeners = earlier->listeners;
        return;
    }
    for (const Ref<Component>& listener : finger.listeners) {
        // A listener may end the press, and those after it must not be left holding a down.
        if (fingers_.contains(id)) Tell(listener, &PointerListener::OnPointerDown, PointerEvent{point});
    }
}

void PointerRouter::Move(int id, Vec2 point) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    finger.position = point;
    if (!finger.draggable) return;

    // A copy, because the calls below may erase this finger and leave `finger` dangling.
    const Finger before = finger;
    if (!finger.dragging) {
        const bool dragsWhatItPresses = finger.pressed.Get() == &finger.draggable->Object();
        if (!dragsWhatItPresses && glm::distance(point, finger.landed) < kDragThreshold) return;
        finger.dragging = true;
        if (!dragsWhatItPresses) {
            // Cleared first, or EndPress would find this finger still on the object and hold back
            // the up.
            finger.pressed = nullptr;
            EndPress(before);
        }
        if (!fingers_.contains(id)) return;
        Tell(before.draggable, &DragListener::OnDragBegin, PointerEvent{before.landed});
    }
    Tell(before.draggable, &DragListener::OnDrag, PointerEvent{point});
}

void PointerRouter::Lift(int id, bool mayClick) {
    // Taken out of the map before anyone is told, so that EndPress does not count it as still
    // pressing, and a listener that cancels it again finds nothing.
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    const Finger& finger = lifted.mapped();
    if (finger.dragging) Tell(finger.draggable, &DragListener::OnDragEnd);
    // EndPress stands first so that the up goes out even when no click may follow. It returns
    // false if a drag took the press or another finger stays, and then there is no click.
    if (!EndPress(finger) || !mayClick || TargetAt(finger.position) != finger.pressed.Get()) return;
    for (const Ref<Component>& listener : finger.listeners) {
        if (listener && listener->IsLive()) {
            Tell(listener, &PointerListener::OnPointerClick, PointerEvent{finger.position});
        }
    }
}

bool PointerRouter::EndPress(const Finger& gone) {
    if (!gone.pressed || FingerOn(gone.pressed)) return false;
    for (const Ref<Component>& listener : gone.listeners) {
        Tell(listener, &PointerListener::OnPointerUp, PointerEvent{gone.position});
    }
    return true;
}

void PointerRouter::CancelWhere(const std::function<bool(const Finger&)>& matches) {
    // Gathers the ids first, since Lift erases from the map and the listeners it tells may erase
    // more; an id already gone is then ignored.
    std::vector<int> ids;
    for (const auto& [id, finger] : fingers_) {
        if (matches(finger)) ids.push_back(id);
    }
    for (const int id : ids) Lift(id, false);
}

void PointerRouter::CancelAll() {
    CancelWhere([](const Finger&) { return true; });
}

const PointerRouter::Finger* PointerRouter::FingerOn(const Ref<SceneObject>& object) const {
    for (const auto& [id, finger] : fingers_) {
        if (object && finger.pressed == object) return &finger;
    }
    return nullptr;
}
