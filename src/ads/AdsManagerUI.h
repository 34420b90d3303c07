#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiButton;
class UiToggle;

namespace Base::Ads {

/// Ties a toggle or button of the developer panel to one of the manager's debug switches.
class AdsManagerUI : public Component {
public:
    explicit AdsManagerUI(std::string_view name = {}) : eventName(name) {}

    // Those of its own object when not set.
    Ref<UiToggle> toggle;
    Ref<UiButton> button;
    std::string eventName;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Base::Ads
