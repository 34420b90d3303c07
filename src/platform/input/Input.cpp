#include "platform/input/Input.h"

#include <deque>
#include <set>

#include "platform/core/Engine.h"

namespace {

struct InputState {
    InputState() {
        Engine::Hook(Phase::Input, [this] { Deliver(); });
    }

    void Deliver() {
        keysPressed.clear();
        while (!queue.empty()) {
            const Action report = std::move(queue.front());
            queue.pop_front();
            Engine::Guard("input", report);
        }
    }

    void Apply(const Touch& touch) {
        if (touch.stage == Touch::Stage::Down) {
            Apply({Touch::Stage::Cancel, touch.finger});  // in case its last lift was never reported
            fingers.insert(touch.finger);
        } else if (!fingers.contains(touch.finger)) {
            return;
        } else if (touch.stage != Touch::Stage::Move) {
            fingers.erase(touch.finger);
        }
        events.touch(touch);
    }

    void Apply(Key key, bool down) {
        if (keysDown.contains(key) == down) return;
        if (down) {
            keysDown.insert(key);
            keysPressed.insert(key);
        } else {
            keysDown.erase(key);
        }
        events.key(key, down);
    }

    std::deque<Action> queue;
    std::set<int> fingers;
    std::set<Key> keysDown, keysPressed;
    bool multiTouch = true;
    Input::Events events;
};

InputState& State() {
    return PerRun<InputState>();
}

void Report(const Touch& touch) {
    State().queue.push_back([touch] { State().Apply(touch); });
}

}  // namespace

namespace Input {

void FingerDown(int finger, Vec2 pixel) {
    Report({Touch::Stage::Down, finger, pixel});
}

void FingerMove(int finger, Vec2 pixel) {
    Report({Touch::Stage::Move, finger, pixel});
}

void FingerUp(int finger, Vec2 pixel) {
    Report({Touch::Stage::Up, finger, pixel});
}

void FingerCancel(int finger) {
    Report({Touch::Stage::Cancel, finger});
}

void Wheel(Vec2 pixel, float notches) {
    State().queue.push_back([=] { State().events.wheel(pixel, notches); });
}

void SetKey(Key key, bool down) {
    State().queue.push_back([=] { State().Apply(key, down); });
}

void ReleaseAll() {
    InputState& state = State();
    state.queue.clear();
    for (const int finger : std::set(state.fingers)) state.Apply({Touch::Stage::Cancel, finger});
    for (const Key key : std::set(state.keysDown)) state.Apply(key, false);
}

bool IsKeyDown(Key key) {
    return State().keysDown.contains(key);
}

bool WasKeyPressed(Key key) {
    return State().keysPressed.contains(key);
}

bool IsMultiTouch() {
    return State().multiTouch;
}

void SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

Events& Listen() {
    return State().events;
}

}  // namespace Input
