/*
 * Plays through the rewarded, interstitial, app-open and banner ads with scripted taps and waits,
 * then checks what the player is left with: coins, revives, bike views, level time and reachable
 * buttons. How the ad services behave is set by writing services.json before the script that needs
 * it. The rewarded places share one table of offers, and each runs through the same three tests:
 * video watched, skipped, or not to be had. The other tests follow single journeys, except the
 * last, which builds its own game for several shapes of screen.
 */
#include <gmock/gmock.h>

#include "Base/UIAnim.h"
#include "ads/AdsManager.h"
#include "ads/IronHelper.h"
#include "content/bikes/BikeCatalog.h"
#include "economy/Inventory.h"
#include "foundation/DebugMode.h"
#include "foundation/GameDatas.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"
#include "support/Journal.h"

namespace {

using namespace ZorvGame::Ultilities;

/// A place where the player can watch a video for a reward.
struct Offer {
    // Also the suffix of the test's name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* button;
    void (*reach)(Driver&);
    // A function and not a number, because the balance is read again after the video.
    int (*balance)();
    /// What a watched video adds to that balance.
    int (*reward)(int balanceBefore);
    /// A script that gets a player who has had no reward back into the game.
    const char* wayOn;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it, as in Ads/RewardedOffer.PaysOnceForAWatchedVideo/Revive.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.button;
}

// The free revives go to 0 before the crash, because a crash with some left revives the bike
// without showing the Revive button that Accept waits for.
void CrashWithNoFreeRevive(Driver& game) {
    game.Run("level Level_GasStation_02\nride 0.7");
    LevelManager::Instance().SetLevelFreeRevive(0);
    LevelManager::Instance().currentBikeController->PerformCrash();
}

// WatchX3 relies on a new player: the coins at the finish are then the payout alone, so a payout
// of 250 has to grow by 2 * 250 to 750. Its pref marks the first free tripling as used up, since
// otherwise the finish offers FreeX3 instead.
const Offer kOffers[] = {
    {"FreeCoins", [](Driver& game) { game.Home(); }, GameDatas::Coin, [](int) { return 500; },
     "tap Garage\nuntil button Back"},
    {"WatchX3", [](Driver& game) { game.Run("pref x3FinishFirstTime true\nlevel Level_GasStation_01\nride"); },
     GameDatas::Coin, [](int payout) { return 2 * payout; }, "until button Next\ntap Next\nuntil scene Home"},
    {"Revive", CrashWithNoFreeRevive, [] { return LevelManager::Instance().LevelFreeRevive(); }, [](int) { return 2; },
     "until button TryAgain"},
    {"BuyWithAds", [](Driver& game) { game.Run("home\ntap Garage\ntap Next"); },
     [] { return Inventory::Views("Bike_02"); }, [](int) { return 1; }, "tap Back\nuntil button LetsRace"},
};

class RewardedOffer : public GameTest, public testing::WithParamInterface<Offer> {
protected:
    // The services file has to be in place before the offer is reached. The balance is read once
    // the button is up and before it is tapped, so that coins earned on the way, such as the
    // payout of a race, do not count as a reward.
    void Accept(const std::string& behaviour = "Fills") {
        dataDir.Write("services.json", R"({"ads": {"mediated": {"behaviour": ")" + behaviour + R"("}}})");
        GetParam().reach(game);
        game.Run(fmt::format("until button {}", GetParam().button));
        before_ = GetParam().balance();
        game.Tap(GetParam().button);
    }

    // Compares with the balance from before the tap, not with that of the last call. Two calls
    // with a count of 1 therefore demand the same total twice: FreeCoins from 0 must show 500 and,
    // four seconds later, still 500.
    void ExpectRewards(int count) {
        game.Wait(4);
        EXPECT_EQ(GetParam().balance(), before_ + count * GetParam().reward(before_));
    }

private:
    // Set by Accept, which must run before ExpectRewards.
    int before_ = 0;
};

TEST_P(RewardedOffer, PaysOnceForAWatchedVideo) {
    Accept();
    // Stays 20 seconds in the ad after the reward is earned, so a reward paid again while it stays
    // open or when it closes would show.
    game.Run("until text Reward earned\nwait 20\ntap CloseAd");
    ExpectRewards(1);
    ExpectRewards(1);
}

TEST_P(RewardedOffer, PaysNothingForASkippedVideoAndLeavesAWayOn) {
    Accept();
    // Closes the ad without waiting for its reward to be earned.
    game.Tap("CloseAd");
    ExpectRewards(0);
    game.Run(GetParam().wayOn);
}

TEST_P(RewardedOffer, PaysNothingWhenNoVideoPlaysAndLeavesAWayOn) {
    for (const char* behaviour : {"FailsToShow", "Empty"}) {
        SCOPED_TRACE(behaviour);
        Accept(behaviour);
        // With a count of 0 the reward function drops out, so it does not matter what coins the
        // first turn left behind for the second.
        ExpectRewards(0);
        game.Run(GetParam().wayOn);
        // The second behaviour must not start from the screen on which the first one ended.
        game.Restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedOffer, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

using AdJourney = GameTest;

TEST_F(AdJourney, WithNoServiceToBeHadTheGameStillPlaysAndSaysWhyThereIsNoVideo) {
    const struct {
        const char* services;
        const char* toast;
    } cases[] = {
        {R"({"device": {"reachability": "None"}})", "Please check your internet connection...!"},
        {R"({"ads": {"behaviour": "Silent"}, "analytics": {"delay": 3600}})", "Video not ready, please try again...!"},
    };
    // Each turn ends with a restart, so that the next services file meets a newly started game.
    // The race in between shows that missing services do not block play.
    for (const auto& [services, toast] : cases) {
        SCOPED_TRACE(toast);
        dataDir.Write("services.json", services);
        game.Run(fmt::format("home\ntap FreeCoins\nuntil text {}", toast));
        game.Run("level Level_GasStation_02\nexpect no text Sample ad\nride\nrestart");
    }
}

TEST_F(AdJourney, RemoteConfigOpensTheLevelGateAndCallsInTheBackupNetwork) {
    // The mediated network has nothing to show, so each ad met below must come from the backup.
    dataDir.Write("services.json", R"({"ads": {"mediated": {"behaviour": "Empty"}},
                                       "remoteConfig": {"values": {"adShowFromLevel": 0, "adUseBackup": true}}})");
    game.Run(R"(
        level Level_GasStation_02
        wait 15
        tap Pause
        tap Home
        until text Closes in
        until button LetsRace
        tap FreeCoins
        until text Reward earned
        tap CloseAd
        until coins 500)");
    // Other tests wait for the same texts without the backup, so only the journal tells which way
    // these ads came.
    EXPECT_GT(CountInJournal(dataDir, "ad_inter_iron_admob_inter"), 0);
    EXPECT_GT(CountInJournal(dataDir, "ad_reward_iron_admob_reward"), 0);
}

TEST_F(AdJourney, ABikeUnlockedByVideosIsStillThereToRideAfterARestart) {
    game.Run("home\ntap Garage\ntap Next");
    // Ownership is checked before each video, so unlocking too early fails as well. If three were
    // needed, the bike would have to be unowned after 0, 1 and 2 views.
    for (int video = 0; video < BikeCatalog::Find("Bike_02").adsToUnlock; ++video) {
        EXPECT_FALSE(Inventory::Owns(Inventory::Kind::Bike, "Bike_02"));
        game.Run("tap BuyWithAds\nuntil text Reward earned\ntap CloseAd\nwait 2");
    }
    game.Run("expect no button BuyWithAds\nrestart\nhome\nexpect coins 0");
    game.Run("tap LetsRace\ntap GasStation\ntap Level_GasStation_01\nuntil status Playing");
    EXPECT_TRUE(Inventory::Owns(Inventory::Kind::Bike, "Bike_02"));
    EXPECT_THAT(LevelManager::Instance().currentBikeController->Object().name, testing::HasSubstr("Bike_02"));
}

TEST_F(AdJourney, WithTheLevelGateOpenInterstitialsKeepTheirPaceAndEverySixthIsAVideo) {
    dataDir.Write("services.json", R"({"remoteConfig": {"values": {"adShowFromLevel": 0, "ShowInter_StartLevel": true,
        "adShowInterFTUE": 0, "timePlayToShowAd": 60, "timePlayToShowAdReduce": 0}}})");
    std::string seen;
    // Makes one move and notes which ad, if any, it led to. The ad is closed at once, since the
    // next move has to tap the game's own buttons.
    const auto meetAnyAd = [&](const std::string& move) {
        game.Run(move + "\nwait 1.5");
        seen += game.HasText("Closes in") ? "interstitial " : game.HasText("Reward in") ? "video " : "none ";
        if (game.HasButton("CloseAd")) game.Tap("CloseAd");
    };
    game.Run("pref isShowBanner 1\nhome\npref GasStationThemeHighestLevel 2\ntap LetsRace\ntap GasStation");
    for (int race = 0; race < 6; ++race) {
        // Matches timePlayToShowAd, so an ad is due again at each start. Leaving the race follows
        // within seconds, too soon for another, hence the "none" after each ad: two moves in six
        // races make twelve words.
        game.Wait(60);
        meetAnyAd("tap Level_GasStation_02");
        meetAnyAd("until status Playing\ntap Pause\ntap Home");
        game.Run("tap LetsRace\ntap GasStation");
    }
    EXPECT_EQ(seen,
              "interstitial none interstitial none interstitial none interstitial none interstitial none video none ");
}

TEST_F(AdJourney, NeitherAFailedLoadNorAnAdEndsThePauseMenuOrATutorialsSlowMotion) {
    const struct {
        const char* reach;
        float pace;
        const char* leave;
    } cases[] = {
        {"level Level_GasStation_02\ntap Pause\nuntil button Resume", 0, "tap Resume"},
        {"level Level_GasStation_01\nuntil text Gas", 0.15f, "hold gas"},
    };
    // Level seconds gained per second waited: in slow motion, 2 seconds add 0.3 to the level time,
    // and 0.3 / 2 is 0.15. This needs Wait to go on while the game's time stands still.
    const auto pace = [&] {
        const float before = LevelManager::Instance().levelTime;
        game.Wait(2);
        return (LevelManager::Instance().levelTime - before) / 2;
    };
    // Makes the InterLoad call below fail, while the app-open ad can still be shown.
    dataDir.Write("services.json", R"({"ads": {"mediated": {"interstitial": {"behaviour": "Empty"}}}})");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reach);
        game.Run(row.reach);
        game.Until("time to slow down", [&] { return Time::Scale() == row.pace; });
        // Drops earlier failures, so that the count below can only come from this load.
        log.Clear();
        Base::Ads::AdsManager::instance()->iron->InterLoad();
        EXPECT_NEAR(pace(), row.pace, 0.01);
        // Without a failed load the pace just measured would prove nothing, so the test stops
        // here.
        ASSERT_GT(log.Count("InterOnLoadFailed"), 0);

        game.Run("minimise 60\nuntil text Closes in");
        EXPECT_EQ(pace(), 0);
        // Nothing taps CloseAd: the ad goes away by itself, and the old time scale must be back a
        // tenth of a second later.
        game.Run("until no button CloseAd\nwait 0.1");
        EXPECT_NEAR(pace(), row.pace, 0.01);

        game.Run(row.leave);
        game.Wait(1);
        EXPECT_NEAR(pace(), 1, 0.01);
    }
}

TEST_F(AdJourney, TheAppOpenAdLeavesAPausedRacePaused) {
    game.Run("level Level_GasStation_02\nwait 1\ntap Pause\nuntil button Resume");
    const float pausedAt = LevelManager::Instance().levelTime;
    game.Run("minimise 60\nuntil text Closes in\ntap CloseAd\nwait 3\nexpect button Resume");
    // Exact equality is meant, as not one frame may add to the time of a paused race.
    EXPECT_EQ(LevelManager::Instance().levelTime, pausedAt);
    game.Run("tap Resume\nwait 2");
    EXPECT_GT(LevelManager::Instance().levelTime, pausedAt + 1);
}

TEST_F(AdJourney, TheRectangleBesideTheHomeSettingsMakesWayForTheAdTestsPanelAndReturnsWithTheSettings) {
    game.Run("home\ntap Settings\nuntil text Sample ad");
    // The AdTests button is reached only after debug mode has been switched on by these taps.
    for (int tap = 0; tap < DebugMode::kTapsToSwitchOn; ++tap) game.Tap("Version");
    game.Tap("AdTests");
    EXPECT_FALSE(game.HasText("Sample ad"));
    EXPECT_EQ(Scenes::FindByName("AdsDeveloperPanel")->Get<UIAnim>()->status(), UIAnimStatus::IsShowing);

    // The switch lies where the rectangle was.
    game.Run("tap AdUseBackup\ntap AdTests\nuntil no button AdUseBackup\nwait 1\nexpect no text Sample ad");
    game.Run("tap CloseSettings\nuntil button Settings\ntap Settings\nuntil text Sample ad");
}

// Builds its own game for each shape, because the size of the screen is fixed when the Driver is
// made.
TEST(AdLayout, TheBannerCoversNoControlAtAnyShapeOfScreen) {
    const LogCapture log;
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
        // A new folder for each size makes each player a new one, who is offered FreeX3 after the
        // first finish.
        const TempDir dataDir;
        Driver game({.dataDir = dataDir.Path(), .size = size});
        // Each script goes on from where the one before it ended, so their order matters.
        for (const char* screen : {"level Level_GasStation_02", "tap Pause\nuntil button Resume",
                                   "tap Resume\nride\nuntil button Continue", "until button FreeX3"}) {
            game.Run(screen);
            game.Wait(1);
            const Rect banner = Scenes::FindByName("SampleBanner")->Get<UiRect>()->CanvasBounds();
            for (const Ref<SceneObject>& control : UiQuery::VisibleControls()) {
                const Rect place = control->Get<UiRect>()->CanvasBounds();
                // Two rectangles overlap only if their centres are closer than half their summed
                // sizes on both axes. A 320 by 50 banner centred 135 below a 100 by 100 control
                // gives a gap of (-210, 60), which is clear because y is not negative. Edges that
                // just touch give 0 and pass.
                const Vec2 gap = glm::abs(place.Centre() - banner.Centre()) -
                                 Vec2(place.width + banner.width, place.height + banner.height) / 2.0f;
                EXPECT_TRUE(gap.x >= 0 || gap.y >= 0) << control->name << " at " << size.x << " wide";
            }
        }
    }
}

}  // namespace
