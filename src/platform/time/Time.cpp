/*
 * Turns each frame's elapsed real seconds into real time, scaled game time and a store of game
 * time for fixed steps, all kept in one per-run `Clock`. `BeginFrame` fills the store and
 * `TakeStep` draws it down by one fixed step per true result. The `Time` functions read or adjust
 * that same clock.
 */
#include "platform/time/Time.h"

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/time/Clock.h"

namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kSmoothing = 0.2f;

Clock& TheClock() {
    return PerRun<Clock>();
}

}  // namespace

void Clock::BeginFrame(double elapsed) {
    unclampedNow += elapsed;
    // A hitch of 0.5 s counts as 0.1 s, so it can't release a burst of fixed steps; `unclampedNow`
    // has already taken the full time for `Wall`.
    elapsed = std::clamp(elapsed, 0.0, kLongestFrame);
    frameScale = held ? 0 : scale;
    realDelta = static_cast<float>(elapsed);
    delta = realDelta * frameScale;
    // The first frame has weight 1 and is taken whole, as there is nothing earlier to blend with.
    smoothRealDelta = Lerp(smoothRealDelta, realDelta, frame++ == 0 ? 1 : kSmoothing);
    realNow += elapsed;
    now += elapsed * frameScale;
    unstepped += elapsed * frameScale;
}

bool Clock::TakeStep() {
    // Hold and scale are read live, so a step that stops the game also stops the steps left in its
    // frame.
    if (held || scale == 0 || unstepped + kTolerance < fixedStep) return false;
    unstepped -= fixedStep;
    return true;
}

float Time::Delta() {
    return TheClock().inFixedStep ? FixedStep() : TheClock().delta;
}

float Time::RealDelta() {
    return TheClock().realDelta;
}

float Time::SmoothDelta() {
    return TheClock().smoothRealDelta * TheClock().frameScale;
}

double Time::Now() {
    return TheClock().now;
}

double Time::RealNow() {
    return TheClock().realNow;
}

double Time::Wall() {
    if (const auto start = Engine::Options().wallClockStart) return *start + TheClock().unclampedNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Time::Frame() {
    return TheClock().frame;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.0f);
}

bool Time::IsHeld() {
    return TheClock().held;
}

void Time::SetHeld(bool held) {
    TheClock().held = held;
}

float Time::FixedStep() {
    return TheClock().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    Clock& clock = TheClock();
    // The floor keeps later divisions by the step away from zero.
    seconds = std::max(seconds, 1e-4f);
    clock.unstepped *= seconds / clock.fixedStep;  // bodies are drawn at the same point between their steps
    clock.fixedStep = seconds;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(TheClock().unstepped / FixedStep()));
}
