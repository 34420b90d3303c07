#pragma once

#include <any>
#include <string_view>

#include "platform/scene/Component.h"

enum class GameState {
    None,
    Main,
    Load,
    Init,
    Ready,
    Play,
    Pause,
    ReviceContinue,
    ReviceCheckPoint,
    WaitGameOver,
    GameOver,
    WaitComplete,
    Complete,
    Restart,
    Next,
    Shop,
    Tutorial,
    Other = 999
};

std::string_view ToString(GameState state);

/// A state machine for the whole run, with a payload that goes with each change.
/// Without a manager it reads None and ignores `Pause` and `SetCurrentState`; the rest throw.
class GameStateManager : public Component {
public:
    /// The new state, the one before, and the payload.
    using StateEvent = Event<GameState, GameState, const std::any&>;

    static Ref<GameStateManager> instance();
    static StateEvent& OnGameStateChanged();
    static GameState CurrentState();
    /// The state that already holds raises nothing.
    static void SetCurrentState(GameState state);
    static GameState Last();

    /// With `force` it passes through None, so that listeners hear of Main again.
    static void Main(bool force = false, std::any data = {});
    static void Load(std::any data = {}) { Enter(GameState::Load, std::move(data)); }
    static void Init(std::any data = {}) { Enter(GameState::Init, std::move(data)); }
    static void Ready(std::any data = {}) { Enter(GameState::Ready, std::move(data)); }
    static void Play(std::any data = {}) { Enter(GameState::Play, std::move(data)); }
    static void Pause() { SetCurrentState(GameState::Pause); }
    static void Restart(std::any data = {}) { Enter(GameState::Restart, std::move(data)); }
    static void Revice(bool isCheckpoint, std::any data = {});
    static void WaitGameOver(std::any data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
    static void GameOver(std::any data = {}) { Enter(GameState::GameOver, std::move(data)); }
    static void WaitComplete(std::any data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
    static void Complete(std::any data = {}) { Enter(GameState::Complete, std::move(data)); }
    static void Next(std::any data = {}) { Enter(GameState::Next, std::move(data)); }
    static void Shop(std::any data = {}) { Enter(GameState::Shop, std::move(data)); }
    static void Other(std::any data = {}) { Enter(GameState::Other, std::move(data)); }

    // For scene bindings.
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(std::any payload) { Ready(std::move(payload)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetComplete() { Complete(); }
    void SetGameOver() { GameOver(); }

private:
    void OnCreate() override;
    static GameStateManager& Living();
    static void Enter(GameState state, std::any data);

    GameState last = GameState::None;
    GameState current = GameState::None;
    std::any data;
};

/// Raises its binding when the machine enters the state that it watches.
class GameStateListener : public Component {
public:
    GameState state = GameState::None;
    Binding onStateChanged;
    bool listeningOnDisable = true;

    bool isActive() const { return IsLive(); }
    void OnGameStateChanged(GameState current, GameState last, const std::any& data);

private:
    void OnCreate() override;
};
