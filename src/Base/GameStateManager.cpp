/*
 * Holds the game's current and previous state in one manager object and announces each change to
 * listeners. The listener list belongs to the run and not to the manager, so components can
 * subscribe before a manager exists. Entering a state stores the accompanying data first and then
 * switches, and the switch passes the new state, the old one and the data to the listeners.
 */
#include "Base/GameStateManager.h"

#include "Base/SoleInstance.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace {
struct Listeners {
    GameStateManager::StateEvent changed;
};
}  // namespace

std::string_view ToString(GameState state) {
    // Names are found by position, so they must stay in the enum's numeric order.
    static const std::vector<std::string_view> names = SplitNames(
        "None, Main, Load, Init, Ready, Play, Pause, ReviceContinue, ReviceCheckPoint, WaitGameOver, GameOver, "
        "WaitComplete, Complete, Restart, Next, Shop, Tutorial");
    // A negative value turns into a huge index here, so it too ends as "Other".
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "Other";
}

Ref<GameStateManager> GameStateManager::instance() {
    return SoleInstance<GameStateManager>::Get();
}

GameStateManager::StateEvent& GameStateManager::OnGameStateChanged() {
    return PerRun<Listeners>().changed;
}

GameState GameStateManager::CurrentState() {
    return instance() ? instance()->current : GameState::None;
}

void GameStateManager::SetCurrentState(GameState state) {
    // Without a manager the call does nothing, and setting the present state again announces
    // nothing.
    if (!instance() || state == CurrentState()) return;
    GameStateManager& manager = Living();
    manager.last = std::exchange(manager.current, state);
    Log::Info("StateChanged: {} --> {}", ToString(manager.last), ToString(state));
    OnGameStateChanged()(state, manager.last, std::any(manager.data));  // a copy: a listener may change state again
}

GameState GameStateManager::Last() {
    return Living().last;
}

void GameStateManager::Main(bool force, std::any data) {
    Living().data = std::move(data);
    // Passing through None makes Main count as a change even when it is already current. Listeners
    // then hear both steps, and the last state is None.
    if (force) SetCurrentState(GameState::None);
    SetCurrentState(GameState::Main);
}

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
    Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::OnCreate() {
    SoleInstance<GameStateManager>::Claim(*this);
}

GameStateManager& GameStateManager::Living() {
    if (instance()) return *instance();
    throw std::logic_error(
        "GameStateManager could not find the GameStateManager object. Add its template to the scene.");
}

void GameStateManager::Enter(GameState state, std::any data) {
    // Throws without a manager, unlike `SetCurrentState`. The data is replaced even when the state
    // turns out to be the same and no event follows.
    Living().data = std::move(data);
    SetCurrentState(state);
}

void GameStateListener::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
    if (current == state && (isActive() || listeningOnDisable)) onStateChanged();
}

void GameStateListener::OnCreate() {
    // Subscribed at creation and not on enabling, so the event also arrives while the component is
    // inactive; `listeningOnDisable` then decides whether it reacts.
    GameStateManager::OnGameStateChanged().Add(*this, std::bind_front(&GameStateListener::OnGameStateChanged, this));
}
