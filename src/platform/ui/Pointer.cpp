/*
 * Runs a trigger's entries on touches of its object, and passes key presses and the state of the
 * UI input switch on to `PointerRouter`, which decides what they do.
 */
#include "platform/ui/Pointer.h"

#include "platform/ui/PointerRouter.h"

std::shared_ptr<PointerTrigger::Entry> PointerTrigger::Add(On on, Action listener) {
    return entries.emplace_back(std::make_shared<Entry>(on, std::move(listener)));
}

void PointerTrigger::Remove(const std::shared_ptr<Entry>& entry) {
    std::erase(entries, std::shared_ptr(entry));  // a copy, since `entry` may be one of `entries`
}

void PointerTrigger::Raise(On on) const {
    // Loops over a copy, as a callback may add or remove entries; the copied pointers also keep a
    // removed entry alive until the loop ends.
    for (const std::shared_ptr<Entry>& entry : std::vector(entries)) {
        if (entry->on == on) entry->callback();
    }
}

void KeyFinger::OnCreate() {
    Input::Listen().key.Add(*this, [this](Key key, bool down) {
        if (down && IsLive() && std::ranges::count(keys, key)) PointerRouter::Get().PressWithKey(key, Object());
    });
}

void KeyFinger::OnUpdate() {
    if (!takesHeldKeys) return;
    for (const Key key : keys) {
        if (Input::IsKeyDown(key)) PointerRouter::Get().PressWithKey(key, Object());
    }
}

void UiInputSystem::OnEnable() {
    PointerRouter::Get().SetSwitch(*this, true);
}

void UiInputSystem::OnDisable() {
    PointerRouter::Get().SetSwitch(*this, false);
}
