/*
 * Keeps the player's choice to hide in-game ads and announces it to whoever listens. The first
 * half ties the toggle to the shared state, and DOInit waits for the game to be under way before
 * it follows the game states. The AdvertyGO objects listen to the same announcement and remove
 * themselves.
 */
#include "ads/AdvertyHelper.h"

#include "Base/SoleInstance.h"
#include "foundation/DataManager.h"
#include "platform/ui/UiControls.h"

AdvertyHelper::Shared& AdvertyHelper::State() {
    return PerRun<Shared>();
}

Ref<AdvertyHelper> AdvertyHelper::instance() {
    return SoleInstance<AdvertyHelper>::Get();
}

void AdvertyHelper::OnCreate() {
    // The claim comes first in the test, so a helper without a toggle still becomes the instance.
    if (!SoleInstance<AdvertyHelper>::Claim(*this) || !hideAdInGameToggle) return;
    const auto choose = [](bool isHidden) {
        State().IsHideAdInGame = isHidden;
        State().OnHideAdInGameChanged(isHidden);
    };
    hideAdInGameToggle->SetIsOn(State().IsHideAdInGame);
    // Announces the stored choice once by hand, as the listener is added only afterwards.
    choose(State().IsHideAdInGame);
    hideAdInGameToggle->onValueChanged.Add(*this, choose);
}

void AdvertyHelper::OnStart() {
    if (autoInit) Start(DOInit());
}

Routine AdvertyHelper::DOInit() {
    const Ref<AdvertyHelper> helper = instance();
    if (!helper || State().IsInit) co_return;
    // autoInit is read anew each frame, so clearing it ends the wait.
    while (helper->autoInit && (!DataManager::IsLoaded() || GameStateManager::CurrentState() == GameState::None)) {
        co_await NextFrame();
    }
    const GameConfig* config = DataManager::GameConfig();
    // A missing config counts as permission.
    if (!config || config->adUseInPlay) GameStateManager::OnGameStateChanged().Add(*helper, OnGameStateChanged);
}

void AdvertyHelper::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
    if (current == GameState::Ready || current == GameState::Main) UpdateCamera(State().gameCamera);
}

void AdvertyGO::OnCreate() {
    // The value is ignored: the object goes whether ads were hidden or shown.
    AdvertyHelper::State().OnHideAdInGameChanged.Add(*this, [this](bool) { Object().Destroy(); });
}

void AdvertyGO::OnEnable() {
    Object().Destroy();
}
