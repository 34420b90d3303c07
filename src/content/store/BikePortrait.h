#pragma once

#include "content/ui/UiKit.h"

struct BikeDef;

/// A picture of the bike's own model on a clear ground, 3 wide to 2 high. It is taken when it is first drawn.
UiImage& AddBikePortrait(Ui ui, const BikeDef& bike, Vec2 at, float width);
