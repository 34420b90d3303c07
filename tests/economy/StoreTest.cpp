/*
 * Drives the store from the player's side: buying with money, diamonds or ads, failing to buy, and
 * restoring after the save file is gone. services.json sets how the platform, the store and the
 * network behave, receipts.json holds what was bought, and the save file holds what the player
 * owns. Open() writes the first of these and restarts into the store, and the tests then compare
 * balances, removed ads, the journal and the files. Several tests run their steps on one
 * continuing game, so their order counts.
 */
#include <filesystem>

#include "economy/CurrencyManager.h"
#include "economy/IAPButtonExtent.h"
#include "economy/IAPManager.h"
#include "economy/IAPStoreCurrency.h"
#include "economy/Inventory.h"
#include "foundation/DataManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "support/MenuTest.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr const char* kSaveFile = "com.zorvgame.stunts.gd";

class Store : public MenuTest {
protected:
    using Balances = std::array<int, 3>;

    // Balances are in this order throughout: coins, diamonds, energy.
    static Balances CoinsDiamondsEnergy() { return {GameDatas::Coin(), GameDatas::Diamond(), GameDatas::Energy()}; }
    static bool AreAdsRemoved() { return DataManager::UserData()->isRemovedAds(); }

    void Open(const std::string& services = "{}") {
        // Written before the restart, so the game comes up with these settings.
        dataDir.Write("services.json", services);
        game.Run("restart\nhome\ntap Store\nuntil button remove_ads");
    }
    void ForgetSaveFile() {
        // Restarting first means that a save made on the way out is deleted as well. The receipts
        // stay, as they are what a restore works from.
        game.Restart();
        std::filesystem::remove(dataDir.Path() + "/" + kSaveFile);
    }
};

TEST_F(Store, SellsEachKindOfProduct) {
    Open();
    // An empty tank leaves room for the energy bought below.
    GameDatas::SetEnergy(0);
    // Each row builds on the balances of the one before. Energy stops at 20: with 18 in the tank,
    // the 8 from EnergyForDiamonds add only 2, yet the full 5 diamonds are taken. The last row
    // goes home right after paying, and the coins must still arrive.
    const struct {
        const char* script;
        Balances after;
    } steps[] = {
        {"tap coin_pack_2\nexpect text Test purchase: nothing is charged\ntap CancelPurchase", {0, 0, 0}},
        {"tap CoinsForDiamonds\nuntil text Not enough diamonds", {0, 0, 0}},
        {"tap coin_pack_1\ntap ConfirmPurchase\nuntil text Thanks for your purchase!", {5000, 0, 0}},
        {"tap coin_pack_1\ntap ConfirmPurchase", {10000, 0, 0}},
        {"tap DiamondsTab\ntap diamond_pack_1\ntap ConfirmPurchase", {10000, 20, 0}},
        {"tap EnergyForDiamonds", {10000, 15, 8}},
        {"tap CoinsForDiamonds", {12500, 5, 8}},
        {"tap CoinsForAd\ntap CloseAd", {12500, 5, 8}},
        {"tap CoinsForAd\nuntil text Reward earned\ntap CloseAd", {13000, 5, 8}},
        {"tap energy_pack_1\ntap ConfirmPurchase", {13000, 5, 18}},
        {"tap EnergyForDiamonds", {13000, 0, 20}},
        {"tap coin_pack_1\ntap ConfirmPurchase\nhome", {18000, 0, 20}},
    };
    for (const auto& [script, after] : steps) {
        SCOPED_TRACE(script);
        game.Run(script);
        // The wait leaves time for a late or repeated reward to show in the balances.
        game.Run("wait 4\nexpect no text Something went wrong");
        EXPECT_EQ(CoinsDiamondsEnergy(), after);
    }
    for (const char* event : {"coin_pack_1_show", "coin_pack_1_success", "coin_pack_2_failed"}) {
        EXPECT_GT(CountInJournal(dataDir, event), 0) << event;
    }
    EXPECT_FALSE(AreAdsRemoved());
}

TEST_F(Store, EnergyAloneIsNotSoldToAFullTank) {
    Open();
    game.Run("tap EnergyTab\nwait 1");
    GameDatas::SetDiamond(50);
    GameDatas::SetEnergy(20);
    // Counts the cards marked as full, one for each of the four energy products.
    const auto tankFullMarks = [] { return std::ranges::count(UiQuery::VisibleTexts(), "TANK FULL"); };
    game.Wait(4);
    EXPECT_EQ(tankFullMarks(), 4);
    // Empties the journal, so the check after the loop covers the refused taps alone.
    TakeJournal(dataDir);
    const std::string savedBefore = dataDir.Read(kSaveFile);

    for (const char* button : {"EnergyForDiamonds", "EnergyForAd", "energy_pack_1", "energy_pack_2"}) {
        SCOPED_TRACE(button);
        // The card is the button's parent item, and its resting place is taken before the tap to
        // measure the shake against.
        const SceneObject& card = UiQuery::FindControl(button)->GetInParent<IAPUIItem>()->Object();
        const Vec3 rest = card.LocalPosition();
        game.Tap(button);
        game.Wait(0.2);
        EXPECT_GT(glm::distance(card.LocalPosition(), rest), 1) << "the card shakes";
        game.Run("expect no button ConfirmPurchase\nexpect no button CloseAd\nwait 4");
        EXPECT_EQ(CoinsDiamondsEnergy(), (Balances{0, 50, 20}));
    }
    EXPECT_THAT(TakeJournal(dataDir), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() + "/receipts.json"));
    EXPECT_EQ(dataDir.Read(kSaveFile), savedBefore);

    // A pack that brings more than energy is still worth buying.
    UiQuery::FindControl("energy_pack_1")->Get<IAPButtonExtent>()->rewards.push_back({CURRENCY::Money, 100});
    // The added 100 coins make this pack sellable with a full tank, and its card loses the mark,
    // which leaves three.
    game.Run("tap energy_pack_1\ntap ConfirmPurchase\nwait 4\nexpect coins 100");
    EXPECT_EQ(tankFullMarks(), 3);

    // The marks follow the tank while the store is open.
    CurrencyManager::Instance().SubtractEnergy(1);
    game.Frame();
    // One frame is enough: at 19 of 20 there is room again, so no card may keep its mark.
    EXPECT_EQ(tankFullMarks(), 0);
    game.Run("tap EnergyForDiamonds\nwait 4\nexpect energy 20\nexpect diamonds 45");
    EXPECT_EQ(tankFullMarks(), 3);
}

TEST_F(Store, APurchaseThatFailsGrantsNothingAndSaysSo) {
    // A directory that is not empty sits where the receipts file belongs, so a confirmed purchase
    // cannot be recorded and has to fail.
    std::filesystem::create_directories(dataDir.Path() + "/receipts.json/in the way");
    const struct {
        const char* services;
        // The script that answers the purchase dialog. It is empty where the store or the network
        // is down, because the purchase fails before asking.
        const char* answer;
    } cases[] = {{"{}", "tap ConfirmPurchase"},
                 {R"({"store": {"available": false}})", ""},
                 {R"({"device": {"reachability": "None"}})", ""}};
    for (const auto& [services, answer] : cases) {
        SCOPED_TRACE(services);
        Open(services);
        game.Tap("remove_ads");
        game.Run(answer);
        game.Run("until text Something went wrong\nexpect no text Purchased\ntap RestoreAny");
        EXPECT_FALSE(AreAdsRemoved());
    }
}

TEST_F(Store, RemovedAdsAreSavedAtOnceAndLeaveOnlyTheRewardedOnes) {
    // Returns whether a banner showed during the race and whether an interstitial came up on the
    // way home.
    const auto showsAds = [this] {
        game.Run("level Level_GasStation_02\nwait 30");
        const bool banner = game.HasText("Sample ad");
        game.Run("tap Pause\ntap Home\nwait 1");
        return std::pair(banner, game.HasText("Closes in"));
    };
    const std::string services = R"({"remoteConfig": {"values": {"adShowFromLevel": 0}}})";
    dataDir.Write("services.json", services);
    EXPECT_EQ(showsAds(), std::pair(true, true));

    Open(services);
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::Contains("REMOVE ADS"));
    // Compared straight after the purchase with no wait in between, so a save that came only later
    // would fail.
    const std::string savedBefore = dataDir.Read(kSaveFile);
    game.Run("tap remove_ads\ntap ConfirmPurchase\nexpect text Purchased");
    EXPECT_NE(dataDir.Read(kSaveFile), savedBefore);
    game.Run("tap remove_ads\nexpect no button ConfirmPurchase");

    // Same ride and same services as before the purchase, so the missing ads are due to it alone.
    EXPECT_EQ(showsAds(), std::pair(false, false));
    WatchAd("FreeCoins");
    game.Run("until coins 500");
}

TEST_F(Store, EachPlatformRestoresWhatALostSaveFileHeld) {
    Open();
    game.Run("tap remove_ads\ntap ConfirmPurchase\ntap coin_pack_1\ntap ConfirmPurchase");
    // Each row starts without the save file but with the receipts of the two purchases above.
    // store is pasted into the settings as it stands, and button is the one expected to bring the
    // purchase back there.
    const struct {
        const char* platform;
        const char* store;
        const char* button;
    } cases[] = {
        {"Linux", "", "RestoreAny"},
        {"Android", R"("storefront": "Other")", "RestoreAny"},
        {"Android", R"("restores": false)", "Restore"},
        {"IPhone", "", "Restore"},
        {"WindowsStore", "", "Restore"},
    };
    for (const auto& [platform, store, button] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", platform, store));
        ForgetSaveFile();
        dataDir.Write("services.json",
                      fmt::format(R"({{"device": {{"platform": "{}"}}, "store": {{{}}}}})", platform, store));
        game.Run("home\ntap Store\nuntil button RestoreAny");
        // Where the screen has no Restore button the manager is called directly, which must
        // restore nothing.
        if (!game.HasButton("Restore")) IAPManager::instance()->Restore();
        game.Wait(1);
        ASSERT_FALSE(AreAdsRemoved());

        game.Tap(button);
        game.Wait(4);
        EXPECT_TRUE(AreAdsRemoved());
        // 5000 is what the single coin pack paid. A restore that paid it again would push the
        // balance higher with every row.
        EXPECT_EQ(GameDatas::Coin(), 5000);
    }
    // One message each from Linux and from Android with the other storefront, the rows that have
    // no Restore button.
    EXPECT_EQ(log.Count("is not a supported platform"), 2);
}

TEST_F(Store, TheTwoRestoresGoByDifferentReceipts) {
    // RestoreAny removes the ads for a known product of any kind, even a coin pack, while Restore
    // gives back only what the product itself holds for good. Neither pays out coins.
    const struct {
        const char* receipt;
        const char* button;
        bool removesAds, grantsBike;
    } cases[] = {{"unknown", "RestoreAny", false, false},
                 {"coin_pack_1", "Restore", false, false},
                 {"coin_pack_1", "RestoreAny", true, false},
                 {"supporter_combo", "Restore", true, false},
                 {"bike_04_sale", "Restore", false, true}};
    dataDir.Write("services.json", R"({"device": {"platform": "Android"}})");
    for (const auto& [receipt, button, removesAds, grantsBike] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", receipt, button));
        // Without this the ads removed in one row would still be gone in the next, where they are
        // expected.
        ForgetSaveFile();
        dataDir.Write("receipts.json", fmt::format(R"({{"products": ["{}"]}})", receipt));
        game.Run(fmt::format("home\ntap Store\ntap {}\nwait 4\nexpect coins 0", button));
        EXPECT_EQ(AreAdsRemoved(), removesAds);
        EXPECT_EQ(Inventory::Owns(Inventory::Kind::Bike, "Bike_04"), grantsBike);
    }
}

TEST_F(Store, RegrantingAProductStopsAtItsFirstCurrency) {
    dataDir.Write("receipts.json", R"({"products": ["coin_pack_1"]})");
    Open();
    IAPButtonExtent& pack = *UiQuery::FindControl("coin_pack_1")->Get<IAPButtonExtent>();
    // The order is the point: RemoveAds comes before the currency and is granted, then Money ends
    // the regrant with an error in the log.
    pack.rewards = {{CURRENCY::RemoveAds, 1}, {CURRENCY::Money, 5000}};
    // Called with another product's button, so this pack must ignore it.
    pack.RestoreSuccess(UiQuery::FindControl("coin_pack_2"));
    EXPECT_FALSE(AreAdsRemoved());
    pack.RestoreSuccess(pack.Object());
    EXPECT_TRUE(AreAdsRemoved());
    EXPECT_EQ(log.Count("Restore: ", Log::Level::Error), 1);
    game.Run("wait 4\nexpect coins 0");
}

TEST_F(Store, OpensFromTheReviveScreenWhichWaitsForIt) {
    game.Run("level Level_GasStation_02\nride 0.7");
    // Takes away the free revive, so the crash below leads to the screen with the paid choices.
    LevelManager::Instance().SetLevelFreeRevive(0);
    LevelManager::Instance().currentBikeController->PerformCrash();
    GameDatas::SetEnergy(0);
    // The pack fills the empty tank to 10. Staying 20 seconds in the store must not let the revive
    // screen run out behind it.
    game.Run("tap MoreEnergy\ntap EnergyTab\ntap energy_pack_1\ntap ConfirmPurchase\nuntil text 10/20\nwait 20");
    game.Run("tap Back\nuntil button Revive");
    ExpectButtons({"Revive", "TryAgain"}, kCurrencyBar);
    // Closing the store has to take its buttons off the manager's list.
    EXPECT_TRUE(IAPManager::instance()->iapButtonExtents.empty());
    // Trying again costs one energy, which leaves 9 of the 10 just bought.
    game.Run("tap TryAgain\nuntil status Playing\nexpect energy 9");
}

}  // namespace
