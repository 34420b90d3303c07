#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RunningRoutine;

/// A timed sequence, written as a coroutine and run by `Component::Start`, or by `co_await` inside another.
///
/// Pass arguments by value and write no capturing lambda as a coroutine. GCC 12 destroys some temporaries of a
/// `co_await` expression twice: give a name first to any braced struct, and to any lambda that captures more than
/// `this`, references, numbers and `Ref`s.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as part of the one that waits, which also gets its exceptions.
    bool await_ready() const { return false; }
    void await_suspend(Handle outer);
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class For { Nothing, GameTime, RealTime, FixedStep, EndOfFrame };
    For what = For::Nothing;
    double seconds = 0;

    bool await_ready() const { return what == For::Nothing; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

/// Game time, or real time when asked. A wait of 0 or less resumes next frame.
inline Wait Seconds(double seconds, bool realTime = false) {
    return {realTime ? Wait::For::RealTime : Wait::For::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return Seconds(seconds, true);
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait NextFixedStep() {
    return {Wait::For::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}
/// Tests at once, then once a frame.
Routine Until(std::function<bool()> holds);

/// A started routine. It is safe to keep, copy and stop at any time.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};
