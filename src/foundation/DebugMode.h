#pragma once

#include "platform/scene/Component.h"

/// The hidden debug switch: seven taps on the version label turn it on, one more turns it off. It survives restarts.
class DebugMode : public Component {
public:
    static constexpr int kTapsToSwitchOn = 7;

    static Ref<DebugMode> instance();
    static bool IsOn();
    static void SetIsOn(bool on);
    /// Raised on every change, and once when the component first runs.
    static Event<bool>& OnChanged();
    /// Taps so far. Without an instance nothing is counted.
    static int Count();
    static void SetCount(int taps);

private:
    void OnCreate() override;
    void OnStart() override;

    int count = 0;
};

/// Lets a scene react to the debug switch.
class DebugModeListenner : public Component {
public:
    Binding debugIsOn;
    Binding debugIsOff;

private:
    void OnCreate() override;
};
