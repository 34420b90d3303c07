#pragma once

#include "economy/IAPButtonExtent.h"
#include "economy/UIItem.h"

/// A card of the store. It is never locked, and stays where its list puts it.
class IAPUIItem : public UIItem {
public:
    /// Does nothing while the UI is busy.
    void OnClick() override;
    /// Shakes the card and flashes red: the press buys nothing.
    void Refuse();

private:
    void OnCreate() override {}
};

/// Sells coins or energy for diamonds or a rewarded ad. Any other deal does nothing.
class IAPStoreCurrency : public Component {
public:
    IAPButtonExtent::IAPReward reward, buyWith;
    Ref<SceneObject> effectPos;  ///< where the reward flies from
    Ref<IAPUIItem> iapUIItem;    ///< taken from the same object

    bool IsOnSale() const { return IAPButtonExtent::IAPReward::IsOnSale({&reward, 1}); }
    void BuyTheItem();

private:
    void OnStart() override;

    void BuyWithDiamonds();
    void BuyWithAd() const;
};
