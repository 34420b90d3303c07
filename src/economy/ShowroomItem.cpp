/*
 * Puts skins on the showroom's models: a bike shares one material among its renderers, while a
 * rider has a single renderer and looks up its stored skin by name when enabled.
 */
#include "economy/ShowroomItem.h"

#include "framework/GUIManager.h"
#include "platform/render/MeshRenderer.h"

using namespace ZorvGame::Ultilities;

void BikeUIItem::OnCreate() {
    currentWatchAds = Inventory::Views(Object().name);
}

MaterialRef BikeUIItem::currentSkin() const {
    // The first renderer speaks for the whole bike, because `ChangeSkin` gives them all one
    // material.
    return skinsMesh.at(0)->material;
}

void BikeUIItem::ChangeSkin(const MaterialRef& skin) {
    for (const Ref<MeshRenderer>& renderer : skinsMesh) renderer->material = skin;
}

void CharacterItem::OnEnable() {
    const std::string stored = Inventory::CurrentSkin(Inventory::Kind::Rider, Object().name);
    for (const MaterialRef& skin : GUIManager::Instance().playerSkins) {
        if (skin->name == stored) ChangeSkin(skin);
    }
}

MaterialRef CharacterItem::currentSkin() const {
    return skinMesh->material;
}

void CharacterItem::ChangeSkin(const MaterialRef& skin) {
    skinMesh->material = skin;
}
