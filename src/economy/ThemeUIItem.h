#pragma once

#include "economy/UIItem.h"
#include "framework/HubEnums.h"

/// A theme's card: how far the player has come in it, and with how many stars.
class ThemeUIItem : public UIItem {
public:
    ZorvGame::Ultilities::LEVELTHEME theme{};
    Ref<UiText> textTotalThemeStar;
    int currentHigestMapInTheme = 0;

    void OnPressDown();

private:
    void OnEnable() override;
};
