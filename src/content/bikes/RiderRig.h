#pragma once

#include "content/bikes/RiderCatalog.h"
#include "content/models/RiderSkeleton.h"

class BikeController;
class Collider;

/// On a rider's hips. While riding, the rider is a single light body on a sprung joint, and the limbs are only posed
/// to reach the bar and the pegs. Once the bike has crashed they become bodies of their own.
class RiderRig : public Component {
public:
    /// Seats that rider on the bike, and enters the rider in the controller's lists.
    static void Mount(BikeController& bike, const BikeGeometry& geometry, const RiderDef& rider);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void AddSensors();
    void PoseOnBike();
    void GoLimp();

    Ref<BikeController> bike_;
    BikeGeometry geometry_;
    RiderSkeleton skeleton_;
    Ref<SceneObject> sensors_;  ///< back and head, while riding
    Vec3 velocityInSaddle_{0};  ///< before the step that ends the ride, whose impact the rider does not share
};
