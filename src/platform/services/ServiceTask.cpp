/*
 * Ends a local service's call by its settings: the outcome is settled when the call is made, and
 * only its delivery waits for the delay.
 */
#include "platform/services/ServiceTask.h"

#include "platform/core/Engine.h"
#include "platform/services/ServicesConfig.h"

void FinishTask(const ServiceSettings& settings, TaskDone done) {
    ServiceTask task{.state = settings.Choice("outcome", TaskState::Completed)};
    if (task.state == TaskState::Faulted) task.errors.push_back({"Unavailable", "services.json asks for a failure"});
    Engine::PostAfter(settings.Number("delay", 0), [task, done = std::move(done)] { done(task); });
}
