#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"

using Action = std::function<void()>;

/// A list of listeners, raised by calling it. Copying it copies the listeners.
/// A listener may add or remove listeners, or destroy the event: the change holds from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Event> && std::invocable<F&, Args...>) Event(F listener) {
        Add(std::move(listener));
    }

    void Add(Listener listener) { entries_.push_back({{}, std::move(listener)}); }
    /// Listens for as long as `owner` lives, or until `Remove(owner)`.
    void Add(const Referable& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.IsOrphan(); });
        entries_.push_back({owner.Life(), std::move(listener)});
    }
    void Remove(const Referable& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner.Life(); });
    }
    void Clear() { entries_.clear(); }

    /// Whether anything is bound.
    explicit operator bool() const { return !entries_.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.listener && !entry.IsOrphan()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Lifetime owner;
        Listener listener;
        bool IsOrphan() const { return owner.slot && !owner.IsAlive(); }
    };
    std::vector<Entry> entries_;
};

/// What a scene wires to a component: a button's action, a trigger's effect.
using Binding = Event<>;

extern template class Event<>;

/// A listener that calls `target.method(args...)`, and does nothing once the target is gone.
template <class T, class Method, class... Args>
Action Bind(T& target, Method method, Args... args) {
    return [ref = Ref<T>(target), method, args...] {
        if (ref) (*ref.*method)(args...);
    };
}
