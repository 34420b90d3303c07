#pragma once

#include "content/levels/LevelSite.h"

/// What the bike rides on, and the dead zones under every gap and under the whole level.
void AddTrackColliders(const LevelSite& site);
