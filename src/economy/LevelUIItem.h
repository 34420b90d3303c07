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

    /// A race takes one energy, and needs it even while everything is unlocked, when it takes none.
    static bool HasEnergy();

    void Unlock() override;
    void OnPressDown();
    /// Tells the player that this race cannot start, and, if that is why, that there is no energy for it.
    void Warn();

private:
    void OnEnable() override;

    int Position() const;
    void ShowBestTime();
    void LightStars(int count);
};
