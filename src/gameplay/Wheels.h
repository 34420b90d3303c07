#pragma once

#include "platform/scene/Component.h"

/// On each wheel: knows whether it touches the ground, and takes boost pads.
class Wheels : public Component {
public:
    bool isGrounded = false;

private:
    void OnCollisionStay(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void OnTriggerEnter(const Collider& other) override;
};
