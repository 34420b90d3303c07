#pragma once

#include "platform/scene/Component.h"

class UIAnim;

namespace Base::Ads {

/// Takes the medium rectangle out of the way when the animated panel on its object comes in.
class AdsManagerMRecHelper : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<UIAnim> uiAnim;
};

}  // namespace Base::Ads
