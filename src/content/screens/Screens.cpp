/*
 * Calls the Add function of each screen once on one shared ScreenSet; popup groups enter its
 * catalogue in the order of these calls.
 */
#include "content/screens/Screens.h"

void AddScreens(ScreenSet& screens) {
    AddStartUpScreens(screens);
    AddLoadingScreen(screens);
    AddMainScreen(screens);
    AddCurrencyBar(screens);
    AddCampaignLists(screens);
    AddShowroomScreens(screens);
    AddLevelBanner(screens);
    AddFinishScreen(screens);
    AddCrashScreens(screens);
    AddTryBikeScreen(screens);
    AddDonateScreen(screens);
    AddStoreScreen(screens);
    AddRaceHud(screens);
    AddTutorialOverlay(screens);
    AddPauseScreen(screens);
    AddMessages(screens);
    AddScreenEffects(screens);
}
