#include "economy/Offer.h"

#include "ads/AdsManager.h"
#include "economy/IAPButtonExtent.h"
#include "economy/IAPManager.h"
#include "economy/PopupElements.h"
#include "framework/GUIManager.h"
#include "framework/PopupManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"

using namespace ZorvGame::Ultilities;
using namespace Base::Ads;

namespace {
/// Game time runs on for a moment after an ad has been asked for.
constexpr float kAdTakesOver = 0.5f;
}  // namespace

bool Offer::End() {
    if (std::exchange(hasEnded_, true)) return false;
    currentCour.Stop();
    UnlistPurchase();
    popup->Object().GetOrAdd<UiGroup>().blocksTouches = false;
    return true;
}

void Offer::OnPress(int element, Action handler) {
    ElementOf(*popup, element)->GetInChildren<UiButton>()->onClick.Add(*this, std::move(handler));
}

void Offer::Unbind(int element) {
    ElementOf(*popup, element)->GetInChildren<UiButton>()->onClick.Remove(*this);
}

PurchaseButton& Offer::ListPurchase(int element) {
    listed_ = ElementOf(*popup, element)->GetInChildren<IAPButtonExtent>();
    IAPManager::instance()->iapButtonExtents.push_back(listed_);
    return *listed_->iapButton;
}

void Offer::UnlistPurchase() {
    std::erase(IAPManager::instance()->iapButtonExtents, listed_);
}

void Offer::ShowRewardedAd(const std::string& placement, std::function<void(AdEvent)> onAnswer) {
    // A countdown that finds the UI busy gives up, so it cannot take the offer away from under the ad.
    GUIManager::Instance().KeepBusy(kAdTakesOver);
    const auto whileOnOffer = [self = Ref(*this), onAnswer](AdEvent event, AdType) {
        if (self) onAnswer(event);
    };
    AdsManager::ShowVideoReward(whileOnOffer, placement, "default");
}

void Offer::OpenFinishScreen() {
    GUIManager::Instance().isFinishGUI = true;
    PopupManager::Instance().ShowPopup(POPUP::FinishPanel);
}
