/*
 * Fills the settings area with four rows of controls and a version label. Each helper adds a
 * setting component to the area itself, builds the plates and controls, stores references to them
 * in the component, and binds the controls' events back to its methods. The components thus live
 * exactly as long as the area that holds their controls. Vibration is the exception in wiring: its
 * toggle gets its first state here and passes on each new one.
 */
#include "content/screens/SettingsControls.h"

#include "economy/SettingGUI.h"
#include "foundation/VersionInfo.h"
#include "foundation/VibrationManager.h"
#include "framework/SoundManager.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kRowHeight = 110;
// Leaves 10 between rows. Four rows take 3 * 120 + 110 = 470 of the area's 520, and the version
// label's 46 fits below them; a fifth row would not.
constexpr float kRowPitch = 120;
constexpr float kWidth = 1080;
// Two halves take 1068 of 1080, so a gap of 12 stays between them.
constexpr float kHalfWidth = 534;

/// `anchor` is Top for a whole row, or a top corner for half of one.
Ui AddSetting(Ui area, int row, Anchor anchor, Icon icon, const std::string& caption) {
    const Ui plate = area.Plate({.name = caption + " Setting",
                                 .anchor = anchor,
                                 .at = {0, -kRowPitch * static_cast<float>(row)},
                                 .size = {anchor == Anchor::Top ? kWidth : kHalfWidth, kRowHeight}});
    plate.Symbol({.icon = icon, .color = Palette::kCyan, .anchor = Anchor::Left, .at = {24, 0}, .size = 60});
    plate.Label({.text = caption, .fontSize = 42, .anchor = Anchor::Left, .at = {104, 0}});
    return plate;
}

// Returns the slider and hands out its percentage label through `percent`. The label is left
// empty, for the setting component to write to.
UiSlider& AddVolume(Ui plate, std::string name, Ref<UiText>& percent, Action onChanged) {
    percent =
        plate.Label({.name = "Percent", .fontSize = 42, .anchor = Anchor::Right, .at = {-16, 0}, .size = {110, 56}});
    // The slider covers 170 to 770 from the right, which leaves the caption the stretch from 104
    // to 310 from the left. It is as high as the row, so it can be grabbed anywhere in that
    // height. The new value is dropped, since the bound methods take none.
    return plate.Slider({.name = std::move(name),
                         .anchor = Anchor::Right,
                         .at = {-170, 0},
                         .size = {600, kRowHeight},
                         .onChanged = [onChanged](float) { onChanged(); }});
}

void Click() {
    SoundManager::Instance().PlayUIClickSound();
}

// Returns the tick, which nothing here shows or hides: a click only calls `flip` and then plays
// the sound. Keeping the tick in step with the setting is left to the component that receives it.
SceneObject& AddSwitch(Ui plate, std::string name, Action flip) {
    const TickBoxParts box = plate.TickBox({.name = std::move(name), .anchor = Anchor::Right, .at = {-10, 0}});
    box.button.onClick.Add(std::move(flip));
    box.button.onClick.Add(Click);
    return box.tick;
}

void AddVolumes(Ui area) {
    SoundSetting& sound = area->Add<SoundSetting>();
    // The component has to exist before its rows, because they write into its fields and bind to
    // its methods.
    sound.musicSlider = AddVolume(AddSetting(area, 0, Anchor::Top, Icon::Music, "Music"), "Music", sound.musicValueText,
                                  Bind(sound, &SoundSetting::UpdateMusic));
    sound.soundSlider = AddVolume(AddSetting(area, 1, Anchor::Top, Icon::Sound, "Sound"), "Sound", sound.soundValueText,
                                  Bind(sound, &SoundSetting::UpdateSound));
}

void AddSwitches(Ui area) {
    GraphicsSetting& graphics = area->Add<GraphicsSetting>();
    graphics.shadowTickBox = AddSwitch(AddSetting(area, 2, Anchor::TopLeft, Icon::Sun, "Shadows"), "Shadows",
                                       Bind(graphics, &GraphicsSetting::SetTickBoxShadow));
    VisualSetting& visual = area->Add<VisualSetting>();
    visual.effectTickBox = AddSwitch(AddSetting(area, 2, Anchor::TopRight, Icon::Wand, "Effects"), "Effects",
                                     Bind(visual, &VisualSetting::SetTickBoxEffect));
    visual.guiShakeTickBox = AddSwitch(AddSetting(area, 3, Anchor::TopLeft, Icon::Speed, "HUD shake"), "HudShake",
                                       Bind(visual, &VisualSetting::SetTickBoxGUIShake));

    VibrationManager& vibration = area->Add<VibrationManager>();
    // Holding a plain reference is sound because the component sits on the area and the toggle
    // lies beneath it. Unlike the switches, this one is told the new state and plays the click
    // itself.
    const auto onChanged = [&vibration](bool isOn) {
        vibration.OnToggleChanged(isOn);
        Click();
    };
    // IsOn() gives a number, of which everything above zero counts as on.
    vibration.vibrationsToggle = AddSetting(area, 3, Anchor::TopRight, Icon::Vibrate, "Vibration")
                                     .Toggle({.name = "Vibration",
                                              .isOn = VibrationManager::IsOn() > 0,
                                              .anchor = Anchor::Right,
                                              .at = {-10, 0},
                                              .onChanged = onChanged});
}

/// Tapping it often enough switches debug mode.
void AddVersion(Ui area) {
    UiText& label = area.Label(
        {.name = "Version", .look = TextLook::Caption, .fontSize = 24, .anchor = Anchor::Bottom, .size = {600, 46}});
    // Makes the text a target for taps, which the button on the same object depends on.
    label.receivesPointer = true;
    label.Object().Add<UiButton>();
    label.Object().Add<VersionInfo>();
}

}  // namespace

void BuildSettingsControls(Ui area) {
    area->Add<SettingGUI>();
    AddVolumes(area);
    AddSwitches(area);
    AddVersion(area);
}
