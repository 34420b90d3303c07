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
    void IAPRemoveCombo() { Start(IIAPRemoveAdsCombo()); }
    void FailedIAP() { FailedDonateAds(); }
    void ClaimFreeVideo() { Claim(kAdClaim); }
    void ClaimIAPRemove() { Claim(kComboClaim); }
    void CloseDonateAds();
    /// For a completed purchase of the remove-ads button.
    void IAPRemove() { IIAPRemoveAds(); }
    void StopInitCour() { currentCour.Stop(); }
    void StopSecondCour() { secondCour.Stop(); }

private:
    void OnStart() override;

    Routine InitCour();
    Routine WaitCloseBtn();
    Routine CloseAfter(float seconds);
    void FailedDonateAds();
    Routine IFaildBuy();

    Routine IDonateVideo();
    Routine IIAPRemoveAdsCombo();
    Routine Earn(Element claimPanel, std::span<const Prize> prizes, void (DonateAds::*claim)());
    void Claim(Element panel);
    void IIAPRemoveAds();

    /// Ends the offer, pays what is owed and closes the other elements. False if it had ended before.
    [[nodiscard]] bool Leave(const std::vector<int>& dontClose);
    void PayWhatIsOwed();
    void ToFinish(float wait);
    void ToFinishAuto(float wait) { ToFinish(wait); }
    /// Nothing has been earned yet, and the offer has not ended.
    bool IsOpen() const { return !HasEnded() && !claimPanel_; }

    std::optional<Element> claimPanel_;
    std::span<const Prize> owed_;
};
