#pragma once

#include "platform/spline/SplineFollower.h"

/// Paces followers that chase the bike. They never drop below `speed`, which is what the rider has to beat, and hurry
/// when they have fallen behind, so that the danger stays in the picture.
class Pursuer : public Component {
public:
    /// `followers` has the leader first, which stops hurrying `closest` metres behind the bike.
    Pursuer(std::vector<Ref<SplineFollower>> followers, float speed, float closest)
        : followers_(std::move(followers)), speed_(speed), closest_(closest) {}

private:
    void OnFixedUpdate() override;

    std::vector<Ref<SplineFollower>> followers_;
    float speed_, closest_;
};
