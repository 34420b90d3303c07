#pragma once

#include "platform/scene/Component.h"

class BikeController;

/// On the bike's body: sets off the level's triggers, and crashes the bike in a dead zone.
class CheckTriggers : public Component {
public:
    Ref<BikeController> bikeController;

private:
    void OnTriggerEnter(const Collider& other) override;
};
