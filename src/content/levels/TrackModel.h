#pragma once

#include "content/levels/LevelSite.h"

/// What the track looks like in its theme: the slab with its markings and cliff, and whatever is built on it.
void AddTrackModel(const LevelSite& site);
