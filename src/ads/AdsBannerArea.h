#pragma once

#include "Base/AdEnums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class UiRect;

namespace Base::Ads {

/// Makes a rectangle that spans the screen's height give way to the banner, for players who see one.
class AdsBannerArea : public Component {
public:
    Ref<UiRect> rectTransform;  ///< its own when not set

    /// Gives up `newAnchor`, a share of the parent's height, at the banner's edge. Other positions give it all back.
    void SetArea(float newAnchor, BannerPos bannerPos);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Vec2 anchorMin{0}, anchorMax{1};
};

}  // namespace Base::Ads
