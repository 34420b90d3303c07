/*
 * Puts bike names on the browsing and buying steps that Showroom provides, and fixes the kind of
 * inventory to Bike.
 */
#pragma once

#include "economy/Showroom.h"

/// The garage.
class BikeGUI : public Showroom {
public:
    BikeGUI() : Showroom(Inventory::Kind::Bike) {}

    // Refers to the base's own index, so writing it changes the showroom itself and there is no
    // copy to update.
    int& currentBike = index_;
    Ref<SceneObject>& lastBike = model_;

    void NextBike() { Browse(+1); }
    void PreBike() { Browse(-1); }
    void BuyBikeAndSkinWithCoins() { BuyWithCoins(); }
    void UnlockBikeWithCoins() { BuyItem(); }
    void UnlockBikeWithAds() { GrantItem(); }
    void BuyBikeSkinWithCoin() { BuySkin(); }
    void BuyBikeSkinWithAds() { GrantSkin(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<Ref<SceneObject>>& Models() const override;
    Ref<SkinButton> SelectedSkin() const override;
    void Present(SceneObject& model) override;
};
