#include <filesystem>

#include "foundation/DataManager.h"
#include "foundation/GameDatas.h"
#include "support/GameTest.h"

using PlayerFiles = GameTest;
using ZorvGame::Ultilities::GameDatas;

TEST_F(PlayerFiles, ASecondStartKnowsThePlayerAndTakesRemoteValues) {
    game.Run("launch");
    EXPECT_TRUE(DataManager::UserData()->isNew());
    EXPECT_NE(dataDir.Read("analytics.jsonl").find("dofetchremotedata_success"), std::string::npos);

    game.Run(R"(services {"remoteConfig": {"values": {"timePlayToShowAd": 99, "ShowInter_Lose": 2}}})");
    game.Restart(13 * 3600);
    game.Run("launch");
    EXPECT_FALSE(DataManager::UserData()->isNew());
    EXPECT_EQ(DataManager::GameConfig()->timePlayToShowAd(), 99);
    EXPECT_EQ(GameDatas::ShowInterAtLose(), 2);
}

TEST(UnusablePlayerFiles, TheGameSaysSoAndPlaysOn) {
    const TempDir folder;
    const LogCapture log;
    const char* files[] = {"prefs.json", "com.zorvgame.stunts.gd", "services.json", "remote-config.json",
                           "analytics.jsonl"};
    for (const char* file : files)
        std::filesystem::create_directory(folder.Path() + "/" + file);  // neither read nor written
    Driver game({.dataDir = folder.Path()});
    game.Run("home\nminimise 1\nuntil button LetsRace");
    for (const char* file : files) EXPECT_GT(log.Count(file, Log::Level::Error), 0) << file;
}
