/*
 * Plays the store through a first run, restarts, damage on disk, a reset and user changes, and
 * checks what the player gets back. Data is set through the objects DataManager hands out, Restart
 * ends the session, and LoadData reads the files again in the next one. The save lives in a main
 * file and a ".bak" copy, so the damage cases check both after a load and after the save that
 * follows it.
 */
#include <gmock/gmock.h>

#include "foundation/GameDatas.h"
#include "platform/scene/SceneObject.h"
#include "support/ServicesTest.h"

using DataStore = ServicesTest;
using testing::ElementsAre;
using ZorvGame::Ultilities::GameDatas;

TEST_F(DataStore, AFirstRunIsFollowedByAReturningPlayer) {
    LoadData();
    ASSERT_EQ(log.Count("NOT found"), 2) << "the store's own load overlaps the start scene's";
    EXPECT_TRUE(DataManager::UserData()->isNew());
    EXPECT_TRUE(DataManager::UserData()->isFirstTime());
    DataManager::UserData()->SetAdInterstitial(3);

    Restart();
    // The build number has to be raised before LoadData, since loading compares it with the stored
    // one: the install version stays 1 and the current one becomes 2.
    SceneObject::Create("Newer build").Add<DataManager>().bundleVersion = 2;
    LoadData();
    const UserData& user = *DataManager::UserData();
    EXPECT_FALSE(user.isNew());
    EXPECT_FALSE(user.isFirstTime());
    EXPECT_EQ(user.versionInstall(), 1);
    EXPECT_EQ(user.versionCurrent(), 2);
    EXPECT_EQ(user.adInterstitial(), 3);
}

TEST_F(DataStore, EachDamageToTheSaveGivesThePlayerBackFromTheLastGoodCopy) {
    const std::string file = "com.zorvgame.stunts.gd", spare = file + ".bak";
    const auto both = [] {
        return DataManager::GameConfig()->Describe().ToJsonText() + DataManager::UserData()->Describe().ToJsonText();
    };
    LoadData();
    DataManager::UserData()->SetIsRemovedAds(true);
    // Stored lowest byte first, the number appears as 01 02 03 04 05. The "a value changed" case
    // finds that run and flips a bit of its third byte, turning 03 into 13 hex.
    DataManager::UserData()->SetAdInterstitial(0x0504030201);  // bytes that can be found in the file
    DataManager::GameConfig()->SetTimePlayToShowAd(20.5f);
    // The reference text must come from a returning player, because a first run still counts as
    // new and would differ from every later load.
    Restart();
    LoadData();
    const std::string player = both();
    ASSERT_FALSE(DataManager::UserData()->isNew());

    const auto cutInHalf = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
    const auto changeByte = [](std::string_view near, int offset) {
        return [=](std::string& bytes) { bytes.at(bytes.find(near) + offset) ^= 0x10; };
    };
    const struct {
        const char* what;
        const std::string& damaged;
        std::function<void(std::string&)> damage;
    } damages[] = {
        {"cut in half", file, cutInHalf},
        {"a value changed", file, changeByte("\x01\x02\x03\x04\x05", 2)},
        {"a member's name changed", file, changeByte("_versionInstall", 3)},
        {"its header changed", file, [](std::string& bytes) { bytes.at(0) ^= 0x10; }},
        {"its copy cut in half", spare, cutInHalf},
        {"cut in half once more", file, cutInHalf},
    };
    // The rows share one store and depend on their order. The last one cuts the main file right
    // after its copy was damaged, so it passes only if the save in between renewed the copy.
    for (const auto& [what, damaged, damage] : damages) {
        SCOPED_TRACE(what);
        Restart();
        log.Clear();
        std::string bytes = dataDir.Read(damaged);
        damage(bytes);
        dataDir.Write(damaged, bytes);
        LoadData();
        EXPECT_EQ(both(), player);
        // The bool serves as the expected count: one error for a damaged main file, none for a
        // damaged copy, since a sound main file is loaded without complaint.
        EXPECT_EQ(log.Count("is damaged; using the last good copy", Log::Level::Error), damaged == file);
        EXPECT_EQ(dataDir.Read(file + ".damaged") == bytes, damaged == file);
        // Saving makes both files whole and equal again, which the next row relies on.
        DataManager::Save();
        EXPECT_EQ(dataDir.Read(spare), dataDir.Read(file));
    }
}

TEST_F(DataStore, SavesOnlyOnceLoadedAndResetsEverything) {
    const auto hasFile = [&](const char* extension = "") {
        return !dataDir.Read(std::string("com.zorvgame.stunts.gd") + extension).empty();
    };
    // The first call finds no manager and the second one that has not loaded yet. Both must
    // refuse, or blank data could be written over a real save.
    DataManager::Save();
    AddStartServices();
    DataManager::Save();
    EXPECT_EQ(log.Count("DataManager NULL") + log.Count("DataManager IsLoaded: False"), 2);
    EXPECT_FALSE(hasFile());

    Frames();
    GameDatas::SetCoin(9);
    // No save is asked for here; pausing the app has to write the file and its copy.
    Engine::SetPaused(true);
    EXPECT_TRUE(hasFile() && hasFile(".bak"));
    DataManager::instance()->ResetData();
    EXPECT_FALSE(hasFile() || hasFile(".bak"));
    EXPECT_EQ(GameDatas::Coin(), 0);
}

TEST_F(DataStore, ReportsEachRealChangeOfTheUser) {
    StartAnalytics();
    UserData& user = *DataManager::UserData();
    std::vector<int> heard;
    UserData::OnHardCurrencyChanged().Add([&](int change, int total) { heard = {change, total}; });
    user.SetTotalHardCurrency(10);
    // Throws away the entries made so far, so that the later check sees just the changes below.
    TakeJournal();

    // Going from 10 to 4 is reported as a spend of 6 with 4 left; the change is passed on without
    // a sign.
    user.SetTotalHardCurrency(4);
    user.SetIsVIP(true);
    // Repeating a value must not be reported again, and neither must the negative ad count that
    // follows.
    user.SetIsVIP(true);
    user.SetAdInterstitial(-1);
    const std::string group = user.abTesting();
    user.SetAbTesting("Z");
    EXPECT_EQ(user.abTesting(), group);
    EXPECT_THAT(heard, ElementsAre(6, 4));
    EXPECT_THAT(TakeJournal("property"),
                ElementsAre(R"(hard_currency_spend{"value":"6"})", R"(hard_currency{"value":"4"})",
                            R"(is_vip{"value":"True"})", R"(ab_testing{"value":")" + group + "\"}"));
}
