#pragma once

#include "platform/scene/Component.h"

class UiRect;
class UiText;

/// Lays its object out again, at once, when it is enabled and whenever the watched label changes.
class ContentFitterRefresh : public Component {
public:
    Ref<UiText> contentText;

    void RefreshContentFitters();
    /// The deepest rectangles first. One that is missing or inactive is passed over.
    static void RefreshContentFitter(Ref<UiRect> rect);

private:
    void OnEnable() override { RefreshContentFitters(); }
    void OnStart() override;
};
