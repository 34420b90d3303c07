#pragma once

#include "gameplay/Motorbike.h"

/// The older, plainer twin of `BikeController`, for trying a rig out: it knows nothing of the race, the HUD or money.
/// No level uses it.
class BikeTest : public Motorbike, public LeanData {
public:
    Ref<AudioSource> audioSource;  ///< the engine's, found on the body

    void PerformCrash() override;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void CountFlips();
};
