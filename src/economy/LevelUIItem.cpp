/*
 * Draws a level's card from the stored progress each time it is enabled, and turns a press into a
 * race or a warning. The holder's place gives the position for best times, and one more gives the
 * number for locks and badges. Enabling shows the best time first and unlocks afterwards.
 */
#include "economy/LevelUIItem.h"

#include <fmt/core.h>

#include "economy/CurrencyManager.h"
#include "economy/Progress.h"
#include "economy/StarColors.h"
#include "framework/GUIManager.h"
#include "framework/PopupManager.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

int LevelUIItem::Position() const {
    return Object().Parent()->SiblingIndex();
}

void LevelUIItem::OnEnable() {
    SetPressable(true);
    ShowBestTime();
    const int number = Position() + 1;
    // A highest level of 3 opens the cards numbered 1 to 3. The `unlock` test keeps a card that is
    // already open from going through this again.
    if (GUIManager::Instance().currentHightestMapOfTheme >= number && !unlock) {
        if (Progress::TakeNew(theme, number)) newUnlock->SetActive(true);
        Unlock();
    }
    levelText->SetText(fmt::format("{:02}", number));
}

// Without a best time the text reads "00:00:00", and colours and stars stay as they are.
void LevelUIItem::ShowBestTime() {
    const std::optional<int> best = Progress::BestTime(theme, Position());
    bestTimeValueText->SetText(Progress::RaceTimeText(best.value_or(0)));
    if (!best) return;
    bestTimeText->color = bestTimeValueText->color = textColor;
    LightStars(Progress::StarsFor(*best));
}

void LevelUIItem::LightStars(int count) {
    star1->color = StarColor(count >= 1);
    star2->color = StarColor(count >= 2);
    star3->color = StarColor(count >= 3);
}

void LevelUIItem::Unlock() {
    UIItem::Unlock();
    enegeryCost->SetLocalScale(Vec3(1));
    enegeryCost->SetActive(true);
    bestTimeText->Object().SetActive(true);
    // Only an unfinished level gets three unlit stars here; otherwise this would put out those
    // that ShowBestTime has just lit.
    if (!Progress::BestTime(theme, Position())) LightStars(0);
}

bool LevelUIItem::HasEnergy() {
    return CurrencyManager::Energy() > 0;
}

void LevelUIItem::Warn() {
    if (!HasEnergy()) noEnergyText->SetTrigger("NoEnergy");
    GUIManager::Instance().RedWarning();
    OnWarning();
}

void LevelUIItem::OnPressDown() {
    GUIManager& gui = GUIManager::Instance();
    // Once a level is chosen further presses are dropped, so a second tap does not spend another
    // energy.
    if (!gui.allowPressButton() || gui.isLevelChosen) return;

    if (!unlock || !HasEnergy()) return Warn();
    PopupManager::Instance().ClosePopup(POPUP::LetsRace);
    CurrencyManager::Instance().SubtractEnergy(1);
    gui.ChoseLevel(Position());
    MoveOnAfter(0.75f);
}
