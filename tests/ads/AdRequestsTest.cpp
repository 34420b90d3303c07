/*
 * Asks AdsManager for rewarded, interstitial and app-open ads under differing services, networks
 * and settings, then checks the answers, analytics, user counters and clock. Ask empties answers
 * and passes a callback that appends to it, Advance and Watch let the ad run, and the checks read
 * the string afterwards. Boot, or Install followed by StartNetworks, gives a table row its own
 * installation, so counts start afresh. Settings are changed after Install, and the list of
 * networks before StartNetworks.
 */
#include "ads/AdmobHelper.h"
#include "ads/AdsTest.h"
#include "ads/IronHelper.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"

namespace {

using enum Base::Ads::AdType;
using enum Base::Ads::AdMediation;

class AdRequests : public AdsTest {
protected:
    static void ComeBackToTheApp() {
        Engine::SetPaused(true);
        Engine::SetPaused(false);
    }

    /// Game seconds that pass in one real second.
    double Pace() {
        // Measures game time against one real second: 0 while an ad holds the clock, about 1 in
        // normal play, 0.15 in slow motion. The call itself uses up that second, which counts
        // towards the timings around it.
        const double before = Time::Now();
        Advance(1);
        return Time::Now() - before;
    }
};

TEST_F(AdRequests, AWatchedVideoRewardsOnceAndIsCountedSavedAndReported) {
    Boot();
    Ask(Reward);
    Ask(Reward);  // a double tap
    Advance(kMoment);
    EXPECT_TRUE(Shows("Sample ad"));
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_EQ(Pace(), 0);
    // Both callbacks append to the same string, and the second Ask cleared it before making its
    // request, so a single Show means the double tap opened one ad.
    EXPECT_EQ(answers, "Show Reward");

    Watch();
    EXPECT_EQ(answers, "Show Reward, ShowSuccess Reward");
    EXPECT_TRUE(Shows("Thanks for watching video...!"));
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(User().adRewarded(), 1);
    EXPECT_EQ(log.Count("Save Done"), 1);
    for (const char* event : {"ad_reward_showsuccess", "ad_success", "ad_reward_open", "ad_reward_close",
                              "af_rewarded_ad_eligible", "af_rewarded_ad_displayed", "ad_reward", "ad_load_reward"}) {
        EXPECT_EQ(Sent(event), 1) << event;
    }
    // Pace also lets the second pass in which the toast disappears, so this line has to come
    // before the next.
    EXPECT_NEAR(Pace(), 1, 0.01);
    EXPECT_FALSE(Shows("Thanks for watching video...!"));
    EXPECT_TRUE(AdsManager::RewardIsReady());
}

TEST_F(AdRequests, ASkippedVideoEarnsNothingUnlessItsRewardComesLate) {
    Boot();
    Ask(Reward);
    Advance(kMoment);
    Tap("CloseAd");
    Advance(kWholeAd);
    EXPECT_EQ(answers, "Show Reward");
    EXPECT_NEAR(Pace(), 1, 0.01);

    // Calling the adapter's reward handler by hand plays the late reward. It still reaches the
    // request's callback, so that callback must outlive the closing of the ad.
    AdsManager::instance()->iron->RewardOnShowSuscess();
    EXPECT_EQ(answers, "Show Reward, ShowSuccess Reward");
}

TEST_F(AdRequests, AVideoThatCannotBeShownSaysWhyAndLetsTheGameGoOn) {
    const char* const kNotReady = "Video not ready, please try again...!";
    const char* const kOffline = "Please check your internet connection...!";
    // DownAllAlong cuts the link before the first loads, Drops only after they have been answered,
    // so there the request starts with an ad in hand and reports Show before it fails.
    enum class Link { Up, DownAllAlong, Drops };
    const struct {
        const char* behaviour;
        Link link;
        const char* answers;
        const char* toast;
    } cases[] = {
        {"Empty", Link::Up, "ShowNotAvailable Reward", kNotReady},
        {"Silent", Link::Up, "ShowNotAvailable Reward", kNotReady},
        {"Fills", Link::DownAllAlong, "ShowNoInternet Reward", kOffline},
        {"FailsToShow", Link::Up, "Show Reward, ShowFailed Reward, ShowFailed Reward", nullptr},
        {"Fills", Link::Drops, "Show Reward, ShowNoInternet Reward, ShowFailed Reward", kOffline},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answers);
        Install(fmt::format(R"({{"behaviour": "{}"}})", row.behaviour));
        if (row.link == Link::DownAllAlong) Device::SetNetworkReachability(Reachability::None);
        StartNetworks();
        if (row.link == Link::Drops) Device::SetNetworkReachability(Reachability::None);
        Ask(Reward);
        EXPECT_NEAR(Pace(), 1, 0.05);
        EXPECT_EQ(answers, row.answers);
        // A null toast leaves the toast unchecked; it does not claim that none appears.
        EXPECT_TRUE(!row.toast || Shows(row.toast));
        EXPECT_EQ(User().adRewarded(), 0);
    }
}

TEST_F(AdRequests, WithoutItsResourcesTheManagerStillAnswers) {
    // Neither Install nor Boot comes first, and no time passes between request and check, so the
    // answer has to come during the call itself.
    Ask(Reward);
    EXPECT_EQ(answers, "ShowNotAvailable Reward");
    Ask(Inter);
    EXPECT_EQ(answers, "ShowFailed Inter");
}

TEST_F(AdRequests, InterstitialsWaitForTheLevelGateAndSparePlayersWhoRemovedAds) {
    Boot();
    // Even a forced request is dropped by the level gate, without a callback, so the string stays
    // empty rather than naming a refusal.
    Ask(Inter, true);
    Advance(kWholeAd);
    EXPECT_EQ(answers, "");

    Config().SetAdShowFromLevel(0);
    User().SetIsRemovedAds(true);
    Ask(Inter, true);
    EXPECT_EQ(answers, "ShowNotTime Inter");
    Ask(Reward);
    Watch();
    EXPECT_EQ(answers, "Show Reward, ShowSuccess Reward");
}

TEST_F(AdRequests, InterstitialsKeepAShrinkingPauseAndEverySixthIsAVideo) {
    Boot();
    Config().SetAdShowFromLevel(0);
    // One pause per plain interstitial: 10 seconds after the first, 5 after each later one. These
    // five make the request after the loop the sixth, which is served as a video.
    for (const int pause : {10, 5, 5, 5, 5}) {
        SCOPED_TRACE(User().adInterstitial());
        Ask(Inter);
        EXPECT_FALSE(AdsManager::IsTimeToShowAds()) << "while one is in progress";
        // The next load request marks the end of the ad, and the pause is timed from here. For 10
        // the refusal is checked at 9.5 and the next pass asks at 10.1.
        ASSERT_TRUE(AdvanceUntil([] { return AdsManager::State().LastAdEvent == AdEvent::LoadRequest; }));
        EXPECT_EQ(answers, "Show Inter, ShowSuccess Inter");

        Advance(pause - 0.5);
        Ask(Inter);
        EXPECT_EQ(answers, "ShowNotTime Inter");
        Advance(0.6);
    }
    Ask(Inter);
    Watch();
    EXPECT_EQ(answers, "Show Reward, ShowSuccess Reward");
    // A forced request skips the pause, and is a plain interstitial again because the sixth has
    // had its turn.
    Ask(Inter, true);
    EXPECT_EQ(answers, "Show Inter");
}

TEST_F(AdRequests, FallbacksServeWhatTheDefaultNetworkCannot) {
    // Leaves IRON, served by the mediated section, without ads while ADMOB, served by the direct
    // one, can still fill.
    const char* const kIronEmpty = R"({"mediated": {"behaviour": "Empty"}})";
    const struct {
        std::vector<AdMediation> networks;
        const char* services;
        bool GameConfigBase::*option;
        AdType wanted;
        // Names the type that really served: the third row asks for Inter and hears only
        // ShowSuccess Reward.
        const char* answers;
        const char* event;
    } cases[] = {
        {{IRON, ADMOB},
         kIronEmpty,
         &GameConfig::adUseBackup,
         Inter,
         "Show Inter, ShowSuccess Inter",
         "ad_inter_iron_admob_inter"},
        {{IRON, ADMOB},
         kIronEmpty,
         &GameConfig::adUseBackup,
         Reward,
         "Show Reward, ShowSuccess Reward",
         "ad_reward_iron_admob_reward"},
        {{IRON, ADMOB},
         kIronEmpty,
         &GameConfig::adUseBackupRewardInter,
         Inter,
         "ShowSuccess Reward",
         "ad_inter_iron_admob_reward_inter"},
        {{IRON, ADMOB},
         kIronEmpty,
         &GameConfig::adUseNative,
         Inter,
         "ShowNotAvailable Inter",
         "ad_inter_shownotavailable"},
        {{IRON}, kIronEmpty, &GameConfig::adUseBackup, Reward, "ShowNotAvailable Reward", "ad_reward_shownotavailable"},
        {{IRON},
         R"({"mediated": {"rewarded": {"behaviour": "Empty"}}})",
         &GameConfig::forceRewardToInter,
         Reward,
         "Show Inter, ShowSuccess Inter",
         "ad_reward_inter"},
        {{ADMOB},
         R"({"direct": {"interstitial": {"behaviour": "Empty"}}})",
         &GameConfig::forceInterToReward,
         Inter,
         "Show Reward, ShowSuccess Reward",
         "ad_inter_reward"},
        {{ADMOB}, "{}", &GameConfig::adUseNative, Inter, "Show Inter, ShowSuccess Inter", "ad_inter_max_admob_reward"},
        {{MAX, IRON}, "{}", &GameConfig::adUseBackup, Reward, "Show Reward, ShowSuccess Reward", "ad_reward_max_iron"},
        {{MAX}, "{}", &GameConfig::adUseBackup, Reward, "ShowFailed Reward", "ad_reward_showrequest"},
        {{}, "{}", &GameConfig::adUseBackup, Inter, "ShowNotAvailable Inter", "ad_inter_shownotavailable"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.event);
        Install(row.services);
        Settings().adsNetWork = row.networks;
        Config().*row.option = true;
        Config().SetAdShowFromLevel(0);
        StartNetworks();
        Ask(row.wanted);
        Watch();
        EXPECT_EQ(answers, row.answers);
        EXPECT_EQ(Sent(row.event), 1);
        EXPECT_FALSE(Time::IsHeld());
    }
}

TEST_F(AdRequests, TheBannerInterstitialHoldsTheGameUntilItsCountdownEnds) {
    Boot(R"({"mediated": {"behaviour": "Empty"}})");
    Config().adUseBackupBannerInter = true;
    Config().SetAdShowFromLevel(0);
    AdsManager::State().IsShowBannerRectangleRequest = true;
    Ask(Inter);
    Advance(2);
    EXPECT_EQ(answers, "ShowNotAvailable Inter");
    EXPECT_FALSE(Shows("Sample ad")) << "it was only loaded";

    Ask(Inter);
    Advance(2.25);
    EXPECT_TRUE(Shows("Sample ad"));
    EXPECT_TRUE(Shows("8 seconds remaining"));
    EXPECT_EQ(Pace(), 0);
    // Pace used a second, so this ends 2.25 + 1 + 7.5 = 10.75 seconds after the request, past a
    // countdown that stood at 8 after 2.25. It runs in real time, as the game clock stands still.
    Advance(7.5);
    EXPECT_TRUE(Shows("Thanks for watching"));
    Tap("CloseAd");
    Advance(kMoment);
    EXPECT_EQ(answers, "ShowSuccess MRecInter");
    EXPECT_EQ(User().adInterstitial(), 1);
    EXPECT_FALSE(Shows("Sample ad"));
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(AdRequests, ATapOnTheBannerInterstitialDoesNotSpoilItsSuccess) {
    Boot(R"({"mediated": {"behaviour": "Empty"}})");
    Config().SetAdShowFromLevel(0);
    AdsManager::instance()->admob->InitBannerInter();
    Advance(kMoment);
    Ask(Inter);
    Advance(11);
    Tap("SampleRectangle");
    // Proves that the tap reached the ad; otherwise the success below would say nothing about
    // taps.
    ASSERT_EQ(Sent("ad_mrecinter_click"), 1);
    Tap("CloseAd");
    Advance(kMoment);
    EXPECT_EQ(answers, "ShowSuccess MRecInter");
}

TEST_F(AdRequests, AnAdThatFailsBehindAnotherDoesNotLetTheGameGo) {
    Boot();
    ComeBackToTheApp();
    Frames(6);
    Ask(Reward);  // while the app-open ad is still loading
    Advance(2);
    ASSERT_EQ(Sent("ad_appopen_showfailed"), 1);
    // The app-open ad has failed by now, but the rewarded one is still up, and its hold on the
    // clock must survive that.
    EXPECT_EQ(Pace(), 0);
    Watch();
    EXPECT_EQ(answers, "Show Reward, ShowSuccess Reward");
    EXPECT_NEAR(Pace(), 1, 0.01);
}

TEST_F(AdRequests, ComingBackShowsTheAppOpenAdOrItsStandIn) {
    const struct {
        const char* behaviour;
        bool useBackup;
        const char* shown;  ///< its event
    } cases[] = {
        {"Fills", true, "ad_appopen_showsuccess"},
        {"Empty", true, "ad_inter_showsuccess"},
        {"Silent", true, "ad_inter_showsuccess"},
        {"FailsToShow", false, nullptr},
        {"Silent", false, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.behaviour);
        Boot(fmt::format(R"({{"direct": {{"appOpen": {{"behaviour": "{}"}}}}}})", row.behaviour));
        Config().adUseOpenBackup = row.useBackup;
        Config().SetAdShowFromLevel(0);
        ComeBackToTheApp();
        Frames(6);
        // A second return while the first ad is still pending must not start another: the row's
        // event is expected exactly once.
        ComeBackToTheApp();
        EXPECT_TRUE(Shows("Loading... please wait!"));
        Advance(15);
        EXPECT_EQ(User().adInterstitial(), row.shown ? 1 : 0);
        EXPECT_TRUE(!row.shown || Sent(row.shown) == 1);
        EXPECT_FALSE(Shows("Loading... please wait!"));
        EXPECT_FALSE(Time::IsHeld());
    }
}

TEST_F(AdRequests, NoAdEventDisturbsThePauseMenuOrSlowMotion) {
    for (const float scale : {0.0f, 0.15f}) {
        SCOPED_TRACE(scale);
        Boot(R"({"mediated": {"interstitial": {"behaviour": "Empty"}}})");
        Time::SetScale(scale);
        AdsManager::instance()->iron->InterLoad();
        EXPECT_NEAR(Pace(), scale, 0.01) << "a load fails in the background";

        ComeBackToTheApp();
        Advance(kMoment);
        AdsManager::instance()->iron->InterLoad();
        // At 0.15, a failed load that gave the clock back would show as 0.15 here. After the close
        // the former scale must return, not 1.
        EXPECT_EQ(Pace(), 0) << "and behind an ad";
        Advance(kWholeAd);
        EXPECT_EQ(Sent("ad_appopen_close"), 1);
        EXPECT_NEAR(Pace(), scale, 0.01);
        EXPECT_FALSE(Shows("Thanks for watching video...!"));
    }
}

}  // namespace
