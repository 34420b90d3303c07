/*
 * Plays the whole campaign through the screens alone and keeps a second set of books on coins,
 * stars and best times. Rides end in CollectPayout, which books what the payout screen shows;
 * purchases and claimed offers change the same coins, and AwaitHome compares them with the total
 * on the home screen. Amounts must therefore be read before the tap that leaves their screen. The
 * levels have to be won once each and in campaign order, because the best times are later matched
 * to levels by index.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/levels/Campaign.h"
#include "platform/core/Text.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiText.h"
#include "support/PlayerTest.h"

namespace {

constexpr double kHour = 3600;

/// The text that is drawn `offset` places after this one.
std::string TextBeside(const std::string& caption, int offset) {
    // The first text that ends with the caption counts, so a caption may have something in front
    // of it. An offset of -1 gives the text drawn just before; an offset that leaves the list
    // makes at() throw.
    const std::vector<std::string> texts = UiQuery::VisibleTexts();
    const auto found = std::ranges::find_if(texts, [&](const std::string& text) { return text.ends_with(caption); });
    if (found == texts.end()) throw DriveError("the screen does not show " + caption);
    return texts.at(found - texts.begin() + offset);
}

int NumberBeside(const std::string& caption, int offset) {
    return ParseNumber<int>(TextBeside(caption, offset)).value();
}

std::vector<std::string> TextsOn(std::string_view button) {
    std::vector<std::string> texts;
    for (const Ref<UiText>& label : UiQuery::FindControl(button)->GetAllInChildren<UiText>())
        texts.push_back(label->Text());
    return texts;
}

/// A player who knows only what the screens show, and keeps their own books from that.
class WholeLife : public PlayerTest {
protected:
    // Matches a whole text, not a part of one: coins of 120 are not found in "1200".
    void ExpectShown(const std::string& text) { EXPECT_THAT(UiQuery::VisibleTexts(), testing::Contains(text)); }

    void AwaitHome() {
        game.Run("until scene Home\nuntil button LetsRace");
        Settle();
        ExpectShown(std::to_string(coins));
    }

    void GoToMainPanel() {
        // The screen settles before each look for the garage button, so that Back is not tapped
        // while the panel is still changing.
        for (Settle(); !game.HasButton("Garage"); Settle()) game.Tap("Back");
    }

    void OpenLevelsOf(const CampaignLevel& level) {
        GoToMainPanel();
        Tap({"LetsRace", std::string(ToString(level.theme))});
        game.Run(fmt::format("until button {}", level.scene));
        Settle();
    }

    void Start(const CampaignLevel& level) {
        // After a ride the list of levels may already be open, and the way through the main panel
        // is then skipped.
        if (!game.HasButton(std::string(level.scene))) OpenLevelsOf(level);
        game.Run(fmt::format("tap {0}\nuntil scene {0}\nuntil status Playing", level.scene));
    }

    // The books live in the test and not in the game, so the check in AwaitHome also shows that
    // the coins outlived the restart.
    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        game.Launch();
        AwaitHome();
    }

    /// From the stars to the payout, which is booked and returned.
    int CollectPayout() {
        game.Run("until button Continue");
        // The time is read on the stars screen, before Continue leads on to the payout.
        bestTimes.push_back(TextBeside("YOUR TIME", -1));
        game.Run("tap Continue\nuntil text TRIPLE YOUR COINS\nwait 0.5");
        const int bonus = NumberBeside("Star bonus", 1), total = NumberBeside("TOTAL", 1);
        // The star bonus tells the stars: 100 stands for three, 50 for two and anything else for
        // one.
        stars += bonus == 100 ? 3 : bonus == 50 ? 2 : 1;
        EXPECT_EQ(total, NumberBeside("Level passed", 1) + NumberBeside("Cash collected", 1) +
                             NumberBeside("Flip bonus", 1) + bonus);
        coins += total;
        return total;
    }

    // The single payout is already in the books, so only the difference is added: with a payout of
    // 100 and 300 on display, coins rise by 200 more. Call it after CollectPayout and before the
    // tap that takes the tripled sum.
    void BookTripled(int payout) { coins += NumberBeside("TRIPLE YOUR COINS", -1) - payout; }

    /// Buys what the garage or the rider screen is offering, if the books say that there are coins enough.
    bool BuyIfAffordable() {
        game.Run("until button BuyWithCoins");
        Settle();
        const int price = ParseNumber<int>(TextsOn("BuyWithCoins").at(0)).value();
        // The button is tapped even when the coins fall short. In that case it must still be there
        // afterwards and the coins must be unchanged; a price equal to the coins is affordable.
        game.Tap("BuyWithCoins");
        Settle();
        const bool canAfford = price <= coins;
        EXPECT_NE(game.HasButton("BuyWithCoins"), canAfford);
        if (canAfford) coins -= price;
        ExpectShown(std::to_string(coins));
        return canAfford;
    }

    void LookAtTheNextBike() {
        GoToMainPanel();
        game.Tap("Garage");
        Settle();
        if (!game.HasButton("Next")) return;
        game.Tap("Next");
        // One best time is stored per win, so their count is the number of levels won when the
        // bike was bought.
        if (BuyIfAffordable()) winsAtEachNewBike.push_back(static_cast<int>(bestTimes.size()));
    }

    void BuyARiderAndAnOutfit() {
        GoToMainPanel();
        Tap({"Riders", "Next"});
        EXPECT_TRUE(BuyIfAffordable());
        game.Tap("Rider_02_02");
        EXPECT_TRUE(BuyIfAffordable());
    }

    void RideTheTutorial() {
        game.Run("launch\nuntil scene Level_GasStation_01\nride");
        // The inner call runs first and books the single payout; the tripled amount is then read
        // while it is still on the screen.
        BookTripled(CollectPayout());
        game.Tap("FreeX3");
        AwaitHome();
    }

    /// The second level leads straight into the third, on a bike that the player then declines.
    void WinAndTakeTheTestRide() {
        Start(Campaign()[1]);
        game.Ride();
        CollectPayout();
        // Two levels are won here without a stop at home in between, hence the two calls of
        // CollectPayout and the single AwaitHome.
        game.Run(
            "tap Next\ntap TryBike\nuntil scene Level_GasStation_03\nride\nuntil button KeepForAd\ntap CloseOffer");
        CollectPayout();
        game.Tap("Next");
        AwaitHome();
    }

    /// The first donate offer gets a video watched, and the later ones run out.
    void AnswerAnyOffer() {
        game.Until("an offer or the stars",
                   [this] { return game.HasButton("DonateAd") || game.HasButton("Continue"); });
        // The counter goes up only when an offer is really shown, since the first condition cuts
        // the second off. The first offer makes it 1 and is taken; later ones are left alone, and
        // CollectPayout then waits for Continue.
        if (!game.HasButton("DonateAd") || ++donateOffers > 1) return;
        WatchAd("DonateAd");
        game.Run("until button Claim");
        Settle();
        coins += NumberBeside("CLAIM", -1);
        game.Tap("Claim");
    }

    void RideOnAndGoHome(bool triples = false) {
        game.Ride();
        AnswerAnyOffer();
        const int payout = CollectPayout();
        // Must come before the video, as the tripled sum stands on the screen that WatchAd leaves.
        if (triples) BookTripled(payout);
        triples ? WatchAd("WatchX3") : game.Tap("Next");
        AwaitHome();
    }

    void CrashUntilAReviveCostsAnAd() {
        game.Ride(0.5f);
        for (int crash = 0; crash < 3; ++crash) Crash();
        WatchAd("Revive");
        game.Run("until status Playing");
    }

    /// Each new try at the first stretch costs one.
    void CrashAllEnergyAwayAndWait(const CampaignLevel& level) {
        Start(level);
        // Thirty tries are more than the full store of 20 can pay for, so the loop ends even if
        // the message never comes, and the script below then fails.
        for (int tries = 0; tries < 30; ++tries) {
            Crash();
            game.Run("tap TryAgain\nwait 1");
            if (game.HasText("No more energy")) break;
        }
        game.Run("expect text No more energy\ntap Home");
        AwaitHome();
        OpenLevelsOf(level);
        game.Run(fmt::format("tap {}\nuntil text NO ENERGY", level.scene));
        ExpectShown("0/20");
        // The test starts this same level next, which would be refused with no energy left.
        game.Until(
            "a unit of energy", [this] { return game.HasText("1/20"); }, 5 * 60);
    }

    void ExpectEveryRecordOnItsCard() {
        ExpectShown(fmt::format("{}/75", stars));
        for (std::size_t i = 0; i < Campaign().size(); ++i) {
            // The list is opened at a theme's first level and serves the rest of that theme, which
            // relies on the campaign keeping the levels of a theme together.
            if (PlaceInTheme(Campaign()[i]) == 0) OpenLevelsOf(Campaign()[i]);
            EXPECT_THAT(TextsOn(Campaign()[i].scene), testing::Contains(bestTimes.at(i))) << Campaign()[i].scene;
        }
    }

    void ExpectANewBikeAboutEveryFiveWins() const {
        SCOPED_TRACE(testing::PrintToString(winsAtEachNewBike));
        ASSERT_GE(winsAtEachNewBike.size(), 4u);
        // Only the first and last purchase matter to the mean: wins of 3, 8, 13 and 18 give 15 / 3
        // = 5. The size check above also keeps the divisor from being zero.
        const double winsBetween = winsAtEachNewBike.back() - winsAtEachNewBike.front();
        EXPECT_NEAR(winsBetween / (winsAtEachNewBike.size() - 1), 5, 1);
    }

    int coins = 0, stars = 0;
    Names bestTimes;  ///< of the levels won so far
    std::vector<int> winsAtEachNewBike;
    int donateOffers = 0;
};

TEST_F(WholeLife, FromTheAgeGateToTheLastLevelTheBooksBalance) {
    RideTheTutorial();
    ComeBackAfter(kHour);
    LookAtTheNextBike();
    WinAndTakeTheTestRide();
    LookAtTheNextBike();

    // The first three levels were won in the tutorial and the test ride.
    for (const CampaignLevel& level : Campaign().subspan(3)) {
        const std::string_view scene = level.scene;
        SCOPED_TRACE(scene);
        if (scene == "Level_Port_01") CrashAllEnergyAwayAndWait(level);
        if (scene == "Level_Port_02" || scene == "Level_Desert_01") ComeBackAfter(8 * kHour);
        Start(level);
        if (scene == "Level_GasStation_04") CrashUntilAReviveCostsAnAd();
        RideOnAndGoHome(/*triples=*/scene == "Level_Snow_02");
        if (scene == "Level_Snow_02") BuyARiderAndAnOutfit();  // with what the x3 has brought
        LookAtTheNextBike();
    }

    // With a restart first, the cards have to show records that were saved.
    ComeBackAfter(kHour);
    ExpectEveryRecordOnItsCard();
    // At least two offers were left to run out after the one that was answered.
    EXPECT_GE(donateOffers, 3);
    ExpectANewBikeAboutEveryFiveWins();
}

}  // namespace
