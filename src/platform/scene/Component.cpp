/*
 * Keeps a component's routines tied to its life: each one started goes to the run's scheduler and
 * is remembered by handle, so that the destructor or a deactivated object can stop those still
 * running. Switching and removal are passed to the world, which decides on the callbacks.
 */
#include "platform/scene/Component.h"

#include "platform/core/Engine.h"
#include "platform/scene/World.h"
#include "platform/time/Scheduler.h"

namespace {

Routine CallAfter(double seconds, Action action, bool realTime) {
    co_await Seconds(seconds, realTime);
    if (action) action();
}

}  // namespace

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) World::Get().Settle({this});
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::DestroyNow() {
    World::Get().DestroyNow(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (dying_ || !Object().IsActive()) return {};
    const auto running = PerRun<Scheduler>().Add(std::move(routine));
    // Forgets finished routines, or the list would grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Stored before the first resume, so that a routine which stops all routines straight away
    // also stops itself.
    routines_.emplace_back(running);
    running->Resume();
    return RoutineHandle(running);
}

RoutineHandle Component::After(double seconds, Action action, bool realTime) {
    return Start(CallAfter(seconds, std::move(action), realTime));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}
