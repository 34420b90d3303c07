#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Thrown when an empty `Ref` is used. It ends the callback or routine that did so, and is always a defect.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("used a reference to something that is not there") {}
    /// Kept out of line: a debugger stops here to show who did it.
    [[noreturn]] static void Throw();
};

/// A slot and its generation: tells whether a `Referable` still lives.
struct Lifetime {
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot && *slot == generation; }
    bool operator==(const Lifetime&) const = default;
};

/// Whatever a `Ref` can point at: scene objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Lifetime Life() const { return life_; }

protected:
    Referable();
    ~Referable();
    /// Empties every reference to this, ahead of the destructor.
    void Expire();

private:
    Lifetime life_;
};

/// The only way to keep hold of a scene object or component: it tests false once its target is gone.
/// `T` may be an incomplete type wherever the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return life_.IsAlive(); }
    /// The target, or null.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    T* operator->() const {
        if (!life_.IsAlive()) EmptyReference::Throw();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;
