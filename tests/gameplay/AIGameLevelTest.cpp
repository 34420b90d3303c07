/*
 * Checks that the opponents picked from the table get harder as the player's points rise, and that
 * no table means no opponents.
 */
#include "gameplay/AIGameLevel.h"

#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using AiTable = EngineTest;

TEST_F(AiTable, FieldsGetHarderWithThePlayersPoints) {
    EXPECT_TRUE(AIGameLevel::GetAIList(1, 4).empty());
    SceneObject::Create("Table").Add<AIGameLevel>();
    AIGameLevel::SetAILevel({0, 0});  // too short to count
    // The length of each expected string is also the number of opponents requested; L, M and H
    // stand for type values 0, 1 and 2.
    const std::pair<float, std::string> cases[] = {{1, "HMML"}, {2, "HHMMM"}, {0.6f, "MML"}, {0.3f, "LLL"}};
    for (const auto& [points, expected] : cases) {
        std::string types;
        for (const AILevelData& row : AIGameLevel::GetAIList(points, expected.size()))
            types += "LMH"[static_cast<int>(row.type)];
        EXPECT_EQ(types, expected);
    }
    EXPECT_FLOAT_EQ(AIGameLevel::GetAIList(1, 1)[0].scaleValue, 1.1f);
    EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(9), 1.15f * 1.5f);
}
