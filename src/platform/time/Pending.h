#pragma once

#include <memory>
#include <optional>

#include "platform/time/Routine.h"

/// The answer to an asynchronous request, for a routine to wait on. A copy of it serves as the request's callback, and
/// stays safe to call after the routine has been stopped.
template <class T>
class Pending {
public:
    void operator()(T answer) const { *answer_ = std::move(answer); }

    Routine Arrival() const {
        return Until([answer = answer_] { return answer->has_value(); });
    }
    /// Throws before its arrival.
    const T& Answer() const { return answer_->value(); }

private:
    std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};
