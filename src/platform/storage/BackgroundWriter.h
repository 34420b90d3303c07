#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Runs writes on a thread of its own, a few a second at most. A write that is still waiting is superseded by the
/// next, and one that throws is tried again until then.
class BackgroundWriter {
public:
    using Write = std::function<void()>;

    /// Gives a waiting write its last chance.
    ~BackgroundWriter();

    /// `hurry` skips the rest between two writes.
    void Submit(Write write, bool hurry);
    /// Waits for the latest write to have been tried. False when it failed.
    bool Finish();
    /// Why writes have begun to fail: given once, until one succeeds again.
    std::optional<std::string> TakeFailure();

private:
    void Run();
    void WriteOnce(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    Write waiting_;
    std::optional<std::string> failure_;
    bool hurry_ = false;
    bool writing_ = false;
    bool failing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
