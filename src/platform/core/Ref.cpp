#include "platform/core/Ref.h"

#include <deque>
#include <vector>

namespace {

/// Slots never move and outlive every run, so that any reference can always be tested.
struct Slots {
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> free;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

void EmptyReference::Throw() {
    throw EmptyReference();
}

Referable::Referable() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back(0));
    life_ = {slots.free.back(), *slots.free.back()};
    slots.free.pop_back();
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    if (!life_.IsAlive()) return;
    auto* slot = const_cast<std::uint32_t*>(life_.slot);
    ++*slot;
    AllSlots().free.push_back(slot);
}
