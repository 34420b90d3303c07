/*
 * Checks the rules kept by the game state, the ad settings, the item catalogue and the level
 * progress. The first two are reached through static members, so their tests add or register an
 * instance before relying on it. Catalogues and levels are plain values that a test builds,
 * changes and compares by itself.
 */
#include <gmock/gmock.h>

#include "Base/AdsSettings.h"
#include "Base/GameStateManager.h"
#include "Base/ItemDatas.h"
#include "Base/LevelData.h"
#include "support/EngineTest.h"

using Records = EngineTest;
using testing::ElementsAre;

namespace {

// Built alike on each call, so that two catalogues can stand for the program before and after a
// restart. The ids come from the names, `Red Bike-2` giving `red_bike_2`, so the names must be set
// first.
ItemDatas<ItemData> Catalogue() {
    ItemDatas<ItemData> catalogue;
    for (const char* name : {"Scout", "Red Bike-2", "Titan"}) {
        catalogue.list.push_back(std::make_shared<ItemData>());
        catalogue.list.back()->name = name;
    }
    catalogue.list[2]->unlock = CurrencyType::Ad;
    catalogue.UpdateIdByName();
    return catalogue;
}

}  // namespace

TEST_F(Records, TheStateMachineAnnouncesOnlyChanges) {
    // Without a manager Play throws, while Pause is let through.
    EXPECT_THROW(GameStateManager::Play(), std::logic_error);
    GameStateManager::Pause();
    SceneObject::Create("First").Add<GameStateManager>();
    std::string heard;
    GameStateManager::OnGameStateChanged().Add([&](GameState state, GameState, const std::any& data) {
        // The cast throws unless the data is an int, so each announced change has to carry one.
        heard += fmt::format("{}{} ", ToString(state), std::any_cast<int>(data));
    });
    GameStateListener& listener = SceneObject::Create("Listener").Add<GameStateListener>();
    listener.state = GameState::Main;
    listener.onStateChanged = [&] { heard += "! "; };
    listener.SetEnabled(false);

    GameStateManager::Main(false, 1);
    // No change of state, so nothing is heard, yet the 2 is kept: the Pause after it passes no
    // data and is heard as `Pause2`.
    GameStateManager::Main(false, 2);
    GameStateManager::Pause();
    const Ref<GameStateManager> duplicate = SceneObject::Create("Second").Add<GameStateManager>();
    Frames();
    // Until now the disabled listener was still called, hence the single `!` in the result; the
    // last Main no longer reaches it.
    listener.listeningOnDisable = false;
    GameStateManager::Revice(true, 3);
    // Goes through None on its way to Main, so 4 is heard twice.
    GameStateManager::Main(true, 4);
    EXPECT_EQ(heard, "Main1 ! Pause2 ReviceCheckPoint3 None4 Main4 ");
    EXPECT_FALSE(duplicate);
}

TEST_F(Records, NetworkFlagsAndTheListFollowEachOther) {
    using namespace Base::Ads;
    using enum AdMediation;
    AdsSettings::Register({});
    AdsSettings& settings = *AdsSettings::Instance();
    EXPECT_EQ(settings.flagsNetWork(), IRON | ADMOB);
    settings.SetFlagsNetWork(MAX | ADMOB);
    // The same flags again change nothing and log nothing, which the count of 1 below checks.
    settings.SetFlagsNetWork(MAX | ADMOB);
    EXPECT_THAT(settings.adsNetWork, ElementsAre(MAX, ADMOB));
    EXPECT_EQ(log.Count("Use Mediation: MAX + ADMOB"), 1);

    // These two do not go together: the list is emptied and an error logged. IRON alone, put in
    // the list by hand, reads back as NONE.
    settings.SetFlagsNetWork(IRON | MAX);
    EXPECT_EQ(log.Count("NOT SUPPORT", Log::Level::Error), 1);
    EXPECT_TRUE(settings.adsNetWork.empty());
    settings.adsNetWork = {IRON};
    EXPECT_EQ(settings.flagsNetWork(), NONE);
}

TEST_F(Records, ACatalogueRestoresItsProgressAndSelection) {
    ItemDatas<ItemData> before = Catalogue();
    // An unknown id falls back to the first item instead of null.
    EXPECT_EQ(before.GetById("unknown")->name, "Scout");
    before.SetCurrent(before.GetById("red_bike_2"));
    before.current()->SetTimeTrial(DateTime::Now().AddSeconds(60));

    ItemDatas<ItemData> after = Catalogue();
    EXPECT_EQ(before.saveList().size(), 2u);
    after.UpdateFromSaveData(before.saveList());
    EXPECT_EQ(after.current()->name, "Red Bike-2");
    EXPECT_EQ(after.GetNotUnlockedBy(CurrencyType::Ad, true)->name, "Titan");
    // Titan is unlocked by ads but not owned yet, so the search among owned items finds nothing.
    EXPECT_EQ(after.GetOwnerBy(CurrencyType::Ad), nullptr);
    EXPECT_TRUE(after.current()->isTrial());
    Advance(61);
    EXPECT_FALSE(after.current()->isTrial());
}

TEST_F(Records, LevellingUpSpendsProgressAndStopsAtTheTop) {
    LevelData data(2);
    data.levelMax = 2;
    data.processStep = 50;
    data.SetProcess(2400);
    // The first two attempts cost 1100 and 1200 and leave 100. The third finds the level at its
    // maximum and spends nothing.
    for (int attempt = 0; attempt < 3; ++attempt) data.LevelUp();
    EXPECT_EQ(data.level(), 2);
    EXPECT_EQ(data.process(), 2400 - 1100 - 1200);
}
