#pragma once

#include <map>

#include "platform/scene/Assets.h"

namespace Base {

/// Keeps used instances of templates, switched off, for the next time. They go with the scene.
class ObjectPool {
public:
    /// A kept instance of that template, or a new one.
    static SceneObject& Spawn(const Template& recipe, SceneObject* parent = nullptr);
    /// Keeps an object that `Spawn` made, and destroys any other.
    static void Recycle(SceneObject& object);

private:
    std::map<std::string, std::vector<Ref<SceneObject>>> kept_;
};

namespace ObjectPoolExtensions {

inline void Recycle(SceneObject& object) {
    ObjectPool::Recycle(object);
}
inline void Recycle(Component& component) {
    ObjectPool::Recycle(component.Object());
}

}  // namespace ObjectPoolExtensions
}  // namespace Base
