#pragma once

#include "platform/scene/Component.h"

class UiText;
namespace ZorvGame::Ultilities {
class SmallPopup;
}

/// The offer of a revive. When its countdown runs out, the lose screen takes over.
class RevivePanel : public Component {
public:
    float timeAutoClose = 8;  ///< seconds left
    Ref<UiText> textCountDown;
    RoutineHandle currentCour;
    Ref<ZorvGame::Ultilities::SmallPopup> popup;

    void StopInitCour();
    /// Lets a stopped countdown go on from where it was: the revive ad gave no reward.
    void ResumeCountdown();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine InitCour();
    Routine CountDown();
};
