/*
 * Feeds Showroom with the home scene's rider models and the selected rider skin. When a model is
 * presented, its item and object name go to GUIManager and its display name to the label. The
 * screen is registered there before the base is enabled and withdrawn after the base is disabled.
 */
#include "economy/CharacterGUI.h"

#include "economy/ShowroomItem.h"
#include "economy/SkinButton.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void CharacterGUI::OnEnable() {
    GUIManager::Instance().currentCharacterGUI = this;
    Showroom::OnEnable();
}

void CharacterGUI::OnDisable() {
    Showroom::OnDisable();
    GUIManager::Instance().currentCharacterSkinUI = nullptr;
    GUIManager::Instance().currentCharacterGUI = nullptr;
}

const std::vector<Ref<SceneObject>>& CharacterGUI::Models() const {
    return GameManager::Instance().homeSceneData->charHome;
}

Ref<SkinButton> CharacterGUI::SelectedSkin() const {
    return GUIManager::Instance().currentCharacterSkinUI;
}

void CharacterGUI::Present(SceneObject& model) {
    GUIManager& gui = GUIManager::Instance();
    gui.currentChacraterUIItem = model.Get<CharacterItem>();
    gui.currentSelectedCharacter = model.name;
    textCharacterName->SetText(gui.currentChacraterUIItem->characterName);
}
