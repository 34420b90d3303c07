/*
 * Drives a lesson as two routines side by side. Watch runs for the whole lesson and looks for
 * reasons to stop it, while step_ holds the current stage: AskForPress, then after the press
 * either EndAfterPress or, for a lean, CountRoll and LevelOut. Each way out passes through End,
 * which undoes the changes to bike, time, buttons and popups. The stages share lesson_, which is
 * null between lessons, so nothing may read through it after End.
 */
#include "framework/ControlTutorials.h"

#include "Base/TransformExtend.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"

namespace ZorvGame::Ultilities {

struct ControlTutorials::Lesson {
    Control control;
    const char* hint;
    // Pointers to members, so the button and event are looked up in GUIManager at each use; the
    // button may not exist yet when the lesson begins.
    Ref<UiButton> GUIManager::*button;
    Binding GUIManager::*endEvent;
    bool blocksOtherButtons;
    float rollGoal;  ///< degrees, counter-clockwise positive; 0 for none

    // The goal doubles as the mark of a lean lesson, so a lean row needs one that is not 0.
    bool IsLean() const { return rollGoal != 0; }
};

namespace {

using Control = ControlTutorials::Control;

/// In the order of `Control`.
constexpr ControlTutorials::Lesson kLessons[] = {
    {Control::Gas, "Press the Gas button to go Foward!", &GUIManager::gasBtn, &GUIManager::endGasEvent, true, 0},
    {Control::Reverse, "Stop when you see a Warning Sign!", &GUIManager::reverseBtn, &GUIManager::endRevreseEvent,
     false, 0},
    {Control::LeanLeft, "Press the Lean button to Roll", &GUIManager::leanLeftBtn, &GUIManager::endLeanLeftEvent, true,
     -300},
    {Control::LeanRight, "Press the Lean button to Balance", &GUIManager::leanRightBtn, &GUIManager::endLeanRightEvent,
     true, 30},
};

constexpr float kOverlayArrives = 0.5f;  ///< seconds

void Highlight(UiButton& button, bool on) {
    button.Object().Get<Animator>()->SetEnabled(on);
    // The animator may stop in mid-pulse, so the scale is put back by hand.
    if (!on) TransformExtend::SetScale(button.Object(), 1);
}

}  // namespace

void ControlTutorials::Show(Control control, bool show) {
    const Lesson& lesson = kLessons[static_cast<int>(control)];
    GUIManager::Instance().currentTutorial = lesson.hint;
    if (show) return Begin(lesson);
    // Hiding a lesson that is not running leaves the running one alone. A lean goes out through
    // LevelOut and so counts as finished.
    if (lesson_ == &lesson) lesson.IsLean() ? Run(LevelOut()) : End();
}

void ControlTutorials::Press(Control control) {
    if (!lesson_ || lesson_->control != control) return;
    GUIManager::Instance().DestroyArrowTutorial();
    // Removed before the next stage starts, so a second press cannot restart that stage.
    RemoveTrigger();
    Run(lesson_->IsLean() ? CountRoll() : EndAfterPress());
    RaiseEndEvent();
}

void ControlTutorials::Begin(const Lesson& lesson) {
    // A lesson still running must undo its changes while lesson_ still points to it.
    End();
    lesson_ = &lesson;
    bike_ = LevelManager::Instance().currentBikeController;
    hasFinishLeanTutorial = false;
    if (lesson.IsLean()) {
        // Leaning stays barred until the press, when CountRoll allows it.
        bike_->cantLean = true;
        GUIManager::Instance().SpawnArrowTutorial(lesson.control == Control::LeanLeft);
    }
    PopupManager::Instance().ShowPopup(POPUP::Tutorial);
    PopupManager::Instance().ShowPopup(POPUP::BlackFade);
    // Started outside Run, so a change of stage does not stop it.
    Start(Watch());
    Run(AskForPress());
}

/// The one way out, from any stage.
void ControlTutorials::End() {
    if (!lesson_) return;
    StopAllRoutines();
    GameManager::Instance().isTimeLeanSlowMotion = false;
    GameManager::Instance().SlowMotion(false);
    if (lesson_->IsLean() && bike_) {
        if (hasFinishLeanTutorial) bike_->isAutoBalance = false;
        if (!hasFinishLeanTutorial) bike_->cantLean = false;  // otherwise the bike clears it on landing
        bike_->LeanMotionSetup(false);
    }
    GUIManager::Instance().DestroyArrowTutorial();
    RemoveTrigger();
    BlockOtherButtons(false);
    if (Button()) Highlight(*Button(), false);
    PopupManager::Instance().ClosePopup(POPUP::BlackFade);
    PopupManager::Instance().ClosePopup(POPUP::Tutorial);
    // Cleared last, because Button and BlockOtherButtons above still read it.
    lesson_ = nullptr;
}

/// Makes `step` the tutorial's one current stage.
void ControlTutorials::Run(Routine step) {
    step_.Stop();
    step_ = Start(std::move(step));
}

Routine ControlTutorials::AskForPress() {
    co_await Seconds(kOverlayArrives);
    while (!Button()) co_await NextFrame();

    BlockOtherButtons(lesson_->blocksOtherButtons);
    if (lesson_->IsLean() && bike_) {
        GameManager::Instance().isTimeLeanSlowMotion = true;
        bike_->LeanMotionSetup(true);
    }
    GameManager::Instance().SlowMotion(true);
    Highlight(*Button(), true);
    // The trigger is added only now, so presses made while the overlay arrives do not advance the
    // lesson.
    trigger_ = Button()->Object().Add<PointerTrigger>();
    trigger_->Add(PointerTrigger::On::Down, Bind(*this, &ControlTutorials::Press, lesson_->control));
}

Routine ControlTutorials::EndAfterPress() {
    // Real time keeps the slow motion, which is still on, from stretching this wait.
    co_await RealSeconds(0.5);
    End();
}

Routine ControlTutorials::CountRoll() {
    bike_->cantLean = false;
    Vec2 previous(0);
    // Dividing by the goal serves both directions: with a goal of -300, a roll of -150 gives 0.5
    // and -300 gives 1, while rolling the other way gives a negative ratio and never finishes.
    for (float roll = 0; roll / lesson_->rollGoal < 1;) {
        // If the bike is gone this stage just stops; Watch leaves its loop for the same reason and
        // ends the lesson.
        if (!bike_ || !bike_->body) co_return;
        const Vec2 heading(bike_->body->Object().Right());
        // Summing the turn of each frame lets the total pass 180 degrees, which one signed angle
        // cannot show. Turning back subtracts.
        roll += SignedAngle(std::exchange(previous, heading), heading);
        co_await NextFrame();
    }
    co_await LevelOut();
}

/// The bike steadies itself for the landing while the game is still slow.
Routine ControlTutorials::LevelOut() {
    // Set before the wait, so that Watch no longer takes a landing for an abandoned lean.
    hasFinishLeanTutorial = true;
    BlockOtherButtons(false);
    GameManager::Instance().isTimeLeanSlowMotion = false;
    if (bike_) bike_->CantLean();
    co_await RealSeconds(1.5);
    End();
}

Routine ControlTutorials::Watch() {
    co_await RealSeconds(kOverlayArrives);  // it could not be closed any sooner
    const auto isUnfinishedLean = [this] { return lesson_->IsLean() && !hasFinishLeanTutorial; };
    // A landing matters only during an unfinished lean; other lessons run on until their own stage
    // ends them, the race stops or the bike is gone.
    while (bike_ && GameManager::Instance().IsRaceRunning() && !(isUnfinishedLean() && bike_->isGrounded())) {
        co_await NextFrame();
    }
    // An abandoned lean lets the level go on as a completed one does.
    const Binding onAbandoned = isUnfinishedLean() ? GUIManager::Instance().*lesson_->endEvent : Binding();
    // The binding is copied before this call because End clears lesson_, and raised after it, so a
    // handler that shows another lesson does not have it closed here.
    End();
    onAbandoned();
}

Ref<UiButton> ControlTutorials::Button() const {
    return GUIManager::Instance().*lesson_->button;
}

void ControlTutorials::BlockOtherButtons(bool blocked) const {
    for (const Lesson& other : kLessons) {
        const Ref<UiButton> button = GUIManager::Instance().*other.button;
        // The running lesson's own button is passed over, so it keeps taking presses throughout.
        if (button && &other != lesson_) button->Image()->receivesPointer = !blocked;
    }
}

void ControlTutorials::RaiseEndEvent() const {
    (GUIManager::Instance().*lesson_->endEvent)();
}

void ControlTutorials::RemoveTrigger() {
    if (!trigger_) return;
    // Emptied first, so the trigger cannot call Press again even if its destruction takes effect
    // later.
    trigger_->entries.clear();
    std::exchange(trigger_, {})->Destroy();
}

}  // namespace ZorvGame::Ultilities
