#pragma once

#include <any>

#include "Base/GameStateManager.h"

class Camera;
class UiToggle;

/// The manager of in-game ads: a shell that shows none, and keeps the player's choice to hide them.
class AdvertyHelper : public Component {
public:
    static constexpr const char* TAG = "[ADVERTY] ";
    static constexpr const char* apiKey = "YOUR-API-KEY";

    /// Makes the start wait for the global game state to leave None, and the ad networks' start with it.
    bool autoInit = false;
    std::string androidKey, iphoneKey;
    bool isLazyLoadAllowed = true;
    Ref<UiToggle> hideAdInGameToggle;  ///< optional

    struct Shared {
        bool IsHideAdInGame = false;
        Event<bool> OnHideAdInGameChanged;
        Ref<Camera> gameCamera;
        bool IsInit = false;
    };
    static Shared& State();
    static Ref<AdvertyHelper> instance();

    static Routine DOInit();
    static void OnGameStateChanged(GameState current, GameState last, const std::any& data);
    static void UpdateCamera(const Ref<Camera>&) {}

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Marks the place of an in-game ad. As there are none, it takes its object away.
class AdvertyGO : public Component {
public:
    bool destroyIfDontUse = true;

private:
    void OnCreate() override;
    void OnEnable() override;
};
