/*
 * Plays the whole game through its buttons, keys and panels and checks the path between launch,
 * home, race, pause and result. Most steps are short scripts that tap, wait or hold until a
 * button, text or status appears, after which the managers and stored data are compared. Many
 * cases act in the narrow moments between two states, such as a crash just as a pause ends, where
 * a late callback could open the wrong panel or pay twice.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "platform/core/Text.h"
#include "platform/time/Time.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/CurrentBike.h"
#include "support/GameTest.h"
#include "support/Journal.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr const char* kLevel = "Level_GasStation_02";

bool IsPresent(POPUP popup) {
    return PopupManager::Instance().IsPresent(popup);
}

class GameFlow : public GameTest {
protected:
    // Waiting for Resume matters, since the menu is not there in the frame of the tap.
    void OpenPauseMenu() {
        game.Tap("Pause");
        game.Run("until button Resume");
    }
};

TEST_F(GameFlow, ALaterStartGoesThroughWarningAndOpeningToTheMainPanel) {
    // With "true" stored here, the launch leads through the opening to the Home scene.
    GameDatas::SetFirstTimePlaying("true");
    game.Run(
        "launch\nuntil text WARNING\nuntil text Game Version\nexpect no text WARNING\nuntil button LetsRace\nwait 1");
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    // The opening scene must be unloaded, not merely covered by the next one.
    EXPECT_FALSE(Scenes::FindByName("OpeningGUI"));
}

TEST_F(GameFlow, ThePauseStopsTheRaceAndGivesItBackAsItWas) {
    game.Level(kLevel);
    LevelManager::Instance().SetLevelMoney(735);
    game.Hold("gas", true);
    game.Wait(0.5);
    OpenPauseMenu();
    // The release happens while the gas button is gone from the screen. After Resume the bike must
    // not go on accelerating from the press made before the pause.
    game.Hold("gas", false);
    const float pausedAt = LevelManager::Instance().levelTime;
    game.Wait(2);
    EXPECT_EQ(LevelManager::Instance().levelTime, pausedAt);
    EXPECT_EQ(SoundManager::Instance().SoundVolume(), 0);
    EXPECT_FALSE(game.HasButton("Gas"));

    game.Run("tap Resume\nuntil button Gas\nwait 0.5");
    EXPECT_GT(LevelManager::Instance().levelTime, pausedAt);
    EXPECT_EQ(SoundManager::Instance().SoundVolume(), 1);
    EXPECT_FALSE(Bike().accelerate);
    // The HUD was taken away and built again, so it has to be filled with the race's present
    // money.
    EXPECT_TRUE(game.HasText(std::to_string(LevelManager::Instance().levelMoney)));
    EXPECT_FALSE(IsPresent(POPUP::PausePanel) || IsPresent(POPUP::SettingPanel));
}

TEST_F(GameFlow, AKeyThatIsHeldWhileTheHudArrivesTakesEffect) {
    game.Level(kLevel);
    OpenPauseMenu();
    // The reverse of a release during the pause: the key goes down while there is no HUD to
    // receive it, and the new HUD must pick up its state.
    game.Run("key W down\ntap Resume\nuntil button Gas\nwait 0.5");
    EXPECT_TRUE(Bike().accelerate);
    game.Run("key W up\nwait 0.1");
    EXPECT_FALSE(Bike().accelerate);
}

TEST_F(GameFlow, TheHudShowsTheTimeAndKeepsTheMarkerOnItsBar) {
    game.Level(kLevel);
    GUIManager& gui = GUIManager::Instance();
    // The parts are minutes, seconds and hundredths. As a float 0.29 lies slightly below its
    // value, so cutting it off could show 28. The 3725 seconds are 62 minutes and 5 seconds, and
    // the full hour is dropped.
    for (const auto& [seconds, text] : {std::pair{75.5f, "01:15:50"}, {0.29f, "00:00:29"}, {3725.0f, "02:05:00"}}) {
        gui.UpdateLevelTimeGUI(seconds);
        EXPECT_TRUE(game.HasText(text)) << text;
    }
    const Rect bar = gui.playerImageFill->Object().Get<UiRect>()->CanvasBounds();
    // Progress outside 0 to 1 is held at the ends of the bar, so -1 sits on its left edge and 1.3
    // on its right.
    for (const auto& [progress, share] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {1.3f, 1.0f}}) {
        gui.UpdatePlayerPosGUI(progress);
        EXPECT_NEAR(gui.playerPosProgessionBar->Object().Position().x, bar.x + bar.width * share, 0.01f);
    }
}

TEST_F(GameFlow, NoPressGetsThroughBetweenTwoPanels) {
    game.Home();
    game.Tap("Garage");
    game.Frame();
    // Idle means that presses are accepted again. At that moment the garage must already be in
    // place, with no gap in which the old panel's buttons work.
    game.Until("the UI to take presses", [&] { return game.IsIdle(); });
    EXPECT_TRUE(game.HasButton("Back")) << "the store could have been opened from a garage that is not there";
}

TEST_F(GameFlow, TheHudStaysAwayWhenTheRaceEndsJustAfterAPause) {
    game.Level(kLevel);
    OpenPauseMenu();
    game.Tap("Resume");
    // Time runs again before the HUD has returned. Crashing in this gap checks that the pending
    // return of the HUD is given up.
    game.Until("the pause to end", [] { return Time::Scale() == 1; });
    Bike().PerformCrash();
    game.Wait(4);
    EXPECT_TRUE(IsPresent(POPUP::LosePanel));
    EXPECT_FALSE(IsPresent(POPUP::GamePanel));
}

TEST_F(GameFlow, RestartingFromThePauseNeedsEnergyButTakesNone) {
    game.Level(kLevel);
    // The reference goes false when its bike is destroyed, so it tells a resumed race from a
    // rebuilt one.
    const Ref<BikeController> first = Bike();
    GameDatas::SetEnergy(0);
    OpenPauseMenu();
    // Without energy the restart is refused with a message, and the same race goes on.
    game.Run("tap Restart\nuntil text No more energy\nuntil button Gas");
    EXPECT_TRUE(first);

    GameDatas::SetEnergy(1);
    OpenPauseMenu();
    game.Run("tap Restart\nuntil status Start\nuntil status Playing");
    EXPECT_FALSE(first);
    // The restart asks for energy but does not use it up, so the 1 is still there.
    EXPECT_EQ(GameDatas::Energy(), 1);
    EXPECT_TRUE(GameManager::Instance().IsRaceRunning());
}

TEST_F(GameFlow, BothWaysIntoARaceFromTheLevelListNeedEnergy) {
    // A race normally takes the one energy, leaving 0. With everything unlocked it takes none, so
    // 1 stays 1, but starting with 0 is refused even then.
    const struct {
        const char* press;
        int energy;
        bool unlocksAll, races;
        int energyLeft;
    } cases[] = {
        {"Level_GasStation_01", 0, false, false, 0},
        {"LetsRace", 0, false, false, 0},
        {"Level_GasStation_01", 1, false, true, 0},
        {"LetsRace", 1, false, true, 0},
        {"LetsRace", 0, true, false, 0},
        {"LetsRace", 1, true, true, 1},
    };
    for (const auto& [press, energy, unlocksAll, races, energyLeft] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} energy{}", press, energy, unlocksAll ? ", all unlocked" : ""));
        game.Home();
        GameManager::Instance().unlockAllItems = unlocksAll;
        GameDatas::SetEnergy(energy);
        // The first two presses lead to the level list; the press under test comes after them, on
        // a level card or on the list's own button.
        game.Run("tap LetsRace\nwait 2\ntap LetsRace\nuntil button LetsRace\nwait 2");
        game.Tap(press);
        if (races) {
            game.Run("until status Playing");
        } else {
            // The long wait gives a race that was started by mistake time to show itself.
            game.Run("until text NO ENERGY!\nwait 8\nexpect scene Home\nexpect button LetsRace");
            EXPECT_NE(game.Status(), "Start");
        }
        EXPECT_EQ(GameDatas::Energy(), energyLeft);
    }
}

TEST_F(GameFlow, LeavingFromThePauseCannotCrashAndEndsATry) {
    game.Level(kLevel, "Bike_04");
    GameDatas::SetLastUsedBikeBeforeTry("Bike_02");
    GameManager::Instance().isTryingNewBike = true;
    OpenPauseMenu();
    game.Tap("Home");
    game.Until("the pause to end", [] { return Time::Scale() == 1; });
    // The way home has been chosen but the race is still on screen. A crash now must not count, or
    // the lose panel would turn up at home.
    Bike().PerformCrash();
    EXPECT_EQ(game.Status(), "Playing");

    game.Run("until button LetsRace\nexpect scene Home");
    // Leaving ends the try, so the bike used before it is put back.
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_02");
    EXPECT_FALSE(GameManager::Instance().isTryingNewBike);
    EXPECT_FALSE(IsPresent(POPUP::LosePanel) || IsPresent(POPUP::LoadingPanel));
}

TEST_F(GameFlow, RestartingRightAfterASkippedReviveAdLeavesNoCountdownBehind) {
    game.Level(kLevel);
    game.Run("ride 0.6");
    LevelManager::Instance().SetLevelFreeRevive(0);
    Bike().PerformCrash();
    // The ad is closed without its reward and the level restarted at once. Ten seconds are enough
    // to reveal a countdown left over from the old attempt, which would open a panel over the new
    // race.
    game.Run("tap Revive\ntap CloseAd\nwait 0.7\ntap TryAgain\nuntil status Playing\nwait 10");
    EXPECT_FALSE(IsPresent(POPUP::LosePanel) || IsPresent(POPUP::RevivePanel));
    EXPECT_TRUE(game.HasButton("Gas"));
}

TEST_F(GameFlow, AnInterruptedTryGivesTheOwnBikeBackOnceOnly) {
    // This is the state an app closed in the middle of a try leaves behind: the tried bike is
    // current and the own one is remembered.
    GameDatas::SetCurrentBike("Bike_04");
    GameDatas::SetLastUsedBikeBeforeTry("Bike_02");
    game.Home();
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_02");

    // The remembered bike must have been forgotten when it was given back; otherwise the next
    // start would replace this new choice with Bike_02.
    GameDatas::SetCurrentBike("Bike_03");
    game.Restart();
    game.Home();
    EXPECT_EQ(GameDatas::CurrentBike(), "Bike_03");
}

TEST_F(GameFlow, EachFlyInIsCreditedOnceWhetherItLandsOrTheAppQuits) {
    game.Home();
    const int coins = GameDatas::Coin();
    const int diamonds = GameDatas::Diamond();
    GUIManager::Instance().MoneyEffect(Vec3(0), 100);
    game.Wait(2.4);
    // The coins are still flying at 2.4 s and are credited by 2.6 s, when the first effect lands.
    EXPECT_EQ(GameDatas::Coin(), coins);
    GUIManager::Instance().MoneyEffect(Vec3(0), 20);
    GUIManager::Instance().DiamondEffect(Vec3(0), 3, nullptr);
    game.Wait(0.2);
    EXPECT_EQ(GameDatas::Coin(), coins + 100);

    // The second effect and the diamonds are in the air when the app quits. Quitting credits them
    // at once, so the total is 100 + 20 coins, with the first 100 not paid again.
    game.Restart();
    EXPECT_EQ(GameDatas::Coin(), coins + 120);
    EXPECT_EQ(GameDatas::Diamond(), diamonds + 3);
}

TEST_F(GameFlow, FreeCoinsPayForAWatchedAd) {
    game.Home();
    const int coins = GameDatas::Coin();
    // The last wait lets the coins fly in, as they are credited on landing.
    game.Run("tap FreeCoins\nuntil text Reward earned\ntap CloseAd\nwait 4");
    EXPECT_EQ(GameDatas::Coin(), coins + 500);
}

TEST_F(GameFlow, EachScreenAndPressOnTheWayThroughARaceIsLogged) {
    GameDatas::SetFirstTimePlaying("true");
    game.Run("launch\ntap LetsRace\nwait 2\ntap LetsRace\nwait 2\ntap LetsRace\nuntil status Playing");
    // Ends the race directly, so the result does not depend on how the bike is ridden.
    GameManager::Instance().FINISH();
    game.Run("tap Continue\nwait 2");

    std::string screens;
    for (const std::string& recorded : JournalNames(dataDir)) {
        const std::string name = ToLower(recorded);
        // Strips the part up to the first underscore, so "screen_home_click" becomes "home_click".
        if (name.starts_with("screen_")) screens += name.substr(name.find('_') + 1) + " ";
    }
    // A press goes to both the analytics and the attribution service.
    EXPECT_EQ(screens, "warning zorvgame home home_click home_click theme level loading win_click win_click ");
}

TEST_F(GameFlow, AListOpensScrolledToTheHighestLevel) {
    game.Home();
    game.Run("tap LetsRace\nwait 2\ntap LetsRace\nwait 3");
    GUIManager& gui = GUIManager::Instance();
    gui.levelScrollRect->Object().Get<UiRect>()->SetSize({600, 600});  // or all five cards would fit in view
    const struct {
        int cards, highest;
        float position;
    } cases[] = {{5, 3, 0}, {5, 4, 1}, {7, 5, 1}, {7, 6, 0}, {10, 5, 0.4322616f}, {10, 6, 0.7174201f}, {10, 8, 1}};
    for (const auto& [cards, highest, position] : cases) {
        // Just the number of cards matters here; the added entries are empty.
        gui.gasStationLevelItems.resize(cards);
        // Starting from 0 makes sure that a position left by the previous row cannot pass for this
        // row's result.
        gui.levelScrollRect->SetHorizontalPosition(0);
        gui.SetLevelScrollBarValueToTarget(highest);
        EXPECT_NEAR(gui.levelScrollRect->HorizontalPosition(), position, 1e-4) << highest << " of " << cards;
        EXPECT_EQ(gui.LevelLength, cards);
    }
}

TEST_F(GameFlow, EachMessageKeepsItsOwnTimeAndIsNotQueued) {
    game.Home();
    GUIManager& gui = GUIManager::Instance();
    gui.ShowSomeThingWentWrong();
    game.Wait(1);
    gui.ShowThanksPurchase();
    game.Wait(2.3);
    // The first message is still showing at 3.3 s, so this call neither prolongs it nor queues
    // another: at 3.6 s it is gone, while the thanks shown at 1 s are still there.
    gui.ShowSomeThingWentWrong();
    game.Wait(0.3);
    EXPECT_FALSE(IsPresent(POPUP::SomethingWentWrong));
    EXPECT_TRUE(IsPresent(POPUP::ThanksPurchase));

    // Now that the message has gone, the same call shows it again. By 4.4 s the thanks have run
    // out on their own time.
    gui.ShowSomeThingWentWrong();
    game.Wait(0.8);
    EXPECT_TRUE(IsPresent(POPUP::SomethingWentWrong));
    EXPECT_FALSE(IsPresent(POPUP::ThanksPurchase));
}

TEST_F(GameFlow, EveryHomePanelComesBackWholeFromTheStoreAndLeadsBackToTheMainPanel) {
    game.Home();
    const auto buttonsOnceSettled = [&] {
        game.Wait(3.5);
        // A multiset is compared because several buttons may share a name, and a lost duplicate
        // should be noticed.
        return game.State()["buttons"].get<std::multiset<std::string>>();
    };
    const auto mainPanel = buttonsOnceSettled();
    // Each way lists the presses from the main panel to another one; the empty way is the main
    // panel itself.
    const std::vector<std::string> ways[] = {{}, {"LetsRace"}, {"LetsRace", "LetsRace"}, {"Garage"}, {"Riders"}};
    for (const std::vector<std::string>& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        for (const std::string& button : way) game.Run("tap " + button + "\nwait 1");
        const auto panel = buttonsOnceSettled();
        // Opens the store over the panel reached. One Back must restore that panel with all its
        // buttons, and one more for each step must lead to the main panel.
        GUIManager::Instance().StoreGUI();
        game.Run("wait 1\ntap Back");
        EXPECT_EQ(buttonsOnceSettled(), panel);

        for (std::size_t step = 0; step < way.size(); ++step) game.Run("tap Back\nwait 1");
        EXPECT_EQ(buttonsOnceSettled(), mainPanel);
    }
}

}  // namespace
