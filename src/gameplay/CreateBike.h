#pragma once

#include "platform/physics/Collider.h"

class CheckTriggers;

/// Turns five placed objects into a bike's rig, with starting values for a bike's template to tune.
class CreateBike : public Component {
public:
    Ref<SceneObject> body, frontFork, rearFork, frontWheel, rearWheel;
    PhysicsMaterial rearWheelMaterial, frontWheelMaterial;
    Ref<CheckTriggers> checkTriggers;

    /// Puts a `BikeController` on this object. Does nothing when it has one already.
    void MakeBike();

private:
    void MakeBody();
    void MakeRearFork();
    void MakeFrontFork();
    void MakeController();
};
