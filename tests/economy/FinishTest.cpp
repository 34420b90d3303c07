/*
 * Checks what a won race pays, stores and shows, and where its finish screen leads. Open() stages
 * the end of a race by writing a result into the managers and running frames until Continue
 * appears; the tests then go on with scripted taps, ads or a plain wait. Coins, Prefs, logged
 * events and visible controls are compared afterwards. Balances and flags carry over between the
 * rows of one test, so rows that depend on them set them again.
 */
#include <climits>

#include "economy/Progress.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/LevelManager.h"
#include "support/MenuTest.h"

using namespace ZorvGame::Ultilities;
using enum LEVELTHEME;

namespace {

// One race result. The defaults are a first win of the third level in 40 seconds, worth three
// stars and 307 coins, so a test names only what differs.
struct Win {
    LEVELTHEME theme = GasStation;
    int level = 3;
    int highest = 3;
    float seconds = 40;
    int money = 0, flips = 0;
    bool afterOffer = false;
};

class Finish : public MenuTest {
protected:
    /// Opens the finish screen as that race would have, without riding it.
    void Open(const Win& win) {
        game.Level("Level_GasStation_02");
        // The wait comes before the log is cleared, so a test that counts log lines sees only what
        // the finish itself causes.
        game.Wait(20);  // long enough for an interstitial to be due
        log.Clear();
        GameManager::Instance().hasJustShowAds = win.afterOffer;
        GUIManager& gui = GUIManager::Instance();
        gui.currentTheme = win.theme;
        // This field counts levels from zero while Win counts from one: level 3 is stored as 2.
        gui.currentPickLevelOfTheme = win.level - 1;
        gui.currentHightestMapOfTheme = win.highest;
        Progress::SetHighestLevel(win.theme, win.highest);
        GameManager::Instance().SwitchGameStatus(GAMESTATUS::Finish);
        GameManager::Instance().FINISH();
        LevelManager& level = LevelManager::Instance();
        // The results go in after FINISH() but before another frame runs; the screen works out
        // stars and payout from them in the frames below.
        level.levelTime = win.seconds;
        level.levelMoney = win.money;
        level.levelFlipTime = win.flips;
        game.Run("until button Continue");
    }
};

TEST_F(Finish, LeftAloneItPaysOnceAndGoesBackToTheLevels) {
    Open({.seconds = 65.42f, .money = 130, .flips = 2});
    EXPECT_TRUE(game.HasText("01:05:42"));
    game.Run("until button Level_GasStation_04");
    ExpectButtons({"Back", "LetsRace", "Level_GasStation_01", "Level_GasStation_02", "Level_GasStation_03",
                   "Level_GasStation_04", "Level_GasStation_05"},
                  kCurrencyBar);
    // 207 + 130 + 10 + 50 = 397, the same value that both win events below report.
    EXPECT_EQ(GameDatas::Coin(), 207 + 130 + 2 * 5 + 50);
    EXPECT_EQ(Prefs::GetInt("StarGasStation_3"), 2);
    EXPECT_TRUE(game.HasText("01:05:42"));
    EXPECT_TRUE(game.HasText("NEW"));
    // Showing the list uses up the flag, so NEW is still on screen while the stored value is
    // already false.
    EXPECT_EQ(Prefs::GetString("GasStation4UnlockRecently"), "false");
    ExpectEvents({R"(Level_all_win{"level":"GasStation_3"})",
                  R"(Level_GasStation_3_win{"cash_collect":397,"star":"2","time_play":65,"use_bike":"Bike_01"})",
                  R"(earn_virtual_currency{"value":397,"virtual_currency_name":"Ingame"})"});
}

TEST_F(Finish, ASlowerReplayKeepsTheBestTimeButReplacesTheStars) {
    GameDatas::SetCoin(INT_MAX - 5);
    // RecordTime counts levels from zero and SetStars from one, so both lines prepare level 3.
    Progress::RecordTime(GasStation, 2, 41'000);
    Progress::SetStars(GasStation, 3, 3);
    Open({.highest = 4, .seconds = 70});
    EXPECT_TRUE(game.HasText("00:41:00"));
    game.Run("tap Continue\nuntil button Next");
    // 70 seconds is the shortest time that earns a single star, and it overwrites the three stored
    // above.
    EXPECT_EQ(Progress::Stars(GasStation, 3), 1);
    EXPECT_EQ(Progress::HighestLevel(GasStation), 4);
    // Only 5 coins fit below INT_MAX, so the balance has to stop there instead of wrapping round.
    EXPECT_EQ(GameDatas::Coin(), INT_MAX);
}

TEST_F(Finish, TheLastLevelOfAThemeOpensTheNextAndNeverTakesProgressBack) {
    // Winning GasStation opens Snow with one level and sets both badges. Winning Port leads to
    // Village, but this player already has Desert and 5 Village levels, so neither value may drop
    // and no badge appears.
    const struct {
        LEVELTHEME won;
        const char* highestThemeBefore;
        int nextLevelsBefore;
        const char* next;
        const char* highestTheme;
        int nextLevels;
        const char* badge;
    } cases[] = {{GasStation, "GasStation", 0, "Snow", "Snow", 1, "true"},
                 {Port, "Desert", 5, "Village", "Desert", 5, ""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.next);
        const std::string next = row.next;
        GameDatas::SetHigestTheme(row.highestThemeBefore);
        Prefs::SetInt(next + "ThemeHighestLevel", row.nextLevelsBefore);
        Open({.theme = row.won, .level = 5, .highest = 5});
        EXPECT_EQ(GameDatas::LastUsedTheme(), next);
        EXPECT_EQ(GameDatas::HigestTheme(), row.highestTheme);
        EXPECT_EQ(Prefs::GetInt(next + "ThemeHighestLevel"), row.nextLevels);
        EXPECT_EQ(Prefs::GetString(next + "UnlockRecently"), row.badge);
        EXPECT_EQ(Prefs::GetString(next + "1UnlockRecently"), row.badge);

        // After the fifth level Next ends at the list of themes, not in another race.
        game.Run("tap Continue\ntap Next\nuntil button Desert\ntap " + next + "\nuntil button Level_" + next + "_05");
    }
}

TEST_F(Finish, AnAbandonedX3AdLeavesAWayOutAndAFinishedOnePaysOnce) {
    Open({});
    game.Tap("Continue");
    WatchAd("WatchX3", /*toItsEnd=*/false);
    // A broken-off ad must leave the screen standing through this wait, with the offer open for
    // another try.
    game.Wait(15);
    ExpectButtons({"WatchX3", "Next", "Replay"});
    WatchAd("WatchX3", /*toItsEnd=*/false);
    game.Wait(4);
    ExpectButtons({"WatchX3", "Next", "Replay"});
    EXPECT_EQ(GameDatas::Coin(), 307);

    WatchAd("WatchX3");
    game.Run("until button Level_GasStation_04");
    // 307 was already paid before the ad, so finishing it adds 2 * 307.
    EXPECT_EQ(GameDatas::Coin(), 3 * 307);
}

TEST_F(Finish, HammeredButtonsPayOnceAndLeaveOnce) {
    // Hammer touches the names in this order within a frame. Next and Replay are tried both ways
    // round, because whichever comes first must shut the other out.
    const struct {
        const char* hadFreeX3;
        Names buttons;
        int coins;
    } cases[] = {{"false", {"Continue", "FreeX3"}, 3 * 307},
                 {"true", {"Continue", "Next", "Replay"}, 307},
                 {"true", {"Continue", "Replay", "Next"}, 307}};
    for (const auto& [hadFreeX3, buttons, coins] : cases) {
        SCOPED_TRACE(buttons[1]);
        GameDatas::SetCoin(0);
        GameDatas::Setx3FinishFirstTime(hadFreeX3);
        Open({});
        EXPECT_EQ(Hammer(buttons, 20), 1);
        EXPECT_EQ(GameDatas::Coin(), coins);
    }
}

TEST_F(Finish, TheWinInterstitialIsSkippedOnceAfterAnOffer) {
    game.Run(R"(services {"remoteConfig": {"values": {"ShowInter_Finish": true, "adShowFromLevel": 0}}})");
    for (const bool afterOffer : {false, true}) {
        Open({.afterOffer = afterOffer});
        game.Wait(2);
        EXPECT_EQ(log.Count("ad_inter_showrequest") > 0, !afterOffer);
        // The finish resets the flag in either case, so one offer suppresses one interstitial and
        // not the one after it.
        EXPECT_FALSE(GameManager::Instance().hasJustShowAds);
    }
}

TEST_F(Finish, ReplayCostsEnergyAndLeavesNothingOfTheScreen) {
    Open({});
    game.Run("tap Continue\ntap Replay\nuntil status Playing\nwait 10");
    EXPECT_EQ(GameDatas::Energy(), 19);
    EXPECT_EQ(GameDatas::Coin(), 307);
    EXPECT_EQ(game.Status(), "Playing");
    EXPECT_FALSE(game.HasText("LEVEL COMPLETE") || game.HasText("TOTAL") || game.HasButton("WatchX3"));
}

}  // namespace
