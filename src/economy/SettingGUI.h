#pragma once

#include "platform/scene/Component.h"

class UiSlider;
class UiText;

/// Marks the settings panel. Its controls are the components below.
class SettingGUI : public Component {};

/// The switch for shadows, which acts on the scene's light at once.
class GraphicsSetting : public Component {
public:
    Ref<SceneObject> shadowTickBox;  ///< shown for on

    void SetTickBoxShadow();

private:
    void OnEnable() override;
};

/// The switches for HUD shake and effects.
class VisualSetting : public Component {
public:
    Ref<SceneObject> guiShakeTickBox, effectTickBox;  ///< shown for on

    void SetTickBoxGUIShake();
    void SetTickBoxEffect();

private:
    void OnEnable() override;
};

/// The volume sliders.
class SoundSetting : public Component {
public:
    Ref<UiText> musicValueText, soundValueText;  ///< optional
    Ref<UiSlider> musicSlider, soundSlider;

    void UpdateMusic();
    void UpdateSound();

private:
    void OnEnable() override;
};
