/*
 * Follows a player through short stretches of the game: first run, unlocking, crashes and revives,
 * energy and settings. The fixture brings the game to a shared starting point, such as the revive
 * screen, and each test goes on from there with taps and scripts. Many checks rest on the energy
 * count, which starts at 20 and drops by one for a race started from the level list or with
 * TryAgain.
 */
#include "economy/Progress.h"
#include "economy/RevivePanel.h"
#include "economy/ShakeGUI.h"
#include "foundation/DebugMode.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/render/Light.h"
#include "platform/ui/UiControls.h"
#include "support/MenuTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class Journey : public MenuTest {
protected:
    // Three crashes are needed: the first two use up the free revives, 2 to 1 and 1 to 0, and the
    // third, with none left, opens the screen. Each turn waits for "Playing", since the bike must
    // be back before it can crash again.
    void CrashUntilTheReviveScreen() {
        game.Level("Level_GasStation_02");
        game.Run("ride 0.25");
        for (const int revivesLeft : {2, 1, 0}) {
            game.Run("until status Playing");
            EXPECT_EQ(LevelManager::Instance().LevelFreeRevive(), revivesLeft);
            Crash();
        }
        game.Run("until button Revive");
    }

    void ExpectAnUndisturbedRace() {
        // The 10 seconds give a late popup or a countdown left running the time to show itself.
        game.Run("until status Playing\nwait 10");
        ExpectButtons({"Gas", "Reverse", "LeanLeft", "LeanRight", "Pause", "Restart"});
    }
};

TEST_F(Journey, TheFirstRunEndsAtHomeWithAFreeX3) {
    GameDatas::Setx3FinishFirstTime("false");
    game.Run("launch\nuntil status Playing\nride\ntap Continue\nwait 4");
    ExpectButtons({"FreeX3"});
    const int payout = GameDatas::Coin();
    EXPECT_GT(payout, 202);

    game.Tap("FreeX3");
    ExpectMainPanel();
    // A new player has no other coins, so the balance after the race is the payout: 250 would have
    // to become 750.
    EXPECT_EQ(GameDatas::Coin(), 3 * payout);
    EXPECT_EQ(GameDatas::x3FinishFirstTime(), "true");
    EXPECT_EQ(Progress::HighestLevel(LEVELTHEME::GasStation), 2);
}

TEST_F(Journey, AWinUnlocksTheNextLevelForGood) {
    game.Home();
    Progress::SetHighestLevel(LEVELTHEME::GasStation, 2);
    // Snow and the third level are still locked, so these taps must neither start a race nor cost
    // energy.
    Tap({"LetsRace", "Snow", "GasStation", "Level_GasStation_03"});
    Settle();
    EXPECT_EQ(GameDatas::Energy(), 20) << "locked cards lead nowhere";

    game.Run("tap Level_GasStation_02\nuntil status Playing\nexpect scene Level_GasStation_02\nride");
    game.Run("tap Continue\ntap Next\nuntil button Level_GasStation_05\ntap Back\ntap Back");
    ExpectMainPanel();

    game.Home();
    game.Run("tap LetsRace\nuntil text 3/5\ntap GasStation\ntap Level_GasStation_03\nuntil scene Level_GasStation_03");
    // Two races were started, the second and then the third level: 20 - 1 - 1 = 18.
    EXPECT_EQ(GameDatas::Energy(), 18);
}

TEST_F(Journey, HammeringTheLevelListStartsOneRace) {
    game.Home();
    Progress::SetHighestLevel(LEVELTHEME::GasStation, 3);
    OpenGasStation();
    game.Tap("Level_GasStation_02");
    EXPECT_EQ(Hammer({"Level_GasStation_03", "LetsRace", "Back", "MoreCoins"}, 14), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Level_GasStation_02");
    // One race costs one energy, so a second start hidden behind the first would leave 18.
    EXPECT_EQ(GameDatas::Energy(), 19);
    ExpectAnUndisturbedRace();
}

TEST_F(Journey, ARefusedReviveRunsOutIntoTheLoseScreen) {
    CrashUntilTheReviveScreen();
    WatchAd("Revive", /*toItsEnd=*/false);
    game.Run("until button Home");
    ExpectButtons({"Home", "TryAgain"});
    game.Tap("TryAgain");
    ExpectAnUndisturbedRace();
    EXPECT_EQ(GameDatas::Energy(), 19);

    Crash();
    game.Tap("Home");
    ExpectMainPanel();
}

TEST_F(Journey, ARestartInTheLastMomentOfTheReviveCountdownOpensNoLoseScreen) {
    CrashUntilTheReviveScreen();
    // Taps just before the countdown would run out. The wait in ExpectAnUndisturbedRace then lasts
    // well past its end, so a countdown that outlived the restart would be seen.
    game.Until("the last moment", [] { return GUIManager::Instance().reviveGUI->timeAutoClose < 0.1f; });
    game.Tap("TryAgain");
    ExpectAnUndisturbedRace();
    EXPECT_EQ(GameDatas::Energy(), 19);
}

TEST_F(Journey, AWatchedReviveAdBringsTwoMoreRevives) {
    CrashUntilTheReviveScreen();
    WatchAd("Revive");
    ExpectAnUndisturbedRace();
    EXPECT_EQ(LevelManager::Instance().LevelFreeRevive(), 2);
    // Neither loading the level through the Driver nor reviving costs energy, unlike TryAgain in
    // the tests above.
    EXPECT_EQ(GameDatas::Energy(), 20);
}

TEST_F(Journey, TheHudFeelsTheLandingsOfARevivedBike) {
    game.Run("level Level_GasStation_02\nride 0.25");
    Crash();
    ExpectAnUndisturbedRace();
    // A revive brings a new bike, so the HUD must be listening to that one and not to the wreck.
    // Calling the event directly spares the test a real landing.
    LevelManager::Instance().currentBikeController->OnShake(1);
    EXPECT_TRUE(Scenes::Find<ShakeGUI>()->isShaking);
}

TEST_F(Journey, SpentEnergyComesBackInPlayAndAway) {
    game.Home();
    GameDatas::SetEnergy(1);
    OpenGasStation();
    game.Run("tap Level_GasStation_01\nuntil status Playing");
    // The last energy is spent on this start, which is what sends the event.
    ExpectEvents({R"(EnergyZero{"highestlevel":"GasStation_1","level":"Home"})"});
    game.Home();
    OpenGasStation();
    game.Run("tap Level_GasStation_01\nuntil text NO ENERGY\nexpect text 0/20\nwait 240\nexpect scene Home");
    // The 660 seconds away must bring two more, from 1/20 to 3/20.
    game.Run("until text 1/20\nrestart 660");
    game.Home();
    EXPECT_TRUE(game.HasText("3/20"));
}

TEST_F(Journey, EverySettingIsKept) {
    game.Home();
    game.Run("tap Settings\nslide Music 0.5\nslide Sound 0.01");
    // Each switch is tapped once and so goes from on to off. The pause menu of a race must later
    // show all four without a tick, although they were set on the home screen.
    Tap({"Shadows", "Effects", "HudShake", "Vibration"});
    EXPECT_EQ(GameManager::Instance().homeSceneData->sceneLight->shadows, Shadows::None);
    game.Tap("CloseSettings");
    ExpectMainPanel();

    game.Level("Level_GasStation_02");
    game.Run("tap Pause\nuntil button Shadows");
    for (const char* name : {"Shadows", "Effects", "HudShake", "Vibration"}) {
        EXPECT_FALSE(UiQuery::FindControl(name)->FindChild("Tick")->IsActive()) << name;
    }
    EXPECT_NEAR(UiQuery::FindControl("Music")->Get<UiSlider>()->Value(), 0.5, 0.01);
    EXPECT_NEAR(GameDatas::SoundValue(), -45, 0.5);
    game.Tap("Shadows");
    EXPECT_EQ(GameManager::Instance().gameSceneData->sceneLight->shadows, Shadows::Soft);

    // The limit makes the test fail instead of looping for ever if the taps do not switch debug
    // mode on.
    for (int taps = 0; taps < 30 && !DebugMode::IsOn(); ++taps) game.Tap("Version");
    EXPECT_TRUE(DebugMode::IsOn());
}

}  // namespace
