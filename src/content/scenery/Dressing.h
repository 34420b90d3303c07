#pragma once

#include "content/scenery/Land.h"

namespace Scenery {

/// How near a thing stands, which decides how it is batched, shadowed and culled.
enum class Tier { Cover, Near, Middle, Far, Skyline, Cloud };

/// One placed model.
struct Piece {
    Tier tier;
    Placement placement;
    float reach;  ///< no part of it is further sideways from its origin
    Mesh::Recipe model;
    Rotor rotor;
    bool ridesSwell = false;
};

/// Decides where everything of a theme stands in one level. Nothing is modelled yet.
std::vector<Piece> Dress(const Land& land, const Theme& theme, int level);

}  // namespace Scenery
