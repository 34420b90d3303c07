/*
 * Queues what the window or a script reports and plays it back in order during the engine's input
 * phase. Delivery first updates the sets of held fingers and keys, then raises the event, so a
 * listener that asks IsKeyDown sees the new state. ReleaseAll bypasses the queue.
 */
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
        while (!queue.empty()) {
            // Taken off the queue before it runs, because a listener may add input or call
            // ReleaseAll, which empties the queue. Input added by a listener is delivered in this
            // same loop.
            const Action deliver = std::move(queue.front());
            queue.pop_front();
            Engine::Guard("input", deliver);
        }
    }

    void Apply(const FingerReport& report) {
        if (report.stage == FingerReport::Stage::Down) {
            // For a finger that is not held, this inner call returns early and raises nothing. A
            // held one is reported as cancelled before it goes down again.
            Apply({FingerReport::Stage::Cancel, report.finger});  // in case its last lift was never reported
            fingers.insert(report.finger);
        } else if (!fingers.contains(report.finger)) {
            // Drops moves and lifts of a finger that is not held, such as one still on the screen
            // after ReleaseAll.
            return;
        } else if (report.stage != FingerReport::Stage::Move) {
            fingers.erase(report.finger);
        }
        events.finger(report);
    }

    void Apply(Key key, bool down) {
        // A key that repeats while held raises just one event.
        if (keysDown.contains(key) == down) return;
        if (down) {
            keysDown.insert(key);
        } else {
            keysDown.erase(key);
        }
        events.key(key, down);
    }

    std::deque<Action> queue;
    std::set<int> fingers;
    std::set<Key> keysDown;
    bool multiTouch = true;
    Input::Events events;
};

InputState& State() {
    return PerRun<InputState>();
}

void Report(const FingerReport& report) {
    State().queue.push_back([report] { State().Apply(report); });
}

}  // namespace

namespace Input {

void FingerDown(int finger, Vec2 pixel) {
    Report({FingerReport::Stage::Down, finger, pixel});
}

void FingerMove(int finger, Vec2 pixel) {
    Report({FingerReport::Stage::Move, finger, pixel});
}

void FingerUp(int finger, Vec2 pixel) {
    Report({FingerReport::Stage::Up, finger, pixel});
}

void Wheel(Vec2 pixel, float notches) {
    State().queue.push_back([=] { State().events.wheel(pixel, notches); });
}

void SetKey(Key key, bool down) {
    State().queue.push_back([=] { State().Apply(key, down); });
}

void ReleaseAll() {
    InputState& state = State();
    // Reports still waiting must go too, or a queued press would take effect after the release.
    state.queue.clear();
    state.fingers.clear();
    state.keysDown.clear();
    state.events.allReleased();
}

bool IsKeyDown(Key key) {
    return State().keysDown.contains(key);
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
