#pragma once

#include "platform/scene/Component.h"

class UiToggle;

/// Haptic pulses and the player's switch for them. The statics work without a component; the component keeps the
/// settings screen's toggle.
class VibrationManager : public Component {
public:
    static constexpr double vibrationDelay = 0.1;  ///< seconds of game time between two pulses

    Ref<UiToggle> vibrationsToggle;

    static Ref<VibrationManager> instance();
    /// 1 is on, 0 off.
    static int IsOn();
    static void SetIsOn(int value);
    /// `power` is 0 for none, 1 light, 2 medium, 3 heavy.
    static void Vibrate(int power);

    /// Stores the choice; switching on gives a sample.
    void OnToggleChanged(bool isOn);
    /// Binds the toggle of `instance` and shows the stored choice on it.
    static void CheckIsOn();

    // One pulse each, whatever the switch says.
    static void TriggerDefault();
    static void TriggerVibrate();
    static void TriggerSelection();
    static void TriggerSuccess();
    static void TriggerWarning();
    static void TriggerFailure();
    static void TriggerLightImpact();
    static void TriggerMediumImpact();
    static void TriggerHeavyImpact();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void ShowChoice() const;
};
