#pragma once

#include "platform/time/Routine.h"
#include "platform/time/Time.h"

/// Waits frame by frame while `holds`, for `timeOut` seconds at most.
inline Routine WaitWhile(std::function<bool()> holds, float timeOut, bool realTime = false) {
    for (float elapsed = 0; holds() && elapsed < timeOut; elapsed += realTime ? Time::RealDelta() : Time::Delta()) {
        co_await NextFrame();
    }
}
