/*
 * Shows the lose popup when enabled, and keeps it registered with the GUI manager until disabled.
 */
#include "economy/LosePanel.h"

#include "framework/GUIManager.h"
#include "framework/SmallPopup.h"

using namespace ZorvGame::Ultilities;

void LosePanel::OnEnable() {
    GUIManager::Instance().losePanel = popup;
    popup->ShowPopup();
}

void LosePanel::OnDisable() {
    GUIManager::Instance().losePanel = nullptr;
}
