#include "economy/TutorialCaller.h"

#include "framework/GUIManager.h"

using namespace ZorvGame::Ultilities;

namespace {

/// In the order of `TutorialButton`.
constexpr struct {
    void (GUIManager::*show)(bool);
    Binding GUIManager::*onEnd;
} kLessons[] = {
    {&GUIManager::ShowGasTutorial, &GUIManager::endGasEvent},
    {&GUIManager::ShowReverseTutorial, &GUIManager::endRevreseEvent},
    {&GUIManager::ShowLeanLeftTutorial, &GUIManager::endLeanLeftEvent},
    {&GUIManager::ShowLeanRightTutorial, &GUIManager::endLeanRightEvent},
};

}  // namespace

// Starts the lesson picked by `tutorialButton`: the hub shows it and takes over the binding for
// its end, then the start binding fires.
void TutorialCaller::TriggerTutorial() {
    GUIManager& gui = GUIManager::Instance();
    // The enum value is the index, so LeanLeft, 2, picks the third row. Reordering either side
    // alone would start the wrong lesson.
    const auto& lesson = kLessons[static_cast<int>(tutorialButton)];
    (gui.*lesson.show)(true);
    gui.*lesson.onEnd = onDoneTutorial;
    onStartTutorial();
}

void TutorialCaller::OnDisable() {
    // Clears all four end bindings, whichever lesson this caller started.
    for (const auto& lesson : kLessons) (GUIManager::Instance().*lesson.onEnd).Clear();
}
