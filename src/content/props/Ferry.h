#pragma once

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

class AudioSource;

/// Takes its kinematic deck across a gap, keeping it under the bike as far as its top speed allows. A bike rolls
/// freely, so a deck that kept its own time would slide out from under a careful rider.
class Ferry : public Component {
public:
    Vec3 from{0}, to{0};  ///< the deck's places at the two lips
    float arc = 0;        ///< metres above the straight line, halfway across
    float topSpeed = 0;
    float berth = 0;         ///< where it keeps the bike, in metres ahead of the deck's origin
    Ref<AudioSource> motor;  ///< optional; heard while the deck moves

private:
    void OnFixedUpdate() override;

    float travelled_ = 0, speed_ = 0;  // level metres, and metres a second
};
