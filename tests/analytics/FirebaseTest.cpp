/*
 * Runs the analytics, remote config and messaging code against a services.json that plays the part
 * of the servers. A test starts the game through StartWith or step by step, then reads the results
 * from three places: the journals of sent events, the captured log, and the values that reached
 * GameConfig and GameDatas. What a run stores in the data directory outlives a Restart, and the
 * caching test depends on that.
 */
#include <gmock/gmock.h>

#include "analytics/FirebaseManager.h"
#include "foundation/DebugMode.h"
#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "platform/services/Attribution.h"
#include "support/ServicesTest.h"

using namespace Base;
using namespace ZorvGame::Ultilities;
using testing::ElementsAre;

namespace {

class Firebase : public ServicesTest {
protected:
    // The order matters: the file is written after the restart and before StartAnalytics, so the
    // new run meets these answers from its first request. The fetch is then run to its end, so
    // callers can check values at once. secondsAway is the time that passes between the two runs.
    void StartWith(const std::string& services, double secondsAway = 0) {
        Restart(secondsAway);
        dataDir.Write("services.json", services);
        StartAnalytics();
        RunToEnd(FirebaseRemote::Get());
    }
};

}  // namespace

// Names are lowercased, dots become underscores and the result is cut at 32 characters, which is
// why "Purchased" vanishes from the first one. Text values get an underscore before an inner
// capital, so "An AD" turns into "an a_d", while the level name passes unchanged. The entry with
// an empty value (H) and the one with an empty key are dropped.
TEST_F(Firebase, TheSinkTidiesNamesAndTexts) {
    StartAnalytics();
    FirebaseManager::LogEvent("Com.Zorv.Pack.Of.Diamonds.Large.Purchased");
    FirebaseManager::LogEvent("Kapı", {{"A", "HomeScreen"},
                                       {"B", "Level_GasStation_01"},
                                       {"C", true},
                                       {"D", 5},
                                       {"E", 0.5f},
                                       {"F", FirebaseStatus::NoInternet},
                                       {"G", "An AD"},
                                       {"H", {}},
                                       {"", 1}});
    EXPECT_THAT(TakeJournal(),
                ElementsAre("com_zorv_pack_of_diamonds_large_{}",
                            R"(kapi{"a":"home_screen","b":"Level_GasStation_01","c":"True","d":5,"e":0.5,)"
                            R"("f":"NoInternet","g":"an a_d"})"));
}

TEST_F(Firebase, NothingIsQueuedBeforeStartUpAndDebugModeSilencesOnlyTheSink) {
    // One event through the sink and two that go round it, so that a single call shows which
    // routes are open.
    const auto sendAll = [] {
        ZorvHelper::LogEvent("Sunk");
        ZorvHelper::LogFB("Direct", "Key", "SomeValue");
        ZorvHelper::LogEarnVitualCurrencyFBDefault(5, "Coin");
    };
    LoadData();
    // Loading may log as well; clearing here makes the count of 3 belong to the three calls alone.
    log.Clear();
    sendAll();
    EXPECT_EQ(log.Count("[Firebase] AnalyticStatus: Initialing", Log::Level::Warning), 3);
    RunToEnd(FirebaseRemote::Init());
    DebugMode::SetIsOn(true);
    sendAll();
    // Only the second batch shows up. The three events sent before Init are lost, not held back,
    // and debug mode has swallowed "Sunk".
    EXPECT_THAT(TakeJournal(), ElementsAre(R"(Direct{"Key":"SomeValue"})",
                                           R"(earn_virtual_currency{"value":5,"virtual_currency_name":"Coin"})"));
    sendAll();
    // Attribution receives the direct event but not the currency one.
    EXPECT_THAT(TakeJournal("attribution"), ElementsAre(R"(Direct{"Key":"SomeValue"})"));
}

TEST_F(Firebase, RemoteValuesReachTheGameAndABadOneSpoilsOnlyItself) {
    // Mixes plain values with awkward ones: a number as text with a thousands separator, text that
    // is no number, a number too large for a float, a zero, and booleans as text. The unusable
    // ones must leave their own field at its local value and not stop those after them.
    StartWith(R"({"remoteConfig": {"values": {
        "timePlayToShowAd": 20.5, "timeToWaitOpenAd": "1,200.5", "timePlayToShowOpenAd": "soon", "FTUE_Level": "Snow",
        "timePlayToShowAdReduce": 1e300, "adShowFromLevel": 0, "adUseBackup": "TRUE", "forceInterToReward": "perhaps",
        "ShowInter_StartLevel": true, "MaxEnergy": 35, "LevelPassShowDonate": 2}}})");
    GameConfig& config = *DataManager::GameConfig();
    EXPECT_EQ(config.timePlayToShowAd(), 20.5f);
    EXPECT_EQ(config.timeToWaitOpenAd(), 1200.5f);
    EXPECT_EQ(config.timePlayToShowOpenAd(), 5);
    EXPECT_EQ(config.timePlayToShowAdReduce(), -5);
    EXPECT_EQ(config.FTUE_Level(), "Snow");
    EXPECT_EQ(config.adShowFromLevel(), 0);
    EXPECT_TRUE(config.adUseBackup);
    EXPECT_EQ(GameDatas::ShowInterAtStartLevel(), "true");
    EXPECT_EQ(GameDatas::MaxEnergyFirst(), 35);
    // MaxEnergy raises the cap only; the energy the player holds stays at 20.
    EXPECT_EQ(GameDatas::EnergyFirst(), 20);
    EXPECT_EQ(GameDatas::LevelPassShowDonate2(), 2);
    // The three are "soon", 1e300 and "perhaps".
    EXPECT_EQ(log.Count(" Exception: ", Log::Level::Error), 3);

    RunToEnd(FirebaseRemote::Get());
    EXPECT_EQ(log.Count("[Firebase] NULL", Log::Level::Error), 1);
    EXPECT_EQ(FirebaseManager::RemoteStatus(), FirebaseStatus::Success);
}

TEST_F(Firebase, AFetchThatGoesWrongLeavesTheLocalValues) {
    using enum FirebaseStatus;
    // The first string is spliced in ahead of "values", so it must end with a comma; the second
    // follows the closed remoteConfig object, so it must begin with one. An empty lastEvent means
    // that the journal stays empty.
    const struct {
        std::string remote, others;
        FirebaseStatus status;
        std::string lastEvent;
    } cases[] = {
        {"", R"(, "device": {"reachability": "None"})", NoInternet, "dofetchremotedata_nointernet{}"},
        {R"("status": "Failure", "failure": "Throttled",)", "", TimeOut, "dofetchremotedata_timeout{}"},
        {R"("status": "Failure",)", "", UnkownError, "dofetchremotedata_unkownerror{}"},
        {R"("status": "Pending",)", "", Pending, "dofetchremotedata_pending{}"},
        {R"("status": "Abandoned",)", "", UnAvailable, "dofetchremotedata_unavailable{}"},
        {R"("defaults": {"outcome": "Faulted"},)", "", Faulted, ""},
        {"", R"(, "analytics": {"dependencies": "Missing"})", Initialing, ""},
        {R"("delay": 3,)", "", TimeOut, "dofetchremotedata_timeout{}"},
    };
    for (const auto& [remote, others, status, lastEvent] : cases) {
        SCOPED_TRACE(remote + others);
        StartWith(R"({"remoteConfig": {)" + remote + R"("values": {"MaxEnergy": 35}})" + others + "}");
        // Gives anything still under way, such as the answer with a delay of 3, extra time to
        // change the outcome before it is checked.
        Advance(2);
        EXPECT_EQ(FirebaseManager::RemoteStatus(), status);
        // The server offers 35 in each case, so 20 proves that its answer was not applied.
        EXPECT_EQ(GameDatas::MaxEnergyFirst(), 20);
        const std::vector<std::string> events = TakeJournal();
        EXPECT_EQ(events.empty() ? "" : events.back(), lastEvent);
    }
}

TEST_F(Firebase, FetchedValuesAreCachedForTwelveHoursExceptInDebugMode) {
    const auto valueAfter = [&](double hours, int onServer) {
        // Doubled braces are literal ones in fmt, which leaves a single placeholder for the
        // server's value.
        StartWith(fmt::format(R"({{"remoteConfig": {{"values": {{"ShowInter_Lose": {}}}}}}})", onServer), hours * 3600);
        return GameDatas::ShowInterAtLose();
    };
    EXPECT_EQ(valueAfter(0, 1), 1);
    // At 11 hours the stored 1 still wins over the server's 2. Two hours later the first fetch is
    // 13 hours old and the 3 comes through, so reading the cache does not extend its life.
    EXPECT_EQ(valueAfter(11, 2), 1);
    EXPECT_EQ(valueAfter(2, 3), 3);
    // A cache whose time can't be read counts as no cache: the 4 arrives although no time has
    // passed.
    dataDir.Write("remote-config.json", R"({"time": "never"})");
    EXPECT_EQ(valueAfter(0, 4), 4);
    DebugMode::SetIsOn(true);
    EXPECT_EQ(valueAfter(0, 5), 5);
}

TEST_F(Firebase, TheMessagingTokenGoesToAttributionButNotIntoTheLog) {
    StartWith(R"({"messaging": {"delay": 1, "message": {"title": "New bikes"}}})");
    EXPECT_EQ(FirebaseManager::MessageStatus(), FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::FirebaseMessage().value().title, "New bikes");
    EXPECT_TRUE(Attribution::HasUninstallToken());
    EXPECT_EQ(log.Count(FirebaseManager::FirebaseToken()), 0);
}
