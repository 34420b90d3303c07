/*
 * Runs the ad adapters against a scripted ad service. Install takes JSON that says how the service
 * behaves, a test then starts a network or asks for an ad, and Advance or Watch lets time pass.
 * Results are read from the log, the analytics file, the recorded answers and the adapters'
 * readiness. Further tests cover events from another thread, the spelling of revenue parameters
 * and the reading of the settings file.
 */
#include <thread>

#include "ads/AdmobHelper.h"
#include "ads/AdsTest.h"
#include "ads/AdvertyHelper.h"
#include "ads/IronHelper.h"
#include "content/ads/AdsContent.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

using namespace Base::Ads;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

class AdAdapters : public AdsTest {
protected:
    /// The seconds between the loads that a format starts from now on, with every load failing at once.
    std::vector<double> RetryGaps(AdType type, const Action& firstLoad) {
        // Shared with the listener, which stays subscribed after this method returns and would
        // otherwise write to a dead local.
        auto times = std::make_shared<std::vector<double>>();
        // Added before the first load, because every gap is measured from the load before it.
        AdsManager::State().OnStateChanged.Add([=](AdType reported, AdEvent event, const auto&, const auto&) {
            if (reported == type && event == AdEvent::LoadRequest) times->push_back(Time::Now());
        });
        firstLoad();
        // The longest row ends after 15 + 30 + 45 = 90 s. A fourth retry 60 s later would come at
        // 150 and so still be caught.
        Advance(160);
        std::vector<double> gaps;
        // Four loads make three gaps; with no load at all the loop does not run and the result is
        // empty.
        for (std::size_t i = 1; i < times->size(); ++i) gaps.push_back((*times)[i] - (*times)[i - 1]);
        return gaps;
    }
};

TEST_F(AdAdapters, FailedLoadsAreRetriedEverMoreSlowlyAndThenNoMore) {
    // Each wait is longer than the last by the length of the first, and after the third retry the
    // loads stop.
    const struct {
        AdMediation network;
        AdType type;
        std::vector<double> gaps;
    } cases[] = {
        {AdMediation::IRON, AdType::Inter, {5, 10, 15}},
        {AdMediation::ADMOB, AdType::Reward, {5, 10, 15}},
        {AdMediation::ADMOB, AdType::InterReward, {15, 30, 45}},
        {AdMediation::ADMOB, AdType::Banner, {5, 10, 15}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(ToString(row.type));
        // A delay of 0 makes failures arrive at once, so the gaps are the adapter's own waiting
        // time, give or take some frames.
        Install(R"({"behaviour": "Empty", "delay": 0})");
        AdAdapter& adapter = *AdsManager::instance()->AdapterOf(row.network);
        // Banners have a start of their own and do not go through InitFormat.
        const auto load = [&] { row.type == AdType::Banner ? adapter.BannerInit() : adapter.InitFormat(row.type); };
        EXPECT_THAT(RetryGaps(row.type, load), Pointwise(DoubleNear(0.1), row.gaps));
    }
}

TEST_F(AdAdapters, EachFailureMovesOnToTheNextUnitIdAndBlankOnesAreSkipped) {
    Install(R"({"direct": {"interstitial": {"behaviour": "Empty", "c": {"behaviour": "Fills"}}}})");
    // Splits into a, b and c once empty and blank parts are dropped and the spaces around c are
    // cut off. Only c is scripted to fill, so a and b account for the two errors expected below.
    Settings().ADMOB_Android.interUnitId = "|a|| |b| c |";
    AdmobHelper& admob = *AdsManager::instance()->admob;
    admob.InterInit();
    ASSERT_TRUE(AdvanceUntil([&] { return admob.InterIsReady(); }));
    EXPECT_EQ(Sent("ad_error_inter_loadnotavaiable"), 2);
}

TEST_F(AdAdapters, EachFormatTellsItsStoryInItsOwnWords) {
    const struct {
        AdType type;
        const char* showFailed;
        std::vector<const char*> watched;
    } cases[] = {
        {AdType::Reward,
         "ADMOB RewardOnShowFailed Error: Unknown",
         {"ADMOB RewardedAd try Load", "ADMOB ShowRewarded -> Ready",
          "ADMOB RewardShow userEarnedRewardCallback: ", "ADMOB RewardOnClose ShowSuccess - none"}},
        {AdType::Inter,
         "ADMOB InterOnShowFailed ",
         {"ADMOB Interstitial ad loaded with response : ", "ADMOB ShowInterstitial -> Ready"}},
        {AdType::InterReward,
         "ADMOB RewardInterOnShowFailed Unknown",
         {"ADMOB ReInterLoad: Status: Close", "ADMOB RewardInterOnClose: ShowSuccess"}},
    };
    for (const auto& [type, showFailed, watched] : cases) {
        Install(R"({"behaviour": "FailsToShow"})");
        AdsManager::SetIsDebug(true);
        AdmobHelper& admob = *AdsManager::instance()->admob;
        admob.InitFormat(type);
        Advance(kMoment);
        // The ad already loaded still fails to show, while the next one comes from a service
        // without faults. The two attempts thus give one failure and one success, which covers the
        // lines of both courses.
        UseServices("{}");
        for (int attempt = 0; attempt < 2; ++attempt) {
            admob.Show(type, {});
            Watch();
        }
        EXPECT_EQ(log.Count(showFailed, Log::Level::Error), 1) << showFailed;
        EXPECT_EQ(log.Count("could not be played"), 0) << "the reason is for debug mode only";
        for (const char* line : watched) EXPECT_GT(log.Count(line), 0) << line;
    }
}

TEST_F(AdAdapters, AdmobsStartGivesUpAfterThreeSecondsButHearsALateAnswer) {
    Install(R"({"direct": {"start": {"delay": 5}}})");
    AdmobHelper& admob = *AdsManager::instance()->admob;
    const double start = Time::Now();
    std::vector<double> calls;
    // The callback has to bear two calls: one at 3 s, when waiting ends, and one at 5 s, when the
    // service answers.
    admob.Start(admob.DOInit([&] { calls.push_back(Time::Now() - start); }, true, true));
    Advance(7);
    EXPECT_THAT(calls, ElementsAre(DoubleNear(3, 0.1), DoubleNear(5, 0.1)));
    // The late answer still counts, as both formats get loaded after it.
    EXPECT_TRUE(admob.InterIsReady() && admob.RewardIsReady());
}

TEST_F(AdAdapters, StartingIronTwiceCountsRevenueOnceAndNeverLogsItsKey) {
    Install();
    // Without banners the only impression comes from the rewarded ad, so a count of 2 could only
    // mean a doubled listener.
    Settings().useBanner = AdMediation::NONE;
    AdsManager::SetIsDebug(true);
    StartNetworks();
    // The second start, which must not subscribe to revenue again.
    AdsManager::instance()->iron->Init(true);
    Ask(AdType::Reward);
    Watch();
    EXPECT_EQ(Sent("ad_impression"), 1);
    EXPECT_EQ(Sent("paid_ad_impression"), 1);
    // Shows that the line was written with the key masked, so the missing key below is not just a
    // missing line.
    EXPECT_GT(log.Count("IRON InitVideoRewarded ****"), 0);
    EXPECT_EQ(log.Count(Settings().ironAndroidAppKey), 0);
}

TEST_F(AdAdapters, RevenueInMicrosIsReportedWithTheLastMediatedSource) {
    Install();
    AdsManager::LogImpressionData(AdMediation::IRON, ImpressionReport{.network = "BigSource", .revenue = 2});
    // Emptied so that the parts looked for can come only from the second report.
    dataDir.Write("analytics.jsonl", "");
    // 1500 micros are 0.0015 of the currency. These earnings name no source, so `big_source` is
    // taken over from the report before.
    AdsManager::LogImpressionData(AdMediation::ADMOB, AdEarnings{1500, "EUR"});
    for (const char* part :
         {R"("value":0.0015)", R"("currency":"EUR")", R"("ad_source":"big_source")", R"("ad_platform":"a_d_m_o_b")"}) {
        EXPECT_THAT(dataDir.Read("analytics.jsonl"), HasSubstr(part));
    }
}

TEST(RevenueParameters, TakeAnUnderscoreBeforeEveryCapitalThatFollowsALetterDigitOrUnderscore) {
    // In `IRON` the first letter has nothing before it, so three underscores are added. The A in
    // `Google_AdMob` gets one besides the one already there, the W after a space gets none, and
    // the dotless ı is sent as a plain i.
    const std::pair<const char*, const char*> cases[] = {
        {"IRON", "i_r_o_n"},
        {"BigSource", "big_source"},
        {"Google_AdMob", "google__ad_mob"},
        {"Unit2Top", "unit2_top"},
        {"_Lead", "__lead"},
        {"Two Words", "two words"},
        {"Kapı Ad", "kapi ad"},
        {"", ""},
    };
    for (const auto& [value, sent] : cases) EXPECT_EQ(Base::Ads::AdsManager::RegexString(value), sent) << value;
}

/// Loads nothing itself: the test raises its events.
struct PuppetService : MediatedAdService {
    void EnableDiagnostics() override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetConsent(bool) override {}
    void TrackNetworkState(bool) override {}
    void Listen(Events) override {}
    void Initialise(const std::string&, const std::vector<MediatedUnit>&) override {}
    // Holds a single set of listeners; a later call replaces it.
    void Listen(MediatedUnit, FullScreenEvents listeners) override { events = std::move(listeners); }
    void Load(MediatedUnit) override {}
    // Always ready, so an ad can be shown although Load does nothing.
    bool IsReady(MediatedUnit) const override { return true; }
    void Show(MediatedUnit, const std::string&) override {}
    void Listen(BannerEvents) override {}
    void LoadBanner(InlineAdSize, AdAnchor) override {}
    void SetBannerVisible(bool) override {}
    void DestroyBanner() override {}

    FullScreenEvents events;
};

TEST_F(AdAdapters, EventsFromAServicesOwnThreadWaitForTheGameThreadAndKeepTheirOrder) {
    Install();
    auto owned = std::make_unique<PuppetService>();
    // Taken before ownership moves to the installed service, since `owned` is null afterwards.
    PuppetService& service = *owned;
    MediatedAdService::Install(std::move(owned));
    Config().SetAdShowFromLevel(0);
    Ask(AdType::Inter);
    Advance(kMoment);

    // Joined at once, so both events have certainly been raised before the checks. That the answer
    // is still unchanged and time still held shows that they wait in a queue until Frames runs on
    // the game thread.
    std::thread([&] {
        service.events.succeeded({});
        service.events.closed({});
    }).join();
    EXPECT_EQ(answers, "Show Inter");
    EXPECT_TRUE(Time::IsHeld());
    Frames();
    EXPECT_EQ(answers, "Show Inter, ShowSuccess Inter");
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(AdAdapters, TheInGameAdsShellRemovesItsPlaceholdersAndWithAutoInitWaitsForTheGameState) {
    Install();
    const Ref<AdvertyGO> placeholder = SceneObject::Create("Billboard").Add<AdvertyGO>();
    SceneObject::Create("InGameAds").Add<AdvertyHelper>().autoInit = true;
    AdsManager::instance()->Start(AdsManager::DOInit(false));
    // Long enough for the placeholder to go, while IsInit stays false: the start waits for the
    // game to reach Main and not just for time to pass.
    Advance(5);
    EXPECT_FALSE(placeholder);
    EXPECT_FALSE(AdsManager::State().IsInit);

    GameStateManager::Main();
    Advance(kMoment);
    EXPECT_TRUE(AdsManager::State().IsInit);
}

TEST(AdsSettingsFile, KeepsDefaultsForWhatItLeavesOutAndRefusesWhatItCannotRead) {
    const AdsSettings settings = ParseAdsSettings(R"({"adsNetWork": ["MAX"], "ADMOB_iOS": {"interUnitId": "a"}})");
    EXPECT_THAT(settings.adsNetWork, ElementsAre(AdMediation::MAX));
    EXPECT_EQ(settings.ADMOB_iOS.interUnitId, "a");
    // Not in the JSON, so the default of 3 remains.
    EXPECT_EQ(settings.autoReLoadMax, 3);
    // An unknown network name, a text where a number belongs, and a list in place of the outer
    // object are each refused by throwing.
    for (const char* bad : {R"({"useBanner": "NOBODY"})", R"({"autoReLoadMax": "many"})", "[]"}) {
        EXPECT_ANY_THROW(ParseAdsSettings(bad)) << bad;
    }
}

}  // namespace
