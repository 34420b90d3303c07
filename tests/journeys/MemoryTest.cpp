#include <malloc.h>

#include "content/levels/Campaign.h"
#include "framework/GUIManager.h"
#include "gameplay/LevelManager.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

struct Memory : GameTest {
    Memory() : GameTest(10) {}

    /// Starts every level once. Returns the bytes of heap that are then in use.
    std::size_t TourTheCampaign() {
        for (const CampaignLevel& level : Campaign()) {
            GUIManager::Instance().currentLevelName = level.scene;
            LevelManager::Instance().SpawnLevel(0.5f, /*showText=*/true, /*startUpCam=*/true);
            game.Run("until status Playing");
        }
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }
};

TEST_F(Memory, LoadingLevelsAgainTakesNoMore) {
    constexpr std::size_t kSlack = 100'000;  // the captured log grows, and so may a container's capacity
    game.Level("Level_Snow_01");
    const std::size_t first = TourTheCampaign();
    EXPECT_LE(TourTheCampaign(), first + kSlack);
}

}  // namespace
