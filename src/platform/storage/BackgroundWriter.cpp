/*
 * Keeps at most one write waiting and runs it outside the lock, either on the thread that the
 * first Submit starts or on the thread that calls Finish. The mutex guards all the state, and one
 * condition variable announces its changes.
 */
#include "platform/storage/BackgroundWriter.h"

#include <utility>

namespace {
constexpr std::chrono::milliseconds kRest{400};
}

BackgroundWriter::~BackgroundWriter() {
    if (!thread_.joinable()) return;
    Finish();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::Submit(Write write, bool hurry) {
    const std::lock_guard lock(mutex_);
    const bool mustWake = hurry || !waiting_;
    waiting_ = std::move(write);
    hurry_ |= hurry;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    if (mustWake) changed_.notify_all();
}

bool BackgroundWriter::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !writing_; });
    // Runs on the caller's thread, without sitting out the rest.
    if (waiting_) WriteOnce(lock);
    return !failing_;
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Finish may be writing on another thread, and two writes must not overlap.
        changed_.wait(lock, [this] { return stopping_ || (waiting_ && !writing_); });
        if (stopping_) return;
        WriteOnce(lock);
        changed_.wait_for(lock, kRest, [this] { return stopping_ || hurry_; });
    }
}

void BackgroundWriter::WriteOnce(std::unique_lock<std::mutex>& lock) {
    Write write = std::exchange(waiting_, {});
    // Reset before unlocking, so that a hurry submitted during the write still counts.
    hurry_ = false;
    writing_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
        write();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lock.lock();
    // A newer write that came in meanwhile takes precedence over a retry.
    if (failure && !waiting_) waiting_ = std::move(write);
    // Only the first of a run of failures is recorded.
    if (failure && !failing_) failure_ = failure;
    failing_ = failure.has_value();
    writing_ = false;
    changed_.notify_all();
}
