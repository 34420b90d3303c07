#pragma once

#include "platform/core/Engine.h"
#include "platform/scene/SceneObject.h"

/// The run's one `T`, for components that live through every scene and tolerate no second of their kind.
template <class T>
class SoleInstance {
public:
    static Ref<T> Get() { return PerRun<SoleInstance>().living_; }

    /// Makes `candidate` the one and keeps its object across scenes; or, when there is one, destroys that object.
    static bool Claim(T& candidate) {
        if (Get()) {
            candidate.Object().Destroy();
            return false;
        }
        PerRun<SoleInstance>().living_ = candidate;
        candidate.Object().KeepAcrossScenes();
        return true;
    }

private:
    Ref<T> living_;
};
