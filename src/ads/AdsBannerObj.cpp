/*
 * Compares the parent's size with the last one seen, late in each frame, and refits this object
 * when it differs. Fit derives the height from the parent's shorter side and writes it to the
 * shared ad settings.
 */
#include "ads/AdsBannerObj.h"

#include "Base/AdsSettings.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UiLayout.h"

using namespace Base::Ads;

void AdsBannerObj::SetActive(bool active) {
    Object().SetActive(active);
}

void AdsBannerObj::OnCreate() {
    if (!aspectRatioFitter) aspectRatioFitter = Object().Get<AspectFitter>();
}

void AdsBannerObj::OnLateUpdate() {
    if (!parent && aspectRatioFitter && Object().Parent()) parent = Object().Parent()->Get<UiRect>();
    // The remembered size starts at zero, so the first parent with a real size triggers a fit.
    if (!parent || glm::distance(parent->Size(), parentSizeDelta) < 1e-5f) return;
    parentSizeDelta = parent->Size();
    Fit(std::min(parentSizeDelta.x, parentSizeDelta.y));
}

void AdsBannerObj::Fit(float shortSide) {
    // A short side of 1080 at a ratio of 6.8 gives about 158.8, which is published below as 158
    // because the cast drops the fraction.
    const float height = shortSide / defaultAspectRatio;
    aspectRatio = shortSide / defaultScreenWidth;
    Object().Get<UiRect>()->SetSizeDelta({shortSide, height});
    const int area = AdsManager::SettingsAds().customSafeBannerArea = static_cast<int>(height);
    if (isDebug) Log::Info("customSafeBannerArea Changed: {} aspectRatio: {:.3f}", area, aspectRatio);
}
