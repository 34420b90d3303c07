#pragma once

#include <optional>
#include <vector>

#include "platform/time/Routine.h"

/// A started routine with the routines that it awaits.
struct RunningRoutine {
    explicit RunningRoutine(Routine routine);

    bool IsDue(Wait::For turn) const;
    /// Runs to the next wait or to the end.
    void Resume();
    void Stop();

    std::optional<Routine> outermost;
    std::vector<Routine::Handle> calls;  ///< the innermost last
    Wait::For waitingFor = Wait::For::Nothing;
    double until = 0;
    std::int64_t since = 0;  ///< the frame or fixed step in which the wait began
    bool executing = false;
    bool over = false;
};

/// Every routine of the run, resumed in the order they were started.
class Scheduler {
public:
    /// The routine first runs when it is resumed.
    std::shared_ptr<RunningRoutine> Add(Routine routine);
    /// `turn` is `FixedStep`, `EndOfFrame`, or `GameTime` for the timed waits of both clocks.
    void ResumeDue(Wait::For turn);
    void Clear() { running_.clear(); }

private:
    std::vector<std::shared_ptr<RunningRoutine>> running_;
};
