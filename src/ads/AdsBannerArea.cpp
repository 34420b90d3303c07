/*
 * Shrinks a rectangle by moving the anchor at the banner's edge. OnCreate remembers the original
 * anchors and enters the area in the manager's shared list, which OnDestroy leaves again; each
 * enabling starts the manager's refit. SetArea always reckons from the remembered anchors, so
 * repeated calls do not add up.
 */
#include "ads/AdsBannerArea.h"

#include "Base/AdsSettings.h"
#include "ads/AdsManager.h"
#include "platform/ui/UiRect.h"

namespace Base::Ads {

void AdsBannerArea::OnCreate() {
    if (!rectTransform) rectTransform = Object().Get<UiRect>();
    if (rectTransform) {
        // Without a rectangle at this point, the defaults of 0 and 1 remain the base that SetArea
        // reckons from.
        anchorMin = rectTransform->AnchorMin();
        anchorMax = rectTransform->AnchorMax();
    }
    AdsManager::State().AdsBannerAreaList.push_back(*this);
}

void AdsBannerArea::OnEnable() {
    Start(AdsManager::UpdateBannerArea());
}

void AdsBannerArea::OnDestroy() {
    // Entries whose area is already gone are swept out along with this one.
    std::erase_if(AdsManager::State().AdsBannerAreaList, [this](const auto& area) { return !area || &*area == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (AdsManager::SettingsAds().useBanner == AdMediation::NONE) return;
    if (!rectTransform) rectTransform = Object().Get<UiRect>();
    if (!rectTransform) return AdsManager::LogError(Object().name + " AdsBannerArea rectTransform NULL");

    if (bannerPos == BannerPos::TopCenter) {
        // With a remembered top of 1 and a share of 0.1, the top edge lands at 0.9.
        rectTransform->SetAnchorMax(anchorMax - Vec2(0, newAnchor));
    } else if (bannerPos == BannerPos::BottomCenter) {
        rectTransform->SetAnchorMin(anchorMin + Vec2(0, newAnchor));
    } else {
        rectTransform->SetAnchorMin(anchorMin);
        rectTransform->SetAnchorMax(anchorMax);
    }
}

}  // namespace Base::Ads
