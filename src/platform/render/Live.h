#pragma once

#include <vector>

#include "platform/core/Engine.h"

/// The run's live components of one kind, in the order they were enabled.
template <class T>
class Live {
public:
    static void Add(T& component) { PerRun<Live>().all_.push_back(component); }
    static void Remove(T& component) { std::erase(PerRun<Live>().all_, Ref<T>(component)); }
    static const std::vector<Ref<T>>& All() { return PerRun<Live>().all_; }
    /// Null when there is none.
    static T* Latest() { return All().empty() ? nullptr : All().back().Get(); }

private:
    std::vector<Ref<T>> all_;
};
