#pragma once

#include "platform/spline/SplineFollower.h"

/// Paces followers that chase the bike. They never drop below `speed`, which is what the rider has to beat, and hurry
/// when they have fallen behind, so that the danger stays in the picture.
class Pursuer : public Component {
public:
    std::vector<Ref<SplineFollower>> followers;  ///< the leader first
    float speed = 11;
    float closest = 5;  ///< metres behind the bike at which the leader stops hurrying

private:
    void OnFixedUpdate() override;
};
