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
    SceneObject::Create("Newer build").Add<DataManager>().bundleVersion = 2;
    LoadData();
    const UserData& user = *DataManager::UserData();
    EXPECT_FALSE(user.isNew());
    EXPECT_FALSE(user.isFirstTime());
    EXPECT_EQ(user.versionInstall(), 1);
    EXPECT_EQ(user.versionCurrent(), 2);
    EXPECT_EQ(user.adInterstitial(), 3);
}

TEST_F(DataStore, SavesOnlyOnceLoadedAndResetsEverything) {
    const auto hasFile = [&] { return !dataDir.Read("com.zorvgame.stunts.gd").empty(); };
    DataManager::Save();
    AddStartServices();
    DataManager::Save();
    EXPECT_EQ(log.Count("DataManager NULL") + log.Count("DataManager IsLoaded: False"), 2);
    EXPECT_FALSE(hasFile());

    Frames();
    GameDatas::SetCoin(9);
    Engine::SetPaused(true);
    EXPECT_TRUE(hasFile());
    DataManager::instance()->ResetData();
    EXPECT_FALSE(hasFile());
    EXPECT_EQ(GameDatas::Coin(), 0);
}

TEST_F(DataStore, ReportsEachRealChangeOfTheUser) {
    StartAnalytics();
    UserData& user = *DataManager::UserData();
    std::vector<int> heard;
    UserData::OnHardCurrencyChanged().Add([&](int change, int total) { heard = {change, total}; });
    user.SetTotalHardCurrency(10);
    TakeJournal();

    user.SetTotalHardCurrency(4);
    user.SetIsVIP(true);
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
