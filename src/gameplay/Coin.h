#pragma once

#include "platform/scene/Component.h"

/// Pays the rider once, then disappears.
class Coin : public Component {
public:
    bool hasClaim = false;

private:
    void OnTriggerEnter(const Collider& other) override;
};
