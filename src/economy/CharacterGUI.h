/*
 * Puts rider names on the browsing and buying steps that Showroom provides, and fixes the kind of
 * inventory to Rider.
 */
#pragma once

#include "economy/Showroom.h"

/// The rider screen.
class CharacterGUI : public Showroom {
public:
    CharacterGUI() : Showroom(Inventory::Kind::Rider) {}

    // Refers to the base's own index, as lastChar does to its model, so a write through either
    // reaches the showroom directly.
    int& currentChar = index_;
    Ref<SceneObject>& lastChar = model_;
    Ref<UiText> textCharacterName;

    void NextChar() { Browse(+1); }
    void PreChar() { Browse(-1); }
    void BuyCharacterAndSkinWithCoins() { BuyWithCoins(); }
    void UnlockCharacterWithCoins() { BuyItem(); }
    void UnlockCharacterAds() { GrantItem(); }
    void BuyCharacterSkinWithCoin() { BuySkin(); }
    void BuyCharacterSkinWithAds() { GrantSkin(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<Ref<SceneObject>>& Models() const override;
    Ref<SkinButton> SelectedSkin() const override;
    void Present(SceneObject& model) override;
};
