/*
 * Lets random play loose on the game, then tests the watchdog that has to notice when a game is
 * stuck. Each fault is caused on purpose from the home screen, and the watchdog is asked in each
 * check until it complains.
 */
#include <gmock/gmock.h>

#include "drive/Watchdog.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

struct Monkey : GameTest {
    Monkey() : GameTest(20) {}
};

TEST_F(Monkey, PlaysFromAFirstStartAmongAdsAndOffers) {
    game.Run(
        R"(services {"remoteConfig": {"values": {"adShowFromLevel": 0, "ShowInter_Finish": true, "LevelPassShowDonate": 2}}})");
    auto sights = game.Monkey(360);
    game.Restart(3600);
    // Joins the screens seen before and after the restart, so each expected screen needs to turn
    // up in only one of the two halves.
    sights.merge(game.Monkey(360));
    for (const char* screen : {"Tutorial", "FinishPanel", "MainPanel"}) EXPECT_TRUE(sights.contains(screen)) << screen;
}

TEST_F(Monkey, TheWatchdogNoticesAStuckGame) {
    const std::pair<const char*, Action> faults[] = {
        {"no control can be touched", [] { GUIManager::Instance().EventSystem->SetActive(false); }},
        {"the UI is busy", [] { GUIManager::Instance().KeepBusy(1000); }},
        {"paused without the menu", [] { Time::SetScale(0); }},
        {"slow motion", [] { GameManager::Instance().SlowMotion(true); }},
        {"no screen is up", [] { GUIManager::Instance().ShowMainPanel(false); }},
        {"LosePanel is left behind", [] { PopupManager::Instance().ShowPopup(POPUP::LosePanel); }},
    };
    for (const auto& [complaint, cause] : faults) {
        game.Home();
        cause();
        // A new one for each fault, so that nothing noted during the last fault counts towards
        // this one.
        Watchdog watchdog;
        std::string fault;
        // Ends on any complaint at all, so the line below has to check that it is the right one.
        // Each look is told that one frame has passed, 1/60 of a second at 60 frames.
        game.Until(complaint, [&] { return !(fault = watchdog.Look(1.0 / game.Options().fps)).empty(); });
        EXPECT_THAT(fault, testing::HasSubstr(complaint));
    }
}

}  // namespace
