#pragma once

#include "economy/UIItem.h"
#include "framework/HubEnums.h"

/// A level's card. Pressing it spends one energy and starts the race.
/// It is the child of a holder, whose place among its siblings is the level's position in the theme.
class LevelUIItem : public UIItem {
public:
    std::string levelTextIntro;  ///< the level's title
    ZorvGame::Ultilities::LEVELTHEME theme{};
    Ref<UiText> levelText, bestTimeText, bestTimeValueText;
    Color textColor;  ///< of a finished level's best time
    Ref<UiGraphic> star1, star2, star3;
    Ref<SceneObject> enegeryCost;
    Ref<Animator> noEnergyText;  ///< trigger "NoEnergy"

    void Unlock() override;
    void OnPressDown();

private:
    void OnEnable() override;

    int Position() const;
    void ShowBestTime();
    void LightStars(int count);
};
