#pragma once

#include "content/levels/LevelSite.h"

/// The spawn point, which must be the level's first trigger, and the barrier.
void AddStart(LevelSite& site);
/// The finish line and all that follows it.
void AddFinish(LevelSite& site);
/// Makes the scenery's sea splash.
void AddSea(const LevelSite& site);
/// Builds each prop by its kind, checkpoints first. Throws `LevelFileError` for one that is described wrongly.
void AddProps(LevelSite& site, const std::vector<PropDef>& props);

/// One builder for each kind of prop. docs/levels.md lists their fields.
namespace Props {

using Builder = void(LevelSite& site, const PropDef& def);

Builder Checkpoint, Coins, CoinArc, Boost;               // Pickups.cpp
Builder Sign, Alert, Wind, Voice, Camera, Tutorial;      // Cues.cpp
Builder Crates, Tyres, Barrels, Hay;                     // Piles.cpp
Builder Tnt, TntChain, Plane;                            // Explosives.cpp
Builder Bridge;                                          // Bridge.cpp
Builder Lift, Crane, Helicopter, SwingDeck, Drawbridge;  // Platforms.cpp
Builder Lake, Ship;                                      // Water.cpp
Builder Spikes, Saw, Windmill;                           // Blades.cpp
Builder Boulder, Rockfall, Train, Crossing;              // Runaways.cpp

}  // namespace Props
