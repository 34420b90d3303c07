#pragma once

#include "platform/core/Event.h"

enum class HapticPreset { Default, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Short vibrations, on the first device that can rumble. Without one nothing is felt.
namespace Haptics {

void Play(HapticPreset preset);
/// Raised for every preset played, felt or not.
Event<HapticPreset>& Played();

}  // namespace Haptics
