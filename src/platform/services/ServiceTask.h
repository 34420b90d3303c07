#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"

class ServiceSettings;

/// A failure that a service itself reports.
class ServiceError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

NAMED_ENUM(TaskState, Running, Completed, Canceled, Faulted);

/// How a call to a service went.
struct ServiceTask {
    struct Error {
        std::string code;  ///< empty unless the service itself raised it
        std::string text;
    };
    TaskState state = TaskState::Running;
    std::vector<Error> errors;
};

using TaskDone = std::function<void(const ServiceTask&)>;

/// Ends a local service's call as `settings` say, on the game thread: after "delay" seconds, with "outcome".
void FinishTask(const ServiceSettings& settings, TaskDone done);
