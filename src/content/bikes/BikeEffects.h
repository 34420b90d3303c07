#pragma once

#include "content/bikes/BikeCatalog.h"

class BikeController;

/// Gives a bike its engine and boost sounds, its dust, its exhaust and its boost flame.
void AddBikeEffects(BikeController& bike, const BikeGeometry& geometry);
