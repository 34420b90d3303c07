/*
 * Goes through the garage and the riders screen as a buyer would, paying with coins or with
 * watched ads. After the taps it compares the balance, the stored ownership and the one model on
 * display, which OnShow() names together with its skin. Looking at something must not equip it,
 * while buying it must carry through a return home and into a race.
 */
#include "content/bikes/RiderCatalog.h"
#include "economy/ShowroomItem.h"
#include "framework/GUIManager.h"
#include "platform/render/MeshRenderer.h"
#include "support/MenuTest.h"

using namespace ZorvGame::Ultilities;

namespace {

template <class Item>
std::string OnShow() {
    // Exactly one model may be on display; with none, or with an old one left beside the new, the
    // text matches no expected name.
    const std::vector<Ref<Item>> shown = Scenes::FindAll<Item>();
    return shown.size() == 1 ? shown[0]->Object().name + " in " + shown[0]->currentSkin()->name : "not one model";
}

using Showroom = MenuTest;

TEST_F(Showroom, WhatIsBoughtWithCoinsIsPaidOnceAndRacedWith) {
    const BikeDef& bike = BikeCatalog::Find("Bike_02");
    const RiderDef& rider = RiderCatalog::Find("Rider_02");
    // The exact cost of the four purchases plus 7, so a second charge or a wrong price shows in
    // what is left.
    GameDatas::SetCoin(bike.price + bike.skins[1].price + rider.price + rider.skins[2].price + 7);
    game.Home();

    Tap({"Garage", "Next", "BuyWithCoins", "Body_Bike_02B", "BuyWithCoins"});
    ExpectButtons({"Back", "Previous", "Next", "Body_Bike_02A", "Body_Bike_02B", "Body_Bike_02C"}, kCurrencyBar);
    Tap({"Back", "Riders", "Next", "BuyWithCoins", "Rider_02_03", "BuyWithCoins", "Back"});
    ExpectMainPanel();
    EXPECT_EQ(GameDatas::Coin(), 7);
    const auto spent = [](int coins, const char* on) {
        return fmt::format(R"(spend_virtual_currency{{"value":{},"virtual_currency_name":"{}"}})", coins, on);
    };
    ExpectEvents({spent(bike.price, "Unlock Bike"), spent(bike.skins[1].price, "Buy Skin Bike"),
                  spent(rider.price, "Unlock Character"), spent(rider.skins[2].price, "Buy Skin Character")});

    game.Home();
    EXPECT_EQ(OnShow<BikeUIItem>(), "Bike_02 in Body_Bike_02B");
    EXPECT_EQ(OnShow<CharacterItem>(), "Rider_02 in Rider_02_03");
    OpenGasStation();
    game.Run("tap Level_GasStation_01\nuntil status Playing");
    Names worn;
    // The race is checked by the materials its meshes wear, since other renderers in the scene add
    // names of their own and only the skins matter.
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) worn.push_back(renderer->material->name);
    EXPECT_THAT(worn, testing::IsSupersetOf({"Body_Bike_02B", "Rider_02_03"}));
    EXPECT_THAT(worn, testing::Not(testing::Contains("Body_Bike_02A")));
}

TEST_F(Showroom, WhatIsOnlyLookedAtStaysBehind) {
    // One coin short of the skin, the closest the balance can come without being enough.
    GameDatas::SetCoin(BikeCatalog::Find("Bike_01").skins[1].price - 1);
    const int coins = GameDatas::Coin();
    game.Home();

    Tap({"Garage", "Body_Bike_01B", "BuyWithCoins"});
    GUIManager::Instance().BuyBikeAndSkinWithCoins();  // past the greyed-out button
    EXPECT_EQ(OnShow<BikeUIItem>(), "Bike_01 in Body_Bike_01B");
    Tap({"Next", "Body_Bike_02B", "BuyWithCoins"});
    EXPECT_EQ(OnShow<BikeUIItem>(), "Bike_02 in Body_Bike_02A") << "a locked bike tries no skin on";
    game.Tap("Back");
    ExpectMainPanel();
    EXPECT_EQ(OnShow<BikeUIItem>(), "Bike_01 in Body_Bike_01A");

    Tap({"Riders", "Rider_01_03", "Back"});
    ExpectMainPanel();
    EXPECT_EQ(OnShow<CharacterItem>(), "Rider_01 in Rider_01_01");
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_01");
    EXPECT_EQ(GameDatas::Coin(), coins);
}

TEST_F(Showroom, HammeredButtonsBuyEachThingOnce) {
    // The sum includes the first bike, which the loop below does not buy, so the final check
    // relies on its price being 0. The spare million would let a repeated purchase or an unwanted
    // skin go through and be noticed.
    int everything = 0;
    for (const BikeDef& bike : BikeCatalog::All()) everything += bike.price;
    GameDatas::SetCoin(everything + 1'000'000);
    game.Home();
    game.Tap("Garage");
    for (std::size_t bought = 1; bought < BikeCatalog::All().size(); ++bought) {
        game.Tap("Next");
        Hammer({"BuyWithCoins"}, 3);
    }
    EXPECT_EQ(GameDatas::Coin(), 1'000'000);

    // Leaving a bike while one of its unbought skins is tried on must bring up the other bike's
    // skins and nothing from the first.
    Tap({"Body_Bike_07B", "Previous"});
    ExpectButtons({"Back", "Previous", "Next", "Body_Bike_06A", "Body_Bike_06B", "Body_Bike_06C"}, kCurrencyBar);
}

TEST_F(Showroom, FinishedAdsAddUpAcrossRestartsToAnUnlock) {
    ASSERT_EQ(BikeCatalog::Find("Bike_02").adsToUnlock, 3);
    game.Home();
    Tap({"Garage", "Next"});
    WatchAd("BuyWithAds");
    WatchAd("BuyWithAds", /*toItsEnd=*/false);
    Settle();
    // Two ads were started but only the first was watched to its end, so one counts.
    EXPECT_TRUE(game.HasText("Watch 1/3"));

    game.Home();
    Tap({"Garage", "Next"});
    WatchAd("BuyWithAds");
    // Two of the three ads are finished here, one before the return home and one after, so the
    // bike is still locked.
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_01");
    WatchAd("BuyWithAds");
    game.Tap("Body_Bike_02C");
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_02");
    // The stored count reads 2 and not 3 after the ad that unlocked the bike.
    EXPECT_EQ(Prefs::GetInt("Bike_02WatchAds"), 2);

    WatchAd("BuyWithAds");
    // This skin takes two finished ads, so after the first only the bike's initial skin is owned.
    EXPECT_EQ(Prefs::GetString("Bike_02Skins"), "Body_Bike_02A");
    WatchAd("BuyWithAds");
    Settle();
    // Owned skins are stored as one string, joined without a separator.
    EXPECT_EQ(Prefs::GetString("Bike_02Skins"), "Body_Bike_02ABody_Bike_02C");
    EXPECT_EQ(GameDatas::Bike_02CurrentSkin(), "Body_Bike_02C");
    EXPECT_FALSE(game.HasButton("BuyWithAds"));
}

}  // namespace
