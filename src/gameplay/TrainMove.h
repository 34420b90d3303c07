#pragma once

#include "platform/scene/SceneObject.h"

class AudioSource;
class RigidBody;
class SplineFollower;

struct TrainPos {
    Ref<SplineFollower> spline;
    float posOnSpline = 0;  ///< where `MoveSecondPlace` starts it, 0 to 1
};

/// Sets a train going.
class TrainMove : public Component {
public:
    std::vector<Ref<RigidBody>> trainRigs;  ///< kinematic until it starts
    std::vector<TrainPos> trainsSplines;
    Ref<AudioSource> audioSource;  ///< switched off until it starts

    void MoveTrain();
    /// The same, from each follower's second starting place.
    void MoveSecondPlace();
};
