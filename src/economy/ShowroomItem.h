#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/Inventory.h"
#include "platform/scene/Assets.h"

struct Material;
class MeshRenderer;

/// A model of the home scene that can be browsed and bought. Its object is named like the item.
class ShowroomItem : public Component {
public:
    int priceToBuy = 0;  ///< coins
    int watchAds = 0;    ///< rewarded views that unlock it
    int currentWatchAds = 0;
    std::vector<Template> skins;  ///< its skin buttons, in slot order

    bool isUnlock() const { return Inventory::Owns(kind_, Object().name); }
    virtual std::shared_ptr<Material> currentSkin() const = 0;
    virtual void ChangeSkin(const std::shared_ptr<Material>& skin) = 0;

protected:
    explicit ShowroomItem(Inventory::Kind kind) : kind_(kind) {}

private:
    Inventory::Kind kind_;
};

class BikeUIItem : public ShowroomItem {
public:
    BikeUIItem() : ShowroomItem(Inventory::Kind::Bike) {}

    std::string bikeName;
    int topSpeed = 0;        ///< km/h
    float lean = 0;          ///< Nm
    float acceleration = 0;  ///< seconds
    int stars = 0;
    std::vector<Ref<MeshRenderer>> skinsMesh;

    std::shared_ptr<Material> currentSkin() const override;
    void ChangeSkin(const std::shared_ptr<Material>& skin) override;

private:
    void OnCreate() override;
};

/// Puts on its stored skin whenever it is shown.
class CharacterItem : public ShowroomItem {
public:
    CharacterItem() : ShowroomItem(Inventory::Kind::Rider) {}

    std::string characterName;
    Ref<MeshRenderer> skinMesh;

    std::shared_ptr<Material> currentSkin() const override;
    void ChangeSkin(const std::shared_ptr<Material>& skin) override;

private:
    void OnEnable() override;
};
