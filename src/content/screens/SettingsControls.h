#pragma once

#include "content/ui/UiKit.h"

/// Fills an area of 1080 × 520 with the volume sliders, the switches and the version label.
void BuildSettingsControls(Ui area);
