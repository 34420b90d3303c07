#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

// Small components that hand the parts of a popup element to `GUIManager` while the element is there.

class PointerTrigger;
class ScrollView;
class ThemeUIItem;
class UiButton;
class UiImage;
class UiRect;
class UiText;

namespace ZorvGame::Ultilities {
class GUIManager;
}

/// One of the four race controls.
class ControlRegistrar : public Component {
public:
    Ref<UiButton> button;

protected:
    using TargetField = Ref<SceneObject> ZorvGame::Ultilities::GUIManager::*;
    using ButtonField = Ref<UiButton> ZorvGame::Ultilities::GUIManager::*;
    ControlRegistrar(TargetField targetField, ButtonField buttonField);

private:
    void OnEnable() override;
    void OnDisable() override;

    const TargetField targetField_;
    const ButtonField buttonField_;
};

class AddGasTarget : public ControlRegistrar {
public:
    AddGasTarget();

    Ref<PointerTrigger> eventTrigger;

    /// Tells the bike that the gas has just been pressed.
    void OnClickGass(bool click);
};

struct AddReverseTarget : ControlRegistrar {
    AddReverseTarget();
};

struct AddLeftLeanTarget : ControlRegistrar {
    AddLeftLeanTarget();
};

struct AddRightLeanTarget : ControlRegistrar {
    AddRightLeanTarget();
};

/// The race HUD's labels and progress bar.
class AddLevelText : public Component {
public:
    Ref<UiText> levelTimeText, levelLoseText, levelMoneyText;
    Ref<UiImage> fill;
    Ref<UiRect> playerPos;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The level list, which the hub fills with cards and slides them in.
class AddLevelReff : public Component {
public:
    Ref<SceneObject> levelContent;
    Ref<ScrollView> levelCroll;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
};

/// The theme list and its cards, which the hub slides in.
class AddThemeReff : public Component {
public:
    std::vector<Ref<ThemeUIItem>> themeUIItems;
    Ref<ScrollView> themeScroll;

private:
    void OnStart() override;
    void OnDisable() override;
};

/// The finish screen's cash breakdown.
class LevelInfoRef : public Component {
public:
    Ref<UiText> totalCashText, levelPassedCashText, flipBonusCashText, cashCollectCashText, starBonusCashText;
    Ref<SceneObject> targetFinishMoney;  ///< where the x3 coins fly to

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fills the version labels of the opening screen.
class OpeningData : public Component {
public:
    Ref<UiText> textGameVersion, textEngineVersion;

private:
    void OnStart() override;
};
