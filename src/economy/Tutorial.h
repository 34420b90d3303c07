#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiText;

/// Types out the hint of the running control tutorial, in real time so that slow motion does not slow it.
class Tutorial : public Component {
public:
    Ref<UiText> textTutorial;

private:
    void OnStart() override;
    Routine Type(std::string hint);
};

/// Reports a press on one of the tutorial's buttons.
class LogFBTutorialClick : public Component {
public:
    void LogTutoriaClick(const std::string& value);
};
