/*
 * Starts the game on player files that are kept, damaged, unusable or filled with impossible
 * values, and checks that it plays on. The tests change a file or a stored value, start the game
 * again, and look at what it made of them, either through its data classes or through the captured
 * log.
 */
#include <filesystem>

#include "economy/Progress.h"
#include "foundation/DataManager.h"
#include "foundation/GameDatas.h"
#include "support/GameTest.h"
#include "support/Journal.h"

using PlayerFiles = GameTest;
using ZorvGame::Ultilities::GameDatas;

TEST_F(PlayerFiles, ASecondStartKnowsThePlayerAndTakesRemoteValues) {
    game.Run("launch");
    EXPECT_TRUE(DataManager::UserData()->isNew());
    EXPECT_EQ(CountInJournal(dataDir, "dofetchremotedata_success"), 1);

    game.Run(R"(services {"remoteConfig": {"values": {"timePlayToShowAd": 99, "ShowInter_Lose": 2}}})");
    game.Restart(13 * 3600);
    game.Run("launch");
    EXPECT_FALSE(DataManager::UserData()->isNew());
    EXPECT_EQ(DataManager::GameConfig()->timePlayToShowAd(), 99);
    EXPECT_EQ(GameDatas::ShowInterAtLose(), 2);
}

TEST_F(PlayerFiles, APlayerWhoRemovedAdsIsKnownAfterTheSaveIsCutInHalf) {
    game.Run("home\ntap Store\ntap remove_ads\ntap ConfirmPurchase\nwait 3\ntap Back");
    // Stops here if the purchase failed, as the rest would then prove nothing.
    ASSERT_TRUE(DataManager::UserData()->isRemovedAds());
    game.Restart();
    // The cut comes after the restart, so the old session can no longer write a whole file over
    // it. A save of 1000 bytes keeps its first 500.
    std::string save = dataDir.Read("com.zorvgame.stunts.gd");
    save.resize(save.size() / 2);
    dataDir.Write("com.zorvgame.stunts.gd", save);
    game.Run("level Level_GasStation_02\nwait 3\nexpect no text Sample ad");
    EXPECT_TRUE(DataManager::UserData()->isRemovedAds());
    EXPECT_FALSE(DataManager::UserData()->isNew());
}

TEST(UnusablePlayerFiles, TheGameSaysSoAndPlaysOn) {
    const TempDir folder;
    // Made before the Driver, so that it also catches errors from the game's start.
    const LogCapture log;
    const char* files[] = {"prefs.json", "com.zorvgame.stunts.gd", "services.json", "remote-config.json",
                           "analytics.jsonl"};
    for (const char* file : files)
        std::filesystem::create_directory(folder.Path() + "/" + file);  // neither read nor written
    Driver game({.dataDir = folder.Path()});
    game.Run("home\nminimise 1\nuntil button LetsRace");
    for (const char* file : files) EXPECT_GT(log.Count(file, Log::Level::Error), 0) << file;
}

TEST_F(PlayerFiles, ValuesThatTheGameCannotGoOnFromArePutRight) {
    const std::pair<const char*, const char*> wild[] = {{"CurrentBike", "Bike_99"},
                                                        {"CurrentCharacter", "Nobody"},
                                                        {"LastUsedBikeBeforeTry", "Home"},
                                                        {"Bike_01CurrentSkin", "Body_Bike_03B"},
                                                        {"LastUsedTheme", "Moon"},
                                                        {"Energy", "-5"},
                                                        {"MaxEnergy", "0"}};
    // These two are kept out of the table, as no warning is demanded for them. The 0 has to come
    // back as level 1, and 5/5 on the theme screen is the most that 99 may open.
    game.Run("home\npref GasStationThemeHighestLevel 0\npref SnowThemeHighestLevel 99");
    for (const auto& [key, value] : wild) game.Run(fmt::format("pref {} {}", key, value));
    game.Run(R"(services {"remoteConfig": {"values": {"timeToWaitOpenAd": 1e9}}}
        restart 90000
        launch
        until button LetsRace
        tap LetsRace
        until text 5/5
        tap GasStation
        tap LetsRace
        until status Playing)");
    EXPECT_EQ(Progress::HighestLevel(Progress::LEVELTHEME::GasStation), 1);
    // The colon and the spaces keep one key from matching inside another: ": Energy " is not found
    // in ": MaxEnergy ". A count of 1 also means that the value is put right for good and not
    // complained about at each read.
    for (const auto& [key, value] : wild)
        EXPECT_EQ(log.Count(fmt::format(": {} ", key), Log::Level::Warning), 1) << key;
}
