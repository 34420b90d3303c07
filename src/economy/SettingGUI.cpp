/*
 * Connects the settings controls to the stored settings: enabling a component loads its controls,
 * and its other methods carry a change back. A tick box's active state is itself the value, stored
 * as the text "true" or "false". Sound settings are read in decibels but handed to the sound
 * manager as slider positions.
 */
#include "economy/SettingGUI.h"

#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/render/Light.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kVolumeRange = 45;  // dB from silent to full

/// Returns the setting that the tick now stands for.
const char* Flip(SceneObject& tick) {
    tick.SetActive(!tick.IsActiveSelf());
    return tick.IsActiveSelf() ? "true" : "false";
}

// Maps -45 dB to 0, -22.5 dB to 0.5 and 0 dB to 1. Values outside that range are clamped to the
// slider's ends.
float SliderPosition(float decibels) {
    return Clamp01((decibels + kVolumeRange) / kVolumeRange);
}

void ShowPercent(Ref<UiText> label, const UiSlider& slider) {
    if (label) label->SetText(std::to_string(static_cast<int>(slider.Value() * 100)));
}

}  // namespace

void GraphicsSetting::OnEnable() {
    shadowTickBox->SetActive(GameDatas::Shadow() == "true");
}

// Flip has to come first, because the light below is set from the tick's new state.
void GraphicsSetting::SetTickBoxShadow() {
    GameDatas::SetShadow(Flip(*shadowTickBox));
    const GameManager& game = GameManager::Instance();
    // Settings can be opened in a race or at home, and each has its own light. Anything but the
    // race GUI counts as home.
    const bool inRace = GUIManager::Instance().currentGUI == GUITEMPLATE::Game;
    const Ref<SceneDataHelper> scene = inRace ? game.gameSceneData : game.homeSceneData;
    scene->sceneLight->shadows = shadowTickBox->IsActiveSelf() ? Shadows::Soft : Shadows::None;
}

void VisualSetting::OnEnable() {
    guiShakeTickBox->SetActive(GameDatas::GUIShake() == "true");
    effectTickBox->SetActive(GameDatas::Effect() == "true");
}

void VisualSetting::SetTickBoxGUIShake() {
    GameDatas::SetGUIShake(Flip(*guiShakeTickBox));
}

void VisualSetting::SetTickBoxEffect() {
    GameDatas::SetEffect(Flip(*effectTickBox));
}

void SoundSetting::OnEnable() {
    musicSlider->SetValue(SliderPosition(GameDatas::MusicValue()), false);
    soundSlider->SetValue(SliderPosition(GameDatas::SoundValue()), false);
    // Called directly so that the labels and the sound manager match the loaded values before the
    // player moves a slider.
    UpdateMusic();
    UpdateSound();
}

void SoundSetting::UpdateMusic() {
    SoundManager::Instance().SetMusicSliderValue(musicSlider->Value());
    ShowPercent(musicValueText, *musicSlider);
}

void SoundSetting::UpdateSound() {
    SoundManager::Instance().SetSoundSliderValue(soundSlider->Value());
    ShowPercent(soundValueText, *soundSlider);
}
