#pragma once

#include "platform/scene/Assets.h"

/// Bursts in the world. Each plays once where it is instantiated, then removes itself.
namespace Effects {

/// The keys under which `RegisterEffects` puts the two in the catalogue.
inline constexpr const char* kCoinBlast = "CoinBlast";
inline constexpr const char* kExplosion = "Explosion";

/// Golden sparks, for a coin or a paid flip.
Template CoinBlast();
/// Fire, smoke and flying embers.
Template Explosion();
/// Splinters and dust of that colour.
Template Debris(Color color);
/// Dust and stars, where a ride comes to grief.
Template Wipeout();
/// A plume of spray.
Template Splash();

}  // namespace Effects

void RegisterEffects();
