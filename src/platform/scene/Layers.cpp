/*
 * Numbers layer names by their place in one shared list, which starts with Default at 0 and only
 * grows, so a number keeps its name.
 */
#include "platform/scene/Layers.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

std::deque<std::string>& Names() {
    // Growth at the end of a deque leaves its strings in place, so views returned by Name stay
    // valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index_(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    // A new name's index is the list's size, so with 32 names listed the next one throws before it
    // is added.
    if (index_ >= 32) throw std::length_error("too many layers");
    if (index_ == static_cast<int>(Names().size())) Names().emplace_back(name);
}

std::string_view Layer::Name() const {
    return Names()[index_];
}
