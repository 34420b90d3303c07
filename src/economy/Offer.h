#pragma once

#include "Base/AdEnums.h"
#include "platform/scene/Component.h"

class IAPButtonExtent;
class PurchaseButton;
namespace ZorvGame::Ultilities {
class SmallPopup;
}

/// What the two offers between a race and its finish screen share. An offer drives its own group by element index,
/// and ends once, whatever reaches it.
class Offer : public Component {
public:
    Ref<ZorvGame::Ultilities::SmallPopup> popup;
    RoutineHandle currentCour;  ///< the main routine

protected:
    /// True the first time only. Stops the main routine, and the elements take no more touches.
    [[nodiscard]] bool End();
    bool HasEnded() const { return hasEnded_; }

    /// Binds the button of that element, which must be present.
    void OnPress(int element, Action handler);
    void Unbind(int element);
    /// Registers the purchase button of that element with the manager, for as long as it is on offer.
    PurchaseButton& ListPurchase(int element);
    void UnlistPurchase();
    /// `onAnswer` hears of every answer that comes while the offer is still there.
    void ShowRewardedAd(const std::string& placement, std::function<void(Base::Ads::AdEvent)> onAnswer);

    static void OpenFinishScreen();

private:
    Ref<IAPButtonExtent> listed_;
    bool hasEnded_ = false;
};
