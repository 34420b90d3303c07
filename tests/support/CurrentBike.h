#pragma once

#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"

/// The bike of the race under way. Each revive brings a new one.
inline BikeController& Bike() {
    return *ZorvGame::Ultilities::LevelManager::Instance().currentBikeController;
}
