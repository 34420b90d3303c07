#pragma once

#include "platform/scene/Assets.h"

class RigidBody;

/// An aeroplane under full power, until it is told to break up.
class PlaneFly : public Component {
public:
    /// Added to its body at every step, in the world's axes.
    static inline const Vec3 kThrust{25, 10, 0};

    AssetKey eplodeEffect;
    std::vector<Template> breakPart;
    Ref<SceneObject> breakSpawnPoint;
    Ref<RigidBody> rb;

    /// Replaces the plane with its wreck parts and a fireball.
    void SpawnBreakPart();

private:
    void OnStart() override;
    void OnFixedUpdate() override;
};
