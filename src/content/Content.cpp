/*
 * Registers the game's content, with the start scene ahead of the other scenes so that it gets
 * index 0.
 */
#include "content/Content.h"

#include "content/ads/AdsContent.h"
#include "content/bikes/Bikes.h"
#include "content/levels/Campaign.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/LoadingScene.h"

void RegisterContent() {
    RegisterAds();
    RegisterBikes();
    RegisterStartScene();
    RegisterLoadingScene();
    RegisterHomeScene();
    RegisterLevels();
}
