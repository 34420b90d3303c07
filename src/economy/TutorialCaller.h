#pragma once

#include "platform/scene/Component.h"

enum class TutorialButton { Gas, Reverse, LeanLeft, LeanRight };

/// Starts one control tutorial when a level's trigger asks for it.
class TutorialCaller : public Component {
public:
    TutorialButton tutorialButton = TutorialButton::Gas;
    Binding onStartTutorial, onDoneTutorial;

    void TriggerTutorial();

private:
    void OnDisable() override;
};
