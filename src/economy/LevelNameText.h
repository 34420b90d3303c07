#pragma once

#include "platform/scene/Component.h"

class UiText;

/// The banner that names the level and its theme at the start of a race, and closes itself.
class LevelNameText : public Component {
public:
    Ref<UiText> textLevelText;  ///< the title; its parent is the banner, whose animator has "EndTextLevel"
    Ref<UiText> textLevelText2;

private:
    void OnEnable() override;
};
