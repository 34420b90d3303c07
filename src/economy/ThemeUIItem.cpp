/*
 * Fills a theme's card from the saved progress when it is enabled, and unlocks it once a level has
 * been reached there. A press opens an unlocked theme, while a locked one answers with the
 * warning.
 */
#include "economy/ThemeUIItem.h"

#include <fmt/core.h>

#include "economy/Progress.h"
#include "framework/GUIManager.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void ThemeUIItem::OnEnable() {
    SetPressable(true);
    currentHigestMapInTheme = Progress::HighestLevel(theme);
    secondText->SetText(
        fmt::format("{}/{}", currentHigestMapInTheme, GUIManager::Instance().LevelItemsOf(theme).size()));
    if (currentHigestMapInTheme > 0 && !unlock) {
        if (Progress::TakeNew(theme)) newUnlock->SetActive(true);
        Unlock();
        textTotalThemeStar->SetText(
            fmt::format("{}/{}", Progress::StarTotal(theme), Progress::kRatedLevels * Progress::kMaxStars));
    }
    firstText->SetText(itemName);
    // This comes after the unlocking above, so a card opened just now already gets the white text.
    textTotalThemeStar->color = unlock ? kWhite : kBlack;
}

void ThemeUIItem::OnPressDown() {
    if (!GUIManager::Instance().allowPressButton()) return;
    if (!unlock) return OnWarning();
    GUIManager::Instance().ChoseTheme(theme);
    MoveOnAfter(0.5f);
}
