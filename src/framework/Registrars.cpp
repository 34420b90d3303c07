/*
 * Hands parts of the screen to `GUIManager` when their component arrives and takes them back in
 * `OnDisable`. The race controls and the HUD labels first check that the hub still holds their own
 * parts; the lists and the finish screen clear their fields without asking. The two lists also ask
 * the hub to slide their cards in after a wait. `OpeningData` leaves the hub alone and only fills
 * two labels.
 */
#include "framework/Registrars.h"

#include "framework/GUIManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/device/Device.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

/// Seconds that a list waits, for its panel to arrive, before its cards fly in.
constexpr float kListArrives = 0.75f;

GUIManager& Hub() {
    return GUIManager::Instance();
}

}  // namespace

// Pointers to members let one class serve all four controls: each subclass names the hub fields
// that it fills.
ControlRegistrar::ControlRegistrar(TargetField targetField, ButtonField buttonField)
    : targetField_(targetField), buttonField_(buttonField) {}

void ControlRegistrar::OnEnable() {
    button = Object().Get<UiButton>();
    Hub().*targetField_ = Object();
    Hub().*buttonField_ = button;
}

// If the new control is enabled before the old one is disabled, the hub already holds the new
// object here, and the old control must leave both fields alone.
void ControlRegistrar::OnDisable() {
    if ((Hub().*targetField_).Get() != &Object()) return;  // a newer HUD has taken over
    Hub().*targetField_ = nullptr;
    Hub().*buttonField_ = nullptr;
}

// The two fields must belong to the same control, since `OnDisable` compares the target alone and
// then clears both.
AddGasTarget::AddGasTarget() : ControlRegistrar(&GUIManager::gasTarget, &GUIManager::gasBtn) {}
AddReverseTarget::AddReverseTarget() : ControlRegistrar(&GUIManager::reverseTarget, &GUIManager::reverseBtn) {}
AddLeftLeanTarget::AddLeftLeanTarget() : ControlRegistrar(&GUIManager::leftLeanTarget, &GUIManager::leanLeftBtn) {}
AddRightLeanTarget::AddRightLeanTarget() : ControlRegistrar(&GUIManager::rightLeanTarget, &GUIManager::leanRightBtn) {}

// The flag is not read: each call counts as a press, and without a bike it does nothing.
void AddGasTarget::OnClickGass(bool) {
    if (const Ref<BikeController> bike = LevelManager::Instance().currentBikeController) bike->GasClick();
}

void AddLevelText::OnEnable() {
    GUIManager& hub = Hub();
    hub.levelMoneyText = levelMoneyText;
    hub.levelRestartTimeText = levelLoseText;
    hub.timeLevelText = levelTimeText;
    hub.playerImageFill = fill;
    hub.playerPosProgessionBar = playerPos;

    // The HUD is made anew after a pause or a revive, in the middle of a race.
    const LevelManager& level = LevelManager::Instance();
    // The parts are handed over before these calls, so that the refresh reaches the new labels and
    // not those of the HUD before.
    hub.UpdateLevelLoseTimeGUI();
    hub.UpdateLevelMoneyGUI();
    hub.UpdateLevelTimeGUI(level.levelTime);
    if (level.currentBikeController) hub.UpdatePlayerPosGUI(level.currentBikeController->PlayerPosOnSpline());
}

void AddLevelText::OnDisable() {
    GUIManager& hub = Hub();
    // `OnEnable` sets all five parts together, so comparing one of them tells whose they are.
    if (hub.timeLevelText != levelTimeText) return;  // a newer HUD has taken over
    hub.levelMoneyText = hub.levelRestartTimeText = hub.timeLevelText = nullptr;
    hub.playerImageFill = nullptr;
    hub.playerPosProgessionBar = nullptr;
}

// The content goes to the hub before the cards are spawned, and the spawning is done here so that
// it comes ahead of the slide-in that `OnStart` times.
void AddLevelReff::OnCreate() {
    Hub().levelScrollRect = levelCroll;
    Hub().levelContent = levelContent;
    Hub().SpawnLevelItemGUI();
}

void AddLevelReff::OnStart() {
    After(kListArrives, [] { Hub().ItemLevelEffectIn(); });
}

void AddLevelReff::OnDisable() {
    Hub().levelItems.clear();
    Hub().levelContent = nullptr;
    Hub().levelScrollRect = nullptr;
    Hub().DespawnLevelItemGUI();
}

void AddThemeReff::OnStart() {
    Hub().themeScrollRect = themeScroll;
    // The hub gets a copy of the list, which is why `OnDisable` empties both.
    Hub().themeItems = themeUIItems;
    After(kListArrives, [] { Hub().ItemThemeEffectIn(); });
}

void AddThemeReff::OnDisable() {
    Hub().themeScrollRect = nullptr;
    Hub().themeItems.clear();
    themeUIItems.clear();
}

void LevelInfoRef::OnEnable() {
    Hub().moneyFinishTarget = targetFinishMoney;
}

// Relies on one finish screen at a time, as the target is cleared without asking whose it is.
void LevelInfoRef::OnDisable() {
    Hub().moneyFinishTarget = nullptr;
}

void OpeningData::OnStart() {
    textGameVersion->SetText("Game Version " + Device::AppVersion());
    textEngineVersion->SetText("Zorv Engine Version " + Device::EngineVersion());
}
