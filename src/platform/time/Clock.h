#pragma once

#include <cstdint>

#include "platform/time/Time.h"

/// The state behind `Time`. Only the engine moves it.
struct Clock {
    /// Times closer than this are the same moment, so that a wait of 0.5 s is 30 frames at 60 a second, not 31.
    static constexpr double kTolerance = 1e-6;

    double now = 0, realNow = 0;
    double unclampedNow = 0;  ///< real time with the stalls left in
    double unstepped = 0;     ///< game time that no fixed step has covered yet
    float delta = 0, realDelta = 0, smoothRealDelta = 0;
    float scale = 1, frameScale = 1;
    float fixedStep = Time::kNormalFixedStep;
    std::int64_t frame = 0, simulatedSteps = 0;
    bool inFixedStep = false;
    bool held = false;

    void BeginFrame(double elapsed);
    /// Whether another fixed step is due; it is then counted as taken.
    bool TakeStep();
};
