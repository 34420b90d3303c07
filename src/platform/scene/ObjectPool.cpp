/*
 * Hands out the idle object given back last and calls the factory only when none is left.
 */
#include "platform/scene/ObjectPool.h"

ObjectPool::ObjectPool(std::function<SceneObject&()> create, int defaultCapacity, int maxIdle)
    : create_(std::move(create)), maxIdle_(maxIdle) {
    // Without the clamp a negative capacity would turn into a huge unsigned size.
    idle_.reserve(std::max(defaultCapacity, 0));
}

SceneObject& ObjectPool::Take() {
    std::erase(idle_, nullptr);  // those that went with their scene
    if (idle_.empty()) idle_.push_back(create_());
    SceneObject& object = *idle_.back();
    idle_.pop_back();
    object.SetActive(true);
    return object;
}

void ObjectPool::GiveBack(SceneObject& object) {
    object.SetActive(false);
    // With maxIdle_ at 2 and two idle, a third is destroyed at the end of the frame.
    if (IdleCount() < maxIdle_) {
        idle_.push_back(object);
    } else {
        object.Destroy();
    }
}
