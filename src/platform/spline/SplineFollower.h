#pragma once

#include "platform/spline/Spline.h"

/// Carries its object along a spline, z axis first, one fixed step at a time. A rigid body on the object is driven
/// rather than placed, so that it pushes what it meets.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    bool follow = false;
    float followSpeed = 1;  ///< metres a second
    /// At the end it starts over; otherwise it stays there.
    bool loop = false;
    /// Raised each time it arrives at the end.
    Binding onEndReached;

    float Percent() const { return percent_; }
    /// Puts the object there at once, raising nothing.
    void SetPercent(float percent);

private:
    void OnFixedUpdate() override;
    void DriveTo(const SplineSample& sample);

    float percent_ = 0;
};
