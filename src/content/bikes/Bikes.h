#pragma once

/// Registers the templates "Bike_01" to "Bike_07", and says which layers pass through bike and rider.
void RegisterBikes();
