#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

/// Collects the console for as long as it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of that level or worse contain `text`.
    int Count(std::string_view text, Log::Level atLeast = Log::Level::Info) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
};

/// An empty world with a virtual clock and a data folder of its own. A failed callback or routine fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Lets real time pass.
    void Advance(double seconds);
    /// Runs frames until `holds`; false if it still does not after `limit` seconds.
    bool AdvanceUntil(const std::function<bool()>& holds, double limit = 60);
    /// Quits, then starts an empty world on the same data folder, `secondsAway` later by the wall clock.
    void Restart(double secondsAway = 0);

    TempDir dataDir;
    LogCapture log;
    int expectedFailures = 0;

private:
    void StartEngine(double wallClock);
    std::unique_ptr<Engine> engine_;
};
