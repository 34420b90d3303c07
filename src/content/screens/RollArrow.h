#pragma once

#include "platform/scene/Assets.h"

/// Two arrows that circle a bike's body, the way a lean to that side rolls it.
Template RollArrow(bool left);
