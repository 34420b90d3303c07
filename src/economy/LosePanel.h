#pragma once

#include "platform/scene/Component.h"

namespace ZorvGame::Ultilities {
class SmallPopup;
}

/// The screen after a crash from which there is no revive.
class LosePanel : public Component {
public:
    Ref<ZorvGame::Ultilities::SmallPopup> popup;

private:
    void OnEnable() override;
    void OnDisable() override;
};
