/*
 * Reuses switched-off scene objects, listed by template name. Spawn takes the last one kept, or
 * instantiates one and marks it with Pooled; Recycle reads that mark to find the list it belongs
 * in.
 */
#include "Base/ObjectPool.h"

#include "platform/core/Engine.h"

namespace Base {
namespace {

/// Marks an instance as the pool's.
struct Pooled : Component {
    explicit Pooled(std::string name) : templateName(std::move(name)) {}
    std::string templateName;
    bool isKept = false;
};

}  // namespace

SceneObject& ObjectPool::Spawn(const Template& recipe, SceneObject* parent) {
    std::vector<Ref<SceneObject>>& kept = PerRun<ObjectPool>().kept_[recipe.name];
    // An object may have been destroyed while it was kept; its dead reference must go before
    // back() is dereferenced.
    std::erase(kept, Ref<SceneObject>());
    if (kept.empty()) return Instantiate(recipe, parent).Add<Pooled>(recipe.name).Object();
    SceneObject& object = *kept.back();
    kept.pop_back();
    object.Get<Pooled>()->isKept = false;
    object.SetParent(parent, false);
    object.SetActive(true);
    return object;
}

void ObjectPool::Recycle(SceneObject& object) {
    Pooled* mark = object.Find<Pooled>();
    if (!mark) return object.Destroy();
    // A second Recycle stops here; otherwise the object would be listed twice and handed to two
    // callers.
    if (std::exchange(mark->isKept, true)) return;
    object.SetActive(false);
    object.SetParent(nullptr, false);
    PerRun<ObjectPool>().kept_[mark->templateName].push_back(object);
}

}  // namespace Base
