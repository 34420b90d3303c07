#pragma once

#include "economy/Offer.h"

/// Lends the player a better bike for one race and then, for ten seconds, offers to let them keep it: for nearly all
/// their coins, and an ad or a purchase.
class TryNewBike : public Offer {
public:
    enum Element {
        kShowcase,
        // Before the race.
        kInvitation,
        kTryButton,
        // After it.
        kSaleHeadline,
        kSaleTerms,
        kPurchaseButton,
        kAdButton,  ///< its children 0, 3 and 4 hold the labels of the price, the countdown and the percentage
        kCloseButton,
    };
    static constexpr const char* kBike = "Bike_04";
    static constexpr float kCountdownSeconds = 10;

    float timeAutoClose = kCountdownSeconds;  ///< seconds left
    int priceToBuy = 0;                       ///< coins

    void TestLevel();
    void OnPressIAP();
    void IAPUnlockBike();
    void WatchAdsUnlockBike();
    void CloseTryNewBike();
    /// Ends the offer with confetti, the current bike staying the current one.
    void ToFinish(float wait);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine StartCour();
    Routine Invite();
    Routine Sell();
    Routine WaitCloseTryNewBike();
    Routine IFinish(float wait);
    void ShowPrice();
    void KeepBike();
    void CloseThenFinish(float wait);
};
