#pragma once

#include "platform/scene/Assets.h"

/// A charge of TNT.
class Explosive : public Component {
public:
    float explosionRadius = 5;
    float explosiveForce = 500;
    Template tntEffect;  ///< appears under the explosive's parent

    /// Throws every body in reach that is not tagged as a vehicle, and destroys its own object.
    void Explode();

private:
    bool hasExploded_ = false;
};

/// The bang of a charge or a crash, heard at full volume across the level.
void PlayBlastSound(Vec3 position);
