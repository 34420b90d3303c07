#include "framework/ControlTutorials.h"
#include "framework/GUIManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"

namespace ZorvGame::Ultilities {

using Control = ControlTutorials::Control;

ControlTutorials& GUIManager::Tutorials() {
    return Object().GetOrAdd<ControlTutorials>();
}

void GUIManager::ShowGasTutorial(bool show) {
    Tutorials().Show(Control::Gas, show);
}

void GUIManager::ShowReverseTutorial(bool show) {
    Tutorials().Show(Control::Reverse, show);
}

void GUIManager::ShowLeanLeftTutorial(bool show) {
    Tutorials().Show(Control::LeanLeft, show);
}

void GUIManager::ShowLeanRightTutorial(bool show) {
    Tutorials().Show(Control::LeanRight, show);
}

void GUIManager::StopTutorialGas() {
    Tutorials().Press(Control::Gas);
}

void GUIManager::StopRevreseTutorial() {
    Tutorials().Press(Control::Reverse);
}

void GUIManager::StopTutorialLeanLeft() {
    Tutorials().Press(Control::LeanLeft);
}

void GUIManager::StopTutorialLeanRight() {
    Tutorials().Press(Control::LeanRight);
}

void GUIManager::SpawnArrowTutorial(bool left) {
    SceneObject& body = LevelManager::Instance().currentBikeController->body->Object();
    currentArrowTutorial = Instantiate(left ? rotateArrowLeft : rotateArrowRight, &body);
}

void GUIManager::DestroyArrowTutorial() {
    if (currentArrowTutorial) currentArrowTutorial->Destroy();
}

}  // namespace ZorvGame::Ultilities
