/*
 * Fills the banner with the level's and theme's names from the GUI manager, then hands its exit to
 * delayed callbacks.
 */
#include "economy/LevelNameText.h"

#include "economy/Progress.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void LevelNameText::OnEnable() {
    const GUIManager& gui = GUIManager::Instance();
    textLevelText->SetText(gui.currenLevelTextName);
    textLevelText2->SetText(Progress::DisplayName(gui.currentTheme));

    SceneObject& banner = *textLevelText->Object().Parent();
    banner.SetActive(true);
    // The trigger and the closing are separate callbacks, so the banner's animation can play
    // before its popup goes.
    GameManager::Instance().DelayFucns(3, 1, Bind(*banner.Get<Animator>(), &Animator::SetTrigger, "EndTextLevel"),
                                       [] { PopupManager::Instance().ClosePopup(POPUP::LevelName); });
}
