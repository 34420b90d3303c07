/*
 * Feeds small level files, written inline as JSON, to the parser and the builder. One test checks
 * that mistakes are refused with a message that leads the author to the field; the other checks
 * the shape of the track that a valid file yields.
 */
#include <gmock/gmock.h>

#include "content/levels/LevelBuilder.h"
#include "support/EngineTest.h"

namespace {

using LevelFileTest = EngineTest;

TEST_F(LevelFileTest, AMistakeIsReportedWithItsFileAndField) {
    // Wraps props in a flat piece of length 20. The text may hold several props separated by
    // commas, as in the boost and hay case, whose complaint is therefore about props[1].
    const auto flatWith = [](const std::string& prop) {
        return R"({"track": [{"piece": "flat", "length": 20, "props": [)" + prop + "]}]}";
    };
    // Each complaint is only the start of the expected message, after the file's name. The empty
    // one, for JSON that breaks off, accepts whatever the JSON parser says.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"track": [)", ""},
        {R"({})", "track must list"},
        {R"({"track": [7]})", "track[0] must be an object"},
        {R"({"track": [{"piece": "loop"}]})", "track[0].piece must be one of flat, slope"},
        {R"({"track": [{"piece": "flat", "length": 5}, {"piece": "slope", "length": 5}]})", "track[1].rise is missing"},
        {R"({"track": [{"piece": "flat", "length": "5"}]})", "track[0].length must be a number"},
        {R"({"track": [{"piece": "flat", "length": 1e30}]})", "track[0].length must be a number from 1 to 300"},
        {R"({"track": [{"piece": "flat", "length": 5, "hieght": 1}]})", "track[0].hieght is not a field"},
        {R"({"track": [{"piece": "flat", "length": 90, "turn": 60}]})", "track[0].turn takes the track"},
        {flatWith(R"({"prop": "coins", "at": 21})"), "track[0].props[0].at must be a number"},
        {flatWith(R"({"prop": "coins", "count": 2.5})"), "track[0].props[0].count must be a whole number"},
        {flatWith(R"({"prop": "boost"}, {"prop": "hay", "row": 2})"), "track[0].props[1].row is not a field"},
        {flatWith(R"({"prop": "checkpoint", "at": 1})"), "track[0].props[0].at must be on a flat piece"},
        {flatWith(R"({"prop": "lift"})"), "track[0].props[0].prop must be listed under a gap"},
        {R"({"track": [{"piece": "gap", "length": 1, "props": [{"prop": "crane"}]}]})",
         "track[0].props[0].prop needs a gap"},
        {flatWith(R"({"prop": "train"})"), "track[0].props[0].length needs a gap"},
    };
    for (const auto& [text, complaint] : cases) {
        // Parsing and building sit in one callable because a mistake may be noticed at either
        // stage.
        const auto build = [&text = text] { BuildLevel(Campaign()[1], LevelFile::Parse("bad.json", text)); };
        EXPECT_THAT(build, testing::ThrowsMessage<LevelFileError>(testing::StartsWith("bad.json: " + complaint)))
            << text;
        // A build that throws may have created some objects already; the restart keeps them out of
        // the next case.
        Restart();
    }
}

TEST_F(LevelFileTest, PiecesJoinWithoutAStepAndAKickerLeavesAtItsAngle) {
    // Mixes pieces that climb, drop, turn and wave, so that each seam joins two different shapes.
    const TrackRef track = LevelFile::Parse("test.json", R"({"track": [
        {"piece": "slope", "length": 30, "rise": -4, "turn": 20}, {"piece": "bumps", "length": 20, "height": 1, "count": 3},
        {"piece": "hill", "length": 30, "height": -2}, {"piece": "landing", "length": 20, "height": 3},
        {"piece": "kicker", "height": 2, "angle": 30}, {"piece": "gap", "length": 9, "rise": -1}]})")
                               .track;
    const std::vector<Piece>& pieces = track->Pieces();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const float seam = pieces[i].start;
        EXPECT_NEAR(pieces[i - 1].HeightAt(seam), pieces[i].HeightAt(seam), 1e-4f) << i;
        // Next to a gap the slope may jump, as the kicker's edge is meant to. At the other seams
        // the two slopes must differ by less than 7 degrees.
        const bool lip = !pieces[i].IsSolid() || !pieces[i - 1].IsSolid();
        EXPECT_TRUE(lip || std::abs(pieces[i - 1].SlopeAt(seam) - pieces[i].SlopeAt(seam)) < 7) << i;
    }
    // The track begins with a piece of its own ahead of the listed ones, so the slope is number 1
    // and the kicker number 5.
    EXPECT_NEAR(pieces[5].SlopeAt(pieces[5].End()), 30, 0.1f);
    EXPECT_NEAR(pieces[5].base, 0, 1e-4f) << "the lowest land";
    EXPECT_LT(track->Above(track->FinishLine()).z, -20) << "a positive turn leads away from the camera";
}

}  // namespace
