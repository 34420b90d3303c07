/*
 * Runs coroutines in turns. A started routine keeps a stack of handles, the innermost last:
 * awaiting another routine pushes its handle, and finishing pops it. Resume works on the top of
 * that stack until a Wait records what it waits for, and the scheduler calls it again once IsDue
 * agrees.
 */
#include "platform/time/Routine.h"

#include "platform/core/Engine.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

void Routine::await_suspend(Handle outer) {
    RunningRoutine* running = handle_.promise().running = outer.promise().running;
    running->calls.push_back(handle_);
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    const Clock& clock = PerRun<Clock>();
    RunningRoutine& running = *waiting.promise().running;
    running.waitingFor = what;
    // At time 10, a wait of 0.5 s is due from 10.499999.
    running.until = (what == For::GameTime ? clock.now : clock.realNow) + seconds - Clock::kTolerance;
    running.since = what == For::FixedStep ? clock.simulatedSteps : clock.frame;
}

Routine Until(std::function<bool()> holds) {
    while (!holds()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->over;
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->Stop();
}

RunningRoutine::RunningRoutine(Routine routine) : outermost(std::move(routine)), calls{outermost->handle_} {
    calls.back().promise().running = this;
}

bool RunningRoutine::IsDue(Wait::For turn) const {
    if (over || executing) return false;
    const Clock& clock = PerRun<Clock>();
    // The frame must have moved on as well, so a wait of 0 cannot end in the frame it began.
    const bool timedTurn = turn == Wait::For::GameTime && clock.frame > since;
    switch (waitingFor) {
        case Wait::For::GameTime: return timedTurn && clock.now >= until;
        case Wait::For::RealTime: return timedTurn && clock.realNow >= until;
        case Wait::For::FixedStep: return turn == waitingFor && clock.simulatedSteps > since;
        default: return turn == waitingFor;
    }
}

void RunningRoutine::Resume() {
    executing = true;
    waitingFor = Wait::For::Nothing;
    // Awaiting a routine leaves waitingFor at Nothing, so the loop goes straight on into the new
    // top; after a pop it continues the outer one, whose await_resume rethrows any failure.
    while (!calls.empty() && waitingFor == Wait::For::Nothing) {
        const Routine::Handle innermost = calls.back();
        innermost.resume();
        if (innermost.done()) calls.pop_back();
    }
    executing = false;
    // Nobody awaits the outermost routine, so its failure is rethrown here, under the guard.
    if (calls.empty()) Engine::Guard("a routine", [this] { outermost->await_resume(); });
    if (calls.empty() || over) Stop();
}

void RunningRoutine::Stop() {
    over = true;
    // A coroutine cannot be destroyed while it runs, so a routine that stops itself is destroyed
    // at the end of Resume.
    if (!executing) outermost.reset();
}

std::shared_ptr<RunningRoutine> Scheduler::Add(Routine routine) {
    return running_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

void Scheduler::ResumeDue(Wait::For turn) {
    // The count is taken beforehand, so routines added during this turn are left out of it.
    // Finished ones are erased only after the loop, to keep the indexes valid.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& running = *running_[i];
        if (running.IsDue(turn)) running.Resume();
    }
    std::erase_if(running_, [](const auto& running) { return running->over; });
}
