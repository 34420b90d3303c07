/*
 * Connects the shared Showroom to the garage: it supplies the home scene's bikes and the selected
 * skin, and publishes the presented bike to GUIManager. It is registered there before the base is
 * enabled and withdrawn after the base is disabled.
 */
#include "economy/BikeGUI.h"

#include "economy/HomeUI.h"
#include "economy/ShowroomItem.h"
#include "economy/SkinButton.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/SceneDataHelper.h"

using namespace ZorvGame::Ultilities;

void BikeGUI::OnEnable() {
    GUIManager::Instance().currentBikeGUI = this;
    Showroom::OnEnable();
}

void BikeGUI::OnDisable() {
    Showroom::OnDisable();
    GUIManager::Instance().currentBikeSkinUI = nullptr;
    GUIManager::Instance().currentBikeGUI = nullptr;
}

const std::vector<Ref<SceneObject>>& BikeGUI::Models() const {
    return GameManager::Instance().homeSceneData->bikesHome;
}

Ref<SkinButton> BikeGUI::SelectedSkin() const {
    return GUIManager::Instance().currentBikeSkinUI;
}

void BikeGUI::Present(SceneObject& model) {
    GUIManager& gui = GUIManager::Instance();
    // Each model needs a BikeUIItem, which the home UI is updated from below.
    gui.currentBikeUIItem = model.Get<BikeUIItem>();
    gui.currentSelectedBike = model.name;
    GameManager::Instance().homeSceneData->homeUI->UpdateUIHomeBike(*gui.currentBikeUIItem);
}
