/*
 * Takes components through creation, enabling, start, updates and removal, and guards each
 * callback by itself. Changes of state pass through Settle, which holds them back while a build is
 * running. Destroying an object or component runs its callbacks and empties the references to it,
 * but its memory stays until Sweep, so a callback may destroy its own component and still return.
 * The lists hold references, which are tested before use because any callback may destroy others.
 */
#include "platform/scene/World.h"

#include "platform/core/Engine.h"

World& World::Get() {
    return PerRun<World>();
}

void World::Build(const Action& build) {
    ++buildDepth_;
    std::exception_ptr failure;
    try {
        build();
    } catch (...) {
        // Held until the depth is restored and, for the outermost build, the held-back list is
        // emptied; otherwise a failed build would block or leak into later ones.
        failure = std::current_exception();
    }
    const bool outermost = --buildDepth_ == 0;
    const auto built = outermost ? std::exchange(heldBack_, {}) : decltype(heldBack_){};
    if (failure) std::rethrow_exception(failure);
    // In a nested build the list is empty, and its components wait for the outermost one to end.
    Settle(built);
}

void World::Settle(const std::vector<Ref<Component>>& components) {
    if (buildDepth_ > 0) {
        heldBack_.insert(heldBack_.end(), components.begin(), components.end());
        return;
    }
    // A full pass of its own, so that OnEnable can count on OnCreate having run for the other
    // active components of the batch.
    for (const auto& component : components) {
        if (component) Create(*component);
    }
    for (const auto& component : components) {
        if (component) Switch(*component);
    }
}

void World::Adopt(Component& component) {
    if (component.updates_ & Component::kFixed) fixedUpdates_.push_back(component);
    if (component.updates_ & Component::kFrame) frameUpdates_.push_back(component);
    if (component.updates_ & Component::kLate) lateUpdates_.push_back(component);
    Settle({component});
}

void World::Create(Component& component) {
    // A component on an inactive object is passed over here and comes back through Settle when the
    // object is activated.
    if (component.created_ || component.dying_ || !component.Object().IsActive()) return;
    // Set before the callback, so that a nested Settle cannot create it twice.
    component.created_ = true;
    Engine::Guard("OnCreate", [&] { component.OnCreate(); });
}

void World::Switch(Component& component) {
    const bool live = component.created_ && component.enabled_ && !component.dying_ && component.Object().IsActive();
    // Without a change there is no callback, so OnEnable and OnDisable strictly alternate.
    if (live == component.live_) return;
    component.live_ = live;
    if (!live) return Engine::Guard("OnDisable", [&] { component.OnDisable(); });
    // Switching off and on before the start queues it twice; started_ lets only the first entry
    // through.
    if (!component.started_) unstarted_.push_back(component);
    Engine::Guard("OnEnable", [&] { component.OnEnable(); });
}

void World::RunStarts() {
    // OnStart may enable further components, and these start in the same call.
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            // One that is switched off by now is dropped unstarted; Switch queues it again when it
            // is next enabled.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            Engine::Guard("OnStart", [&] { component->OnStart(); });
        }
    }
}

void World::RunUpdates(std::vector<Ref<Component>>& components, void (Component::*update)()) {
    RunStarts();
    std::erase_if(components, [](const auto& component) { return !component; });
    // An update may add components and so move the list, hence the index and the plain pointer.
    // Newcomers are not started yet and are skipped.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->live_ && component->started_) {
            Engine::Guard("an update", [&] { (component->*update)(); });
        }
    }
}

void World::Broadcast(const char* what, const std::function<void(Component&)>& callback) {
    // A copy, because callbacks may change the tree while ForEachComponent must not see it change.
    std::vector<Ref<Component>> all;
    for (const SceneObject* root : roots) root->ForEachComponent([&](Component& each) { all.push_back(each); });
    for (const auto& component : all) {
        if (component && component->live_) Engine::Guard(what, [&] { callback(*component); });
    }
}

void World::DestroyNow(SceneObject& object) {
    if (std::exchange(object.dying_, true)) return;
    const Ref<SceneObject> stillThere = object;
    // With dying_ set this turns the whole subtree inactive, which stops its routines and disables
    // its components.
    object.RefreshActive();
    for (const auto& component : object.GetAllInChildren<Component>()) {
        if (!component || std::exchange(component->dying_, true) || !component->created_) continue;
        // Does nothing if OnDisable has already run; during a build Settle only held the change
        // back, so it happens here.
        Switch(*component);
        Engine::Guard("OnDestroy", [&] { component->OnDestroy(); });
    }
    if (stillThere) Bury(object);  // a callback may have destroyed its parent
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    component.StopAllRoutines();
    Switch(component);
    // A component that never got OnCreate gets no OnDestroy either.
    if (component.created_) Engine::Guard("OnDestroy", [&] { component.OnDestroy(); });
    component.Expire();
    auto& siblings = component.Object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Bury(SceneObject& object) {
    // Must precede the clearing of parent_, which decides the list to search.
    std::erase(object.Siblings(), &object);
    object.parent_ = nullptr;
    ExpireAll(object);
    deadObjects_.emplace_back(&object);
}

void World::ExpireAll(SceneObject& object) {
    // Descendants are marked too, so that a later DestroyNow or SetParent on one of them does
    // nothing.
    object.dying_ = true;
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
    for (SceneObject* child : object.children_) ExpireAll(*child);
}

std::vector<Ref<SceneObject>> World::RootsOf(const std::function<bool(int)>& test) const {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* root : roots) {
        if (test(root->scene_)) found.push_back(root);
    }
    return found;
}

void World::Sweep() {
    // Callbacks run here may doom more, so both lists are drained until they stay empty.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (object) DestroyNow(*object);
        }
    }
    // Memory is released only now, when no doomed component or object is left to call.
    deadComponents_.clear();
    deadObjects_.clear();
}

// Buries the roots without OnDisable or OnDestroy. Each burial takes the root out of the list,
// which ends the loop.
void World::Clear() {
    while (!roots.empty()) Bury(*roots.back());
    Sweep();
}
