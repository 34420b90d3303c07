/*
 * Plays the two offers that come between a won race and its finish screen: a sale of the bike just
 * tried, and a donation panel. The fixtures ride up to the offer with known balances, a script
 * from a table ends it in one particular way, and ExpectOneFinishScreen() then lets the finish
 * screen run out and returns its payout. The tests add that payout to what the ending itself
 * should leave. Others break off in the middle, to see that a borrowed bike goes back and that
 * earned rewards survive.
 */
#include "economy/DonateAds.h"
#include "economy/IAPManager.h"
#include "economy/Inventory.h"
#include "economy/Progress.h"
#include "economy/TryNewBike.h"
#include "foundation/DataManager.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "support/MenuTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class OfferTest : public MenuTest {
protected:
    int CountEvents(const std::string& name) const { return CountInJournal(dataDir, name, "event"); }

    /// Lets the finish screen run out. Returns what it has paid.
    int ExpectOneFinishScreen() {
        game.Run("until text LEVEL COMPLETE!\nexpect status Finish\nuntil button WatchX3\nwait 1");
        // x3Money is what the X3 button would add, twice the payout, so half of it is the amount
        // already paid.
        const int payout = GameManager::Instance().x3Money / 2;
        // The 8 extra seconds give a second finish screen time to turn up, which the count of wins
        // would then show.
        game.Run("until scene Home\nwait 8");
        EXPECT_EQ(CountEvents("Level_all_win"), racesWon);
        EXPECT_TRUE(IAPManager::instance()->iapButtonExtents.empty());
        return payout;
    }

    // Wins the journal should hold once the finish screen has run out. ReachTheSale() raises it to
    // 2, as it rides two races.
    int racesWon = 1;
};

class TryBike : public OfferTest {
protected:
    void StartTheTryRace() {
        // Takes back what the MenuTest constructor set, since a player who has had this offer
        // would not get it again.
        GameDatas::SetHasShowTryNewBike("false");
        game.Run("level Level_GasStation_02\nride\ntap Continue\ntap Next\ntap TryBike");
        game.Run("until scene Level_GasStation_03\nuntil status Playing\nexpect energy 19");
        EXPECT_EQ(LevelManager::Instance().currentBikeController->Object().name, "Bike_04");
    }

    void ReachTheSale(int coins) {
        StartTheTryRace();
        // Set after the first win has been paid, so the balance at the sale is exactly this
        // number.
        GameDatas::SetCoin(coins);
        game.Run("ride\nuntil button KeepForAd");
        racesWon = 2;
    }

    void ExpectBikeNowAndAfterARestart(const std::string& bike) {
        // The second pass looks again after game.Home(), which catches a bike that was right in
        // memory but not in what was saved.
        for (const bool hasRestarted : {false, true}) {
            SCOPED_TRACE(hasRestarted);
            if (hasRestarted) game.Home();
            EXPECT_EQ(GameDatas::CurrentBike(), bike);
            EXPECT_EQ(Inventory::Owns(Inventory::Kind::Bike, "Bike_04"), bike == "Bike_04");
            EXPECT_EQ(GameDatas::LastUsedBikeBeforeTry(), "");
            EXPECT_FALSE(GameManager::Instance().isTryingNewBike);
        }
    }
};

// One way to end the sale. coins is the balance on arrival and coinsLeft what remains before the
// finish payout; bike is the one the player rides afterwards.
struct SaleEnding {
    const char* name;
    int coins;
    const char* discount;
    const char* script;
    const char* bike;
    int coinsLeft;
};

void PrintTo(const SaleEnding& ending, std::ostream* out) {
    *out << ending.name;
}

// Keeping the bike takes the balance down to 100: 2600 coins pay 2500 and 9000 pay 8900, while 40
// is below that and stays whole. The discount shrinks as the balance grows, from 100% at 40 coins
// to 29% at 2600 and 0% at 3600. The waits of 20 seconds outlast the offer's own countdown, so it
// must not run out under an ad or a purchase, nor after a cancelled one.
const SaleEnding kSaleEndings[] = {
    {"KeptByAd", 2600, "29%", "tap KeepForAd\nuntil text Reward earned\nwait 20\ntap CloseAd", "Bike_04", 100},
    {"KeptByPurchase", 9000, "0%", "tap bike_04_sale\nwait 20\ntap ConfirmPurchase", "Bike_04", 100},
    {"KeptByAPauper", 40, "100%", "tap bike_04_sale\ntap ConfirmPurchase", "Bike_04", 40},
    {"Declined", 3600, "0%", "tap CloseOffer", "Bike_01", 3600},
    {"TimedOut", 2600, "29%", "wait 8\nexpect button KeepForAd", "Bike_01", 2600},
    {"AdSkipped", 2600, "29%", "tap KeepForAd\ntap CloseAd", "Bike_01", 2600},
    {"PurchaseCancelled", 2600, "29%", "tap bike_04_sale\ntap CancelPurchase\nwait 20\ntap CloseOffer", "Bike_01",
     2600},
};

class BikeSale : public TryBike, public testing::WithParamInterface<SaleEnding> {};

TEST_P(BikeSale, EndsWithTheRightBikeAndOnePayout) {
    const SaleEnding& ending = GetParam();
    ReachTheSale(ending.coins);
    // Read before the offer ends, because time spent deciding must not be added to the race.
    const float raceTime = LevelManager::Instance().levelTime;
    game.Wait(0.5);
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::Contains(ending.discount));

    game.Run(ending.script);
    const int payout = ExpectOneFinishScreen();
    EXPECT_EQ(GameDatas::Coin(), ending.coinsLeft + payout);
    // Index 2 is level 3. Best times keep whole hundredths of a second, hence the tolerance of 10
    // ms, and a missing time counts as 0 and fails.
    EXPECT_NEAR(Progress::BestTime(LEVELTHEME::GasStation, 2).value_or(0), raceTime * 1000, 10);
    EXPECT_EQ(GameDatas::HasShowTryNewBike(), "true");
    ExpectBikeNowAndAfterARestart(ending.bike);
}

// The test names come from PrintTo, so the names in the table must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Offers, BikeSale, testing::ValuesIn(kSaleEndings), testing::PrintToStringParamName());

TEST_F(TryBike, AnAdStartedInTheLastMomentStillKeepsTheBike) {
    ReachTheSale(2600);
    const Ref<TryNewBike> offer = UiQuery::FindControl("KeepForAd")->GetInParent<TryNewBike>();
    // The countdown is read from the panel itself, so the tap lands just before it closes without
    // relying on a fixed wait.
    game.Until("the last moment", [&] { return offer->timeAutoClose < 0.1f; });
    WatchAd("KeepForAd");
    ExpectOneFinishScreen();
    ExpectBikeNowAndAfterARestart("Bike_04");
}

TEST_F(TryBike, LeavingEarlyGivesTheOwnBikeBackForGood) {
    // The ways out are the pause menu, a break in mid-race, a crash, and a break while the sale is
    // open.
    for (const char* exit : {"tap Pause\ntap Home\nuntil scene Home", "ride 0.2\nhome",
                             "wait 1\nhold gas\nhold left\nuntil status Lose\ntap Home\nuntil scene Home",
                             "ride\nuntil button KeepForAd\nhome"}) {
        SCOPED_TRACE(exit);
        StartTheTryRace();
        game.Run(exit);
        ExpectBikeNowAndAfterARestart("Bike_01");
        // StartTheTryRace() expects 19 energy after paying for its race, so the next round needs a
        // full 20.
        GameDatas::SetEnergy(20);
    }
}

// One way to end the donation panel. coins excludes the finish payout, isAutoClosed says whether
// the autoclose event is expected, and ads sets how the ad service behaves.
struct Donation {
    const char* name;
    std::string script;
    int coins = 0;
    bool isAutoClosed = true;
    const char* ads = "Fills";
};

void PrintTo(const Donation& donation, std::ostream* out) {
    *out << donation.name;
}

// These strings must stay above kDonations, which is built from them: globals in one source file
// are initialised from top to bottom.
const std::string kWatchAd = "tap DonateAd\nuntil text Reward earned\ntap CloseAd\n";
const std::string kBuyCombo = "tap supporter_combo\nwait 20\ntap ConfirmPurchase\n";

// Claiming and closing pay the same once the ad or purchase is through, so closing the panel
// forfeits nothing. TimedOut shows the panel still open after 8.5 seconds, and AdInTheLastMoment
// starts its ad at 8.9.
const Donation kDonations[] = {
    {"AdClaimed", kWatchAd + "wait 20\ntap Claim", 500, false},
    {"AdClosed", kWatchAd + "until button Claim\ntap CloseOffer", 500},
    {"AdInTheLastMoment", "wait 8.9\n" + kWatchAd + "tap Claim", 500, false},
    {"ComboClaimed", kBuyCombo + "tap Claim", 5000, false},
    {"ComboClosed", kBuyCombo + "until button Claim\ntap CloseOffer", 5000},
    {"ComboCancelled", "tap supporter_combo\ntap CancelPurchase\nwait 4.5\nexpect button DonateAd"},
    {"AdSkipped", "tap DonateAd\ntap CloseAd"},
    {.name = "AdFailsAsTimeRunsOut", .script = "wait 3.8\ntap DonateAd\ntap DonateAd", .ads = "FailsToShow"},
    {.name = "AdMissing", .script = "tap DonateAd\nwait 6.5\nexpect no button DonateAd", .ads = "Empty"},
    {"Closed", "tap CloseOffer"},
    {"TimedOut", "wait 8.5\nexpect button DonateAd"},
};

class Donate : public OfferTest {
protected:
    void ReachTheOffer() {
        game.Level("Level_GasStation_02");
        // One short of the threshold, so the win that follows is the one that brings up the panel.
        GameManager::Instance().timePassFinish = GameDatas::LevelPassShowDonate2() - 1;
        GameDatas::SetCoin(0);
        GameDatas::SetDiamond(0);
        GameDatas::SetEnergy(3);
        game.Run("ride\nuntil button DonateAd");
    }

    // Measures against the balances set in ReachTheOffer(). The combo adds 5 diamonds, brings
    // energy from 3 to 20 and removes the ads.
    static void ExpectBalances(int coins, bool hasCombo) {
        EXPECT_EQ(GameDatas::Coin(), coins);
        EXPECT_EQ(GameDatas::Diamond(), hasCombo ? 5 : 0);
        EXPECT_EQ(GameDatas::Energy(), hasCombo ? 20 : 3);
        EXPECT_EQ(DataManager::UserData()->isRemovedAds(), hasCombo);
    }
};

class DonateEnding : public Donate, public testing::WithParamInterface<Donation> {};

TEST_P(DonateEnding, LeadsToOneFinishScreenAndOnePayout) {
    const Donation& ending = GetParam();
    dataDir.Write("services.json", fmt::format(R"({{"ads": {{"mediated": {{"behaviour": "{}"}}}}}})", ending.ads));
    ReachTheOffer();
    game.Run(ending.script);
    const int payout = ExpectOneFinishScreen();
    // Only the combo rows pay 5000, so the amount also tells whether its other rewards are due.
    ExpectBalances(ending.coins + payout, ending.coins == 5000);
    EXPECT_EQ(CountEvents("donate_2_autoclose"), ending.isAutoClosed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, DonateEnding, testing::ValuesIn(kDonations), testing::PrintToStringParamName());

TEST_F(Donate, HammeringTheClaimPanelPaysOnce) {
    ReachTheOffer();
    game.Run(kBuyCombo);
    Hammer({"Claim", "CloseOffer", "supporter_combo"}, 0.5);
    // The argument is evaluated first, so the finish screen has run out before any balance is
    // read.
    ExpectBalances(5000 + ExpectOneFinishScreen(), /*hasCombo=*/true);
}

TEST_F(Donate, RemovingAdsEndsTheOfferWithoutAPrize) {
    ReachTheOffer();
    Settle();
    Scenes::Find<DonateAds>()->IAPRemove();
    ExpectBalances(ExpectOneFinishScreen(), /*hasCombo=*/false);
    EXPECT_EQ(CountEvents("donate_2_autoclose"), 0);
}

TEST_F(Donate, QuittingLosesNothingThatWasEarned) {
    const struct {
        std::string script;
        // The combo has to come last: ReachTheOffer() resets the currencies but not the removed
        // ads, which would fail a later row that expects them.
        int coins;
    } cases[] = {{kWatchAd + "until button Claim", 500}, {kWatchAd + "tap Claim", 500}, {kBuyCombo, 5000}};
    for (const auto& [script, coins] : cases) {
        SCOPED_TRACE(script);
        ReachTheOffer();
        game.Run(script);
        game.Home();
        ExpectBalances(coins, coins == 5000);
    }
}

TEST_F(Donate, AComboThatWasBoughtOutlivesAKillAndIsPaidOnce) {
    ReachTheOffer();
    game.Run(kBuyCombo + "\nuntil button Claim");
    Prefs::Flush();  // the second that this takes by itself is real time
    game.Kill();
    // The first start has to deliver the unclaimed combo, and the second shows that it is not
    // delivered again.
    for (int start = 0; start < 2; ++start) {
        game.Home();
        ExpectBalances(5000, true);
    }
}

}  // namespace
