#pragma once

#include "platform/scene/Component.h"

/// Keeps a decoration in step with the game. It only shows: nothing that the game reads may be changed from here.
class EveryFrame : public Component {
public:
    explicit EveryFrame(Action refresh) : refresh_(std::move(refresh)) {}

private:
    void OnLateUpdate() override { refresh_(); }

    Action refresh_;
};
