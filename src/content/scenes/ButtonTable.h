#pragma once

#include "framework/ButtonManager.h"

namespace ZorvGame::Ultilities {
class GameManager;
class GUIManager;
}  // namespace ZorvGame::Ultilities

/// What every routed button does. The bindings must not outlive the two managers.
std::vector<ZorvGame::Ultilities::ButtonData> ButtonTable(ZorvGame::Ultilities::GameManager& game,
                                                          ZorvGame::Ultilities::GUIManager& gui);
