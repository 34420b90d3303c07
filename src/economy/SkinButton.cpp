/*
 * Lets the player try on a skin and, if it is owned, keeps it. On enabling, the button of the
 * stored skin creates the selection marker and puts itself on. A press previews the skin; a locked
 * one then leads to the buy offer, an owned one is stored. The subclasses supply the screen and
 * record the selection in the UI hub.
 */
#include "economy/SkinButton.h"

#include "economy/BikeGUI.h"
#include "economy/CharacterGUI.h"
#include "economy/ShowroomItem.h"
#include "framework/GUIManager.h"
#include "platform/render/Material.h"

using namespace ZorvGame::Ultilities;

namespace {

bool Wears(const ShowroomItem& item, const Material& skin) {
    const std::string& worn = item.currentSkin()->name;
    // A worn material may carry the suffix, so the skin "Red" matches both "Red" and "Red
    // (Instance)".
    return worn == skin.name || worn == skin.name + " (Instance)";
}

}  // namespace

void SkinButton::OnCreate() {
    lockImage = Object().Child(0);
    currentWatchAdsCount = Inventory::SkinViews(skin->name);
}

void SkinButton::OnEnable() {
    ShowroomItem& item = Owner().Item();
    const std::string& itemName = item.Object().name;
    if (Inventory::CurrentSkin(Owner().Kind(), itemName) == skin->name) {
        GUIManager& gui = GUIManager::Instance();
        // The marker has to exist before `TryOn`, which moves it under this button.
        gui.currentArrowGO = Instantiate(gui.arrowSkin, &Object());
        TryOn();
    }
    if (Inventory::OwnsSkin(itemName, skin->name)) lockImage->SetActive(false);
}

bool SkinButton::isUnlock() const {
    return Inventory::OwnsSkin(Inventory::Current(Owner().Kind()), skin->name);
}

void SkinButton::ChangeSkin() {
    GUIManager& gui = GUIManager::Instance();
    Showroom& screen = Owner();
    if (!gui.allowPressButton() || Wears(screen.Item(), *skin) || !screen.Item().isUnlock()) return;

    gui.isSkinButton = true;
    TryOn();
    lockImage->SetActive(!isUnlock());
    // Returning here keeps a locked skin a mere preview: it is never stored as the current one.
    if (!isUnlock()) return screen.Offer(skinPrice, currentWatchAdsCount, watchAdsCount);

    gui.lastSkinItem = skin;
    screen.CloseOffer();
    Inventory::SetCurrentSkin(Inventory::Current(screen.Kind()), skin->name);
}

void SkinButton::TryOn() {
    Select();
    Owner().Item().ChangeSkin(skin);
    // Without a marker the skin still goes on.
    if (const Ref<SceneObject> marker = GUIManager::Instance().currentArrowGO) {
        marker->SetParent(&Object(), false);
        marker->SetLocalPosition(arrowPos);
        marker->SetActive(true);
    }
}

Showroom& BikeSkinUI::Owner() const {
    return *GUIManager::Instance().currentBikeGUI;
}

void BikeSkinUI::Select() {
    GUIManager::Instance().currentBikeSkinUI = this;
}

Showroom& CharacterSkinUpgrade::Owner() const {
    return *GUIManager::Instance().currentCharacterGUI;
}

void CharacterSkinUpgrade::Select() {
    GUIManager::Instance().currentCharacterSkinUI = this;
}
