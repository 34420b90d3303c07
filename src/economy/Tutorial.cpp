/*
 * Types the hub's current hint letter by letter after a short pause and a sound, and logs presses
 * on tutorial buttons under a common event prefix.
 */
#include "economy/Tutorial.h"

#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/SoundManager.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void Tutorial::OnStart() {
    Start(Type(GUIManager::Instance().currentTutorial));
}

// Taken by value, so the routine keeps its own copy across the waits.
Routine Tutorial::Type(std::string hint) {
    co_await RealSeconds(0.5);
    SoundManager::Instance().PlaySound(SoundName::PopUI, AudioSetting::Default, 1);
    textTutorial->SetText("");
    for (const char letter : hint) {
        textTutorial->SetText(textTutorial->Text() + letter);
        co_await RealSeconds(0.015);
    }
    co_await RealSeconds(1.5);
}

void LogFBTutorialClick::LogTutoriaClick(const std::string& value) {
    ZorvHelper::LogEvent("Tutorial_Click_" + value);
}
