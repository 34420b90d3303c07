/*
 * Runs an engine for each test and moves it forward in frames of fixed length, so that results do
 * not depend on the machine's speed. Log lines are held back and printed only if a test fails.
 */
#include "support/EngineTest.h"

#include "common/WallClock.h"
#include "platform/time/Time.h"

LogCapture::LogCapture() {
    Log::Redirect([this](Log::Level level, std::string_view text) { lines_.emplace_back(level, text); });
}

LogCapture::~LogCapture() {
    // The normal output must be back before the replay, or the lines would be added to the list
    // being walked.
    Log::Redirect({});
    if (!testing::Test::HasFailure()) return;
    for (const auto& [level, text] : lines_) Log::Write(level, text);
}

int LogCapture::Count(std::string_view text, Log::Level atLeast) const {
    return std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
        return line.first >= atLeast && line.second.find(text) != std::string::npos;
    });
}

EngineTest::EngineTest() {
    StartEngine(kFirstWallClock);
}

EngineTest::~EngineTest() {
    EXPECT_EQ(Engine::FailureCount(), expectedFailures) << "callbacks or routines failed";
}

void EngineTest::Frames(int count) {
    while (count-- > 0) Engine::Tick(kFrame);
}

void EngineTest::Advance(double seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& holds, double limit) {
    // The condition is tested before the first frame and again after the last, so it must bear
    // repeated calls.
    for (double waited = 0; !holds() && waited < limit; waited += kFrame) Frames();
    return holds();
}

void EngineTest::Restart(double secondsAway) {
    Engine::Quit();
    // Failures so far are settled against the old engine, including those raised while quitting;
    // the destructor compares only the rest with the new one.
    expectedFailures -= Engine::FailureCount();
    const double wallClock = Time::Wall() + secondsAway;
    // The old engine must be gone before the new one is built, since assigning over it would let
    // both exist for a moment.
    engine_.reset();
    StartEngine(wallClock);
}

void EngineTest::StartEngine(double wallClock) {
    engine_ = std::make_unique<Engine>(
        EngineOptions{.appId = "com.zorvgame.stunts", .dataDir = dataDir.Path(), .wallClockStart = wallClock});
}
