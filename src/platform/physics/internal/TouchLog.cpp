/*
 * Compares the touches of a step with those of the step before and calls the components back.
 * Records arrive unsorted and may repeat; Report adds the touches of sleeping colliders, sorts and
 * thins the list, then tells of exits, entries and continued touches in that order. Each touch is
 * told from both sides, with ids and normal turned round for the second.
 */
#include "platform/physics/internal/TouchLog.h"

#include "platform/physics/internal/SimulatedBody.h"
#include "platform/physics/internal/Simulation.h"

namespace {

struct Callbacks {
    void (Component::*collision)(const Contact&);
    void (Component::*trigger)(const Collider&);
};
constexpr Callbacks kEnter{&Component::OnCollisionEnter, &Component::OnTriggerEnter};
constexpr Callbacks kStay{&Component::OnCollisionStay, &Component::OnTriggerStay};
constexpr Callbacks kExit{&Component::OnCollisionExit, &Component::OnTriggerExit};

/// Any callback may destroy either collider, so both are looked up afresh each time.
void TellOneSide(const TouchingPair& touch, const Callbacks& callbacks) {
    const SimulatedCollider* const first = Simulation::Get().FindCollider(touch.first);
    const SimulatedCollider* const second = Simulation::Get().FindCollider(touch.second);
    if (!first || !second) return;
    const Ref<Collider> self = first->owner, other = second->owner;
    if (!self || !other) return;  // destroyed, and only waiting for the end of the frame
    const Ref<SceneObject> bodyObject = first->body ? &first->body->owner.Object() : nullptr;
    const auto call = [&](Component& component) {
        // Asked for each component, as the callback of the one before may have destroyed either
        // collider.
        if (!self || !other) return;
        if (touch.isTrigger) return (component.*callbacks.trigger)(*other);
        (component.*callbacks.collision)({*self, *other, touch.point, touch.normal, touch.relativeSpeed});
    };

    // Settled before any callback can destroy `self`. Where collider and body share an object, one
    // notification reaches it and a second would repeat the call.
    const bool bodyIsElsewhere = bodyObject.Get() != &self->Object();
    self->Object().Notify("a contact callback", std::ref(call));
    if (bodyObject && bodyIsElsewhere) bodyObject->Notify("a contact callback", std::ref(call));
}

void Tell(TouchingPair touch, const Callbacks& callbacks) {
    TellOneSide(touch, callbacks);
    std::swap(touch.first, touch.second);
    touch.normal = -touch.normal;
    TellOneSide(touch, callbacks);
}

}  // namespace

// Scenery has no body and counts as asleep. A pair with an awake side is left out, as it must be
// found afresh to last. Those kept are marked as not awake, which spares them the stay callback.
void TouchLog::KeepSleepingTouches() {
    const auto sleeps = [](int id) {
        const SimulatedCollider* const collider = Simulation::Get().FindCollider(id);
        return collider && collider->IsPresent() && !collider->IsAwake();
    };
    for (TouchingPair touch : before_) {
        touch.isAwake = false;
        if (sleeps(touch.first) && sleeps(touch.second)) now_.push_back(touch);
    }
}

// The pairs remain in `before_`. Once the collider is destroyed its id leads nowhere, so the next
// Report does not tell of the exit twice.
void TouchLog::EndAllOf(int collider) const {
    for (const TouchingPair& touch : before_) {
        if (touch.first == collider || touch.second == collider) Tell(touch, kExit);
    }
}

void TouchLog::Report() {
    KeepSleepingTouches();
    // The key ignores order, so (7, 3) and (3, 7) are one pair. Stable sorting keeps the first
    // record in front, and fresh records precede those carried over from sleep.
    std::stable_sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());

    for (const TouchingPair& touch : before_) {
        if (!std::binary_search(now_.begin(), now_.end(), touch)) Tell(touch, kExit);
    }
    for (const TouchingPair& touch : now_) {
        if (!std::binary_search(before_.begin(), before_.end(), touch)) Tell(touch, kEnter);
    }
    for (const TouchingPair& touch : now_) {
        if (touch.isAwake) Tell(touch, kStay);
    }
    before_.swap(now_);
    now_.clear();
}
