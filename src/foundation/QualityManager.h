#pragma once

#include "foundation/Singleton.h"

namespace ZorvGame::Ultilities {

enum class GameQuality { Low, Normal, High, Ultra };

/// Picks frame rate, texture detail and shadows from the device's memory when it is created.
class QualityManager : public Singleton<QualityManager> {
public:
    GameQuality gameQuality = GameQuality::High;

    /// Ultra changes nothing.
    void SwitchGameQuality(GameQuality quality);
    /// Switches to the device's tier, but leaves a stored choice of shadows alone.
    void AutoCheckQuality();

private:
    void OnCreate() override;
};

}  // namespace ZorvGame::Ultilities
