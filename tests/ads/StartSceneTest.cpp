/*
 * Plays the start of the game from the outside: the age gate, the start interstitial and the
 * change to the Loading scene. The tests steer by button names and scripts, then read the journal,
 * the log and the AdsSplash state. Services, remote values and the privacy address are put in
 * place before the gate opens, because the start scene takes them up as it runs. A restart begins
 * another start on the same saved data.
 */
#include <gmock/gmock.h>

#include "ads/AdsSplash.h"
#include "foundation/DataManager.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/UiText.h"
#include "support/GameTest.h"
#include "support/Journal.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class StartScene : public GameTest {
protected:
    void OpenAgeGate() {
        game.Run("until button YearEarlier");
        game.Wait(1);
    }

    /// Leaves the start scene alone until it ends. Returns whether that button was offered meanwhile.
    bool OffersBeforeTheGame(const std::string& button) {
        bool wasOffered = false;
        game.Frame();
        game.Until("the game", [&] {
            // Gathers sightings over the whole wait, so a button that has gone again by the time
            // Loading is active still counts.
            wasOffered |= game.HasButton(button);
            return Scenes::ActiveName() == "Loading";
        });
        return wasOffered;
    }

    std::string Journal() const { return dataDir.Read("analytics.jsonl"); }
};

TEST_F(StartScene, TheFirstStartAsksTheYearAndShowsAnAdAndTheSecondDoesNeither) {
    OpenAgeGate();
    // Five seconds after the year is picked the confirm button is still held back, and the scene
    // stays at Start until the ad is closed.
    game.Run(R"(
        expect text Sample ad
        expect text - - - -
        expect no button PrivacyPolicy
        tap YearEarlier
        expect text 2009
        wait 5
        expect no button YearConfirm
        tap YearConfirm
        until button CloseAd
        wait 2
        expect scene Start
        tap CloseAd
        until scene Level_GasStation_01
        until status Playing
        expect text Sample ad)");
    EXPECT_THAT(Journal(), HasSubstr(R"("age":17)"));
    EXPECT_TRUE(AdsSplash::consentIsOn());

    game.Restart();
    EXPECT_FALSE(OffersBeforeTheGame("CloseAd"));
    EXPECT_LT(Time::RealNow(), 10) << "no age gate either";
}

/// A year picked that many seconds after the age gate appears.
class PickedYear : public StartScene, public testing::WithParamInterface<double> {};

TEST_P(PickedYear, StillLetsTheGateOpenWholeAndShowsTheStartInterstitial) {
    // OpenAgeGate would add its own second, and the case 0.0 needs the gate's first frame.
    game.Run("until button YearEarlier");
    game.Wait(GetParam());
    game.Run("tap YearEarlier\nwait 1\nexpect text Sample ad\ntap YearConfirm");
    game.Until("the start interstitial or the game",
               [&] { return game.HasButton("CloseAd") || Scenes::ActiveName() == "Loading"; });
    ASSERT_TRUE(game.HasButton("CloseAd")) << "no start interstitial";
    EXPECT_EQ(Scenes::ActiveName(), "Start");
    game.Run("tap CloseAd\nuntil scene Loading");
    EXPECT_FALSE(AdsSplash::isShowInterstitial());

    const std::vector<std::string> events = JournalNames(dataDir, "event");
    // A name that is absent gets the list's size as its position, so a missing event on the left
    // of the comparisons fails them.
    const auto at = [&](const std::string& name) { return std::ranges::find(events, name) - events.begin(); };
    EXPECT_EQ(std::ranges::count(events, "year_confirm_show"), 1);
    EXPECT_LT(at("ad_interopen_loadrequest"), at("year_confirm_click"));
    EXPECT_LT(at("year_confirm_show"), at("year_confirm_click"));
}

// 0: on the gate's first frame, before its rectangle is up.
INSTANTIATE_TEST_SUITE_P(StartScene, PickedYear, testing::Values(0.0, 1.0));

TEST_F(StartScene, TheAgeGateComesBackUntilAYearIsConfirmed) {
    const struct {
        const char* button;
        int taps;
        const char* year;
        bool offersConfirm;
    } cases[] = {
        {"YearLater", 0, "- - - -", false}, {"YearLater", 10, "2017", true},  // stops at 9
        {"YearEarlier", 33, "1977", true},                                    // 49
        {"YearEarlier", 34, "1976", false},                                   // 50
        {"YearEarlier", 50, "1967", false},                                   // stops at 59
    };
    // Earlier taps count down from 2010: 33 give 1977, where confirming is still offered, 34 give
    // 1976, where it is not, and 50 stop at 1967. No row confirms, so each restart meets the gate
    // again.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.year);
        dataDir.Write("analytics.jsonl", "");
        OpenAgeGate();
        for (int i = 0; i < row.taps; ++i) game.Tap(row.button);
        EXPECT_EQ(Scenes::Find<AdsSplash>()->yearSelectContent->Text(), row.year);
        // This plays the scene to its end, so the year has to be read before it.
        EXPECT_EQ(OffersBeforeTheGame("YearConfirm"), row.offersConfirm);
        EXPECT_EQ(Journal().find("year_confirm_auto_close") != std::string::npos, row.taps == 0);
        game.Restart();
    }
}

TEST_F(StartScene, WithAPrivacyAddressTheGateOffersThePolicyAndTheConsentToggle) {
    const std::string address = "https://example.com/privacy";
    // Has to be set before the gate opens; the first test shows that without an address there is
    // no policy button.
    Base::Ads::AdsSettings::Instance()->urlPrivacyPolicyANDROID = address;
    OpenAgeGate();
    game.Run("tap PrivacyPolicy\nwait 1\ntap Agree\nwait 1");
    EXPECT_EQ(log.Count(address), 1);
    EXPECT_THAT(Journal(), HasSubstr("year_confirm_click_none"));
    EXPECT_TRUE(AdsSplash::consentIsOn());
    game.Run("tap Agree\nwait 1");
    EXPECT_FALSE(AdsSplash::consentIsOn());
}

TEST_F(StartScene, AnEmptyUnitGivesWayToTheNextButASilentOneEndsTheSearch) {
    dataDir.Write("services.json", R"({"ads": {"direct": {
        "rectangle": {"sample-start-rectangle-high": {"behaviour": "Empty"}},
        "interstitial": {"sample-start-interstitial-high": {"behaviour": "Silent"}}}}})");
    OpenAgeGate();
    // The empty high unit passes the turn to medium, which fills, so all is never asked. A silent
    // unit times out instead, and its medium is not tried.
    EXPECT_EQ(log.Count("Load: sample-start-rectangle-medium"), 1);
    EXPECT_EQ(log.Count("sample-start-rectangle-all"), 0);
    EXPECT_FALSE(OffersBeforeTheGame("CloseAd"));
    EXPECT_EQ(log.Count("InterOpen LoadTimeOut"), 1);
    EXPECT_EQ(log.Count("sample-start-interstitial-medium"), 0);
}

TEST_F(StartScene, ALongRemoteWaitForAnAdIsCutOnlyForTheStartScene) {
    dataDir.Write("services.json", R"({"remoteConfig": {"values": {"timeToWaitOpenAd": 40}}})");
    game.Run("until button YearEarlier");
    // The remote 40 is cut to 30 and then doubled to 60; without the cut it would be 80.
    EXPECT_EQ(Scenes::Find<AdsSplash>()->timeOutLoadAd, 2 * 30) << "doubled for a player who never watched an ad";
    EXPECT_EQ(DataManager::GameConfig()->timeToWaitOpenAd(), 40) << "the app-open ad's wait is left as it came";
}

TEST_F(StartScene, APlayerWhoRemovedAdsMeetsNoneOfThem) {
    game.Wait(0.2);
    DataManager::UserData()->SetIsRemovedAds(true);
    EXPECT_FALSE(OffersBeforeTheGame("YearEarlier"));
    // Looks past the change of scene, so an ad arriving late would still be found.
    game.Wait(2);
    EXPECT_THAT(Journal(), Not(HasSubstr("ad_impression")));
}

TEST_F(StartScene, AStartAdThatFailsToShowIsNotCountedAndHoldsNothingUp) {
    Prefs::SetInt("isShowBanner", 1);
    dataDir.Write("services.json", R"({"ads": {"behaviour": "FailsToShow"}})");
    EXPECT_FALSE(OffersBeforeTheGame("CloseAd"));
    EXPECT_THAT(Journal(), HasSubstr("ad_error_appopen_showfailed"));
    // Stays true because no ad was shown; after a watched one PickedYear finds it false.
    EXPECT_TRUE(AdsSplash::isShowInterstitial());
}

TEST_F(StartScene, AGameSceneThatIsMissingIsReported) {
    game.Frame();
    // The frame before this lets AdsSplash exist; the name must change before the scene is loaded.
    Scenes::Find<AdsSplash>()->loadSceneName = "Nowhere";
    game.Run("until text GAME SCENE - Couldn't be loaded!\nexpect scene Start");
}

}  // namespace
