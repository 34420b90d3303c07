#pragma once

#include "platform/scene/Component.h"

/// The place in the start-up for asking leave to track. No platform of ours asks, so it only lets a moment pass.
class ATTHelper : public Component {
public:
    static constexpr bool isAppsFlyerAdRevenueStarted = false;

    static Routine DOCheckATT() { co_await Seconds(0.1); }
};
