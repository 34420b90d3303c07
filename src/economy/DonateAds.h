#pragma once

#include <span>

#include "economy/IAPButtonExtent.h"
#include "economy/Offer.h"

/// Asks every few finishes for an ad or a purchase, and closes by itself. What the player has earned is paid once:
/// when they claim it, close the offer or quit.
class DonateAds : public Offer {
public:
    enum Element {
        kAdButton,
        kRemoveAdsButton,  ///< never shown
        // The prizes of a claim panel fly from its children 2, 4 and 6.
        kAdClaim,
        kComboClaim,
        kComboButton,
        kCloseButton,
    };
    using Prize = IAPButtonExtent::IAPReward;
    static constexpr Prize kAdPrizes[] = {{CURRENCY::Money, 500}};
    static constexpr Prize kComboPrizes[] = {{CURRENCY::Money, 5000}, {CURRENCY::Diamond, 5}, {CURRENCY::Energy, 55}};

    RoutineHandle secondCour;  ///< closes the offer after a failure

    void Donate1Video();
    void LogIAP();
    void IAPRemoveCombo();
    void FailedIAP();
    void ClaimFreeVideo();
    void ClaimIAPRemove();
    void CloseDonateAds();
    /// For a completed purchase of the remove-ads button.
    void IAPRemove();
    void StopInitCour();
    void StopSecondCour();

private:
    void OnStart() override;
    void OnAppQuit() override;

    Routine InitCour();
    Routine WaitCloseBtn();
    Routine CloseAfter(float seconds);
    Routine ShowClaimPanel(Element panel);
    void FailedDonateAds();
    void Earn(Element claimPanel, std::span<const Prize> prizes);
    void Celebrate(float wait);
    void ToFinish(float wait);
    void PayWhatIsOwed();
    /// Nothing has been earned yet, and the offer has not ended.
    bool IsOpen() const { return !HasEnded() && !claimPanel_; }

    std::optional<Element> claimPanel_;
    std::span<const Prize> owed_;
};
