#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiButton;
class UiText;

/// The version label. Taps on it work the hidden debug switch.
class VersionInfo : public Component {
public:
    // Both are taken from its own object when they are not set.
    Ref<UiText> version;
    Ref<UiButton> button;

    void SetText(std::string text);
    void UpdateVersionInfo();

private:
    void OnCreate() override;
    void OnStart() override { UpdateVersionInfo(); }
};
