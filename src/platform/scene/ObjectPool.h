#pragma once

#include "platform/scene/SceneObject.h"

/// Keeps switched-off objects for reuse.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(std::function<SceneObject&()> create, int defaultCapacity, int maxIdle);

    /// The object given back last, or a new one; switched on.
    SceneObject& Take();
    /// Switches it off and keeps it, or destroys it when enough are idle.
    void GiveBack(SceneObject& object);
    int IdleCount() const { return static_cast<int>(idle_.size()); }

private:
    std::function<SceneObject&()> create_;
    std::vector<Ref<SceneObject>> idle_;
    int maxIdle_ = 0;
};
