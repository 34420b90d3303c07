#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class ScrollView;
class UiImage;
class UiText;

/// The store's three tabs, which follow its scroll view. That is looked for once the parent has three children.
class ContentText : public Component {
public:
    Ref<ScrollView> shopScrollRect;
    std::array<Ref<UiImage>, 3> imagesContext;  ///< the tabs' highlights
    std::array<Ref<UiText>, 3> textsContext;

    /// Highlights the tab of that normalised scroll position. Beyond either end nothing changes.
    void CheckPosTextScroll(Vec2 position);
    void SetShopScrollValue(float value);

private:
    void OnStart() override;
    void OnDisable() override;

    Routine FollowScrollView();
};
