/*
 * Checks how a race time turns into stars and when it replaces the stored best time.
 */
#include "economy/Progress.h"

#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

using ZorvGame::Ultilities::LEVELTHEME;

namespace {

using BestTime = EngineTest;

TEST(Stars, ABoundaryTimeEarnsTheLowerBand) {
    const std::pair<int, int> cases[] = {{49'999, 3}, {50'000, 2}, {69'999, 2}, {70'000, 1}};
    for (const auto& [milliseconds, stars] : cases) EXPECT_EQ(Progress::StarsFor(milliseconds), stars) << milliseconds;
}

TEST_F(BestTime, OnlyAFasterOrUnreadableOneIsReplaced) {
    const struct {
        const char* stored;
        // 65,429 ms is cut to 00:01:05:42, not rounded up. The last row would read as a fast
        // single second if the trailing x were ignored, so the whole text has to parse.
        const char* after;
    } cases[] = {{"00:01:05:41", "00:01:05:41"}, {"00:01:05:43", "00:01:05:42"}, {"01:00:00:00", "00:01:05:42"},
                 {"fast", "00:01:05:42"},        {"00:-1:00:00", "00:01:05:42"}, {"00:00:01:00x", "00:01:05:42"}};
    for (const auto& [stored, after] : cases) {
        Prefs::SetString("BestTimeLevelSnow2", stored);
        Progress::RecordTime(LEVELTHEME::Snow, 2, 65'429);
        EXPECT_EQ(Prefs::GetString("BestTimeLevelSnow2"), after) << stored;
    }
}

}  // namespace
