#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class AspectFitter;
class UiRect;

/// Stands where the banner does, and publishes the height to keep free as `AdsSettings::customSafeBannerArea`.
class AdsBannerObj : public Component {
public:
    Ref<AspectFitter> aspectRatioFitter;
    float defaultScreenWidth = 480;
    float defaultAspectRatio = 6.8f;
    float aspectRatio = 6.8f;
    bool isDebug = false;

    void SetActive(bool active);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Fit(float shortSide);

    Ref<UiRect> parent;
    Vec2 parentSizeDelta{0};
};
