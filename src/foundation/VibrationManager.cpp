/*
 * Plays haptic pulses, which Vibrate holds back by a stored switch and a minimum gap. The switch
 * is read from the preferences on each use and counts as on until a value is stored. The manager
 * created last and the time of the last pulse are kept per run, outside the component. Changes of
 * the toggle are stored only after CheckIsOn has bound it, so that call has to follow the
 * component's creation.
 */
#include "foundation/VibrationManager.h"

#include "platform/core/Engine.h"
#include "platform/device/Haptics.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/UiControls.h"

namespace {

constexpr const char* kPreference = "VibrationsController";

struct Pulses {
    Ref<VibrationManager> manager;
    double lastTime = 0;
};

}  // namespace

Ref<VibrationManager> VibrationManager::instance() {
    return PerRun<Pulses>().manager;
}

int VibrationManager::IsOn() {
    return Prefs::GetInt(kPreference, 1);
}

void VibrationManager::SetIsOn(int value) {
    if (value == IsOn()) return;
    Prefs::SetInt(kPreference, value);
    Prefs::Save();
}

void VibrationManager::Vibrate(int power) {
    double& lastTime = PerRun<Pulses>().lastTime;
    // After a pulse at 5.0 s, a call at 5.05 s is dropped and one at 5.2 s plays. A dropped call
    // leaves lastTime alone, so a steady stream of calls still pulses.
    if (power == 0 || IsOn() <= 0 || Time::Now() - lastTime <= vibrationDelay) return;
    lastTime = Time::Now();
    if (power == 1) TriggerLightImpact();
    if (power == 2) TriggerMediumImpact();
    if (power == 3) TriggerHeavyImpact();
}

void VibrationManager::OnToggleChanged(bool isOn) {
    SetIsOn(isOn);
    // The sample bypasses Vibrate, so it neither waits for the gap nor restarts it.
    if (isOn) TriggerVibrate();
}

void VibrationManager::CheckIsOn() {
    const Ref<VibrationManager> manager = instance();
    if (!manager || !manager->vibrationsToggle) return;
    Event<bool>& changed = manager->vibrationsToggle->onValueChanged;
    // Removing first keeps repeated calls from binding the toggle twice.
    changed.Remove(*manager);
    changed.Add(*manager, [manager](bool isOn) { manager->OnToggleChanged(isOn); });
    manager->ShowChoice();
}

void VibrationManager::TriggerDefault() {
    Haptics::Play(HapticPreset::Default);
}

void VibrationManager::TriggerVibrate() {
    TriggerSuccess();
}

void VibrationManager::TriggerSelection() {
    Haptics::Play(HapticPreset::Selection);
}

void VibrationManager::TriggerSuccess() {
    Haptics::Play(HapticPreset::Success);
}

void VibrationManager::TriggerWarning() {
    Haptics::Play(HapticPreset::Warning);
}

void VibrationManager::TriggerFailure() {
    Haptics::Play(HapticPreset::Failure);
}

void VibrationManager::TriggerLightImpact() {
    Haptics::Play(HapticPreset::LightImpact);
}

void VibrationManager::TriggerMediumImpact() {
    Haptics::Play(HapticPreset::MediumImpact);
}

void VibrationManager::TriggerHeavyImpact() {
    Haptics::Play(HapticPreset::HeavyImpact);
}

void VibrationManager::OnCreate() {
    PerRun<Pulses>().manager = this;
}

void VibrationManager::OnEnable() {
    ShowChoice();
}

void VibrationManager::OnStart() {
    PerRun<Pulses>().lastTime = Time::Now();
}

void VibrationManager::ShowChoice() const {
    // Any stored value above 0 shows as on, the same test as in Vibrate.
    if (vibrationsToggle) vibrationsToggle->SetIsOn(IsOn() > 0, false);
}
