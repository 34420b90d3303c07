#pragma once

#include "platform/scene/Component.h"

class BikeController;
class UiRect;

/// Shakes an element of the race HUD when the bike lands hard.
class ShakeGUI : public Component {
public:
    Ref<UiRect> rect;
    RoutineHandle currentCour;
    bool isShaking = false;
    float duration = 0.5f;  ///< seconds
    float strength = 1;     ///< canvas units, at the hardest landing
    int vibration = 10;     ///< most swings a second
    float randomness = 90;  ///< degrees
    bool canShake = false;  ///< the player's setting, read when enabled

    /// `value` is the landing's strength, 0 to 1.
    void Shake(float value);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<BikeController> bike_;
};
