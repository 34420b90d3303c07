#include "content/screens/Screens.h"

void AddScreens(ScreenSet& screens) {
    AddStartUpScreens(screens);
    AddLoadingScreen(screens);
    AddMainScreen(screens);
    AddRaceHud(screens);
    AddTutorialOverlay(screens);
    AddPauseScreen(screens);
    AddMessages(screens);
    AddScreenEffects(screens);
}
