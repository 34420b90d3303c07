// A tutorial darkens the race behind a hint, slows it down and waits for the press of one button. A lean tutorial then
// also waits for the bike to roll, and is abandoned if it lands first. One runs at a time, and whatever ends the race
// ends it too.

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

/// What sets one tutorial apart from the others.
struct GUIManager::Lesson {
    const char* hint;
    bool blocksOtherButtons = true;
    float rollGoal = 0;  ///< degrees, counter-clockwise positive; 0 for none
    Ref<UiButton> GUIManager::*button;
    Binding GUIManager::*endEvent;
    Ref<PointerTrigger> GUIManager::*trigger;
    PressEntry GUIManager::*entry;
    void (GUIManager::*show)(bool);
    void (GUIManager::*onPress)();

    bool IsLean() const { return rollGoal != 0; }

    static const Lesson kGas, kReverse, kLeanLeft, kLeanRight;
};

const GUIManager::Lesson GUIManager::Lesson::kGas{
    .hint = "Press the Gas button to go Foward!",
    .button = &GUIManager::gasBtn,
    .endEvent = &GUIManager::endGasEvent,
    .trigger = &GUIManager::triggerGas,
    .entry = &GUIManager::entryPointerDownGas,
    .show = &GUIManager::ShowGasTutorial,
    .onPress = &GUIManager::StopTutorialGas,
};

const GUIManager::Lesson GUIManager::Lesson::kReverse{
    .hint = "Stop when you see a Warning Sign!",
    .blocksOtherButtons = false,
    .button = &GUIManager::reverseBtn,
    .endEvent = &GUIManager::endRevreseEvent,
    .trigger = &GUIManager::triggerReverse,
    .entry = &GUIManager::entryPointerDownReverse,
    .show = &GUIManager::ShowReverseTutorial,
    .onPress = &GUIManager::StopRevreseTutorial,
};

const GUIManager::Lesson GUIManager::Lesson::kLeanLeft{
    .hint = "Press the Lean button to Roll",
    .rollGoal = -300,
    .button = &GUIManager::leanLeftBtn,
    .endEvent = &GUIManager::endLeanLeftEvent,
    .trigger = &GUIManager::triggerLeanLeft,
    .entry = &GUIManager::entryPointerDownLeanLeft,
    .show = &GUIManager::ShowLeanLeftTutorial,
    .onPress = &GUIManager::StopTutorialLeanLeft,
};

const GUIManager::Lesson GUIManager::Lesson::kLeanRight{
    .hint = "Press the Lean button to Balance",
    .rollGoal = 30,
    .button = &GUIManager::leanRightBtn,
    .endEvent = &GUIManager::endLeanRightEvent,
    .trigger = &GUIManager::triggerLeanRight,
    .entry = &GUIManager::entryPointerDownLeanRight,
    .show = &GUIManager::ShowLeanRightTutorial,
    .onPress = &GUIManager::StopTutorialLeanRight,
};

namespace {

// Seconds.
constexpr float kOverlayArrives = 0.5f;
constexpr float kSlowAfterPress = 0.5f;
constexpr float kLevellingOut = 1.5f;

/// Empty once the level has been left.
Ref<BikeController> Bike() {
    return LevelManager::Instance().currentBikeController;
}

void Highlight(UiButton& button, bool on) {
    button.Object().Get<Animator>()->SetEnabled(on);
    if (!on) TransformExtend::SetScale(button.Object(), 1);
}

}  // namespace

void GUIManager::ShowGasTutorial(bool show) {
    RunInTutorial(IShowGasTutorial(show));
}

void GUIManager::ShowReverseTutorial(bool show) {
    RunInTutorial(IShowReverseTutorial(show));
}

void GUIManager::ShowLeanLeftTutorial(bool show) {
    RunInTutorial(IShowLeanLeftTutorial(show));
}

void GUIManager::ShowLeanRightTutorial(bool show) {
    RunInTutorial(IShowLeanRightTutorial(show));
}

bool GUIManager::IsTeachingLean() const {
    return lesson_ && lesson_->IsLean() && !hasFinishLeanTutorial;
}

bool GUIManager::HasTurnedForLesson() const {
    return lesson_ && lesson_->IsLean() && hasFinishLeanTutorial;
}

Routine GUIManager::IShowGasTutorial(bool show) {
    return ShowLesson(Lesson::kGas, show);
}

Routine GUIManager::IShowReverseTutorial(bool show) {
    return ShowLesson(Lesson::kReverse, show);
}

Routine GUIManager::IShowLeanLeftTutorial(bool show) {
    return ShowLesson(Lesson::kLeanLeft, show);
}

Routine GUIManager::IShowLeanRightTutorial(bool show) {
    return ShowLesson(Lesson::kLeanRight, show);
}

void GUIManager::StopTutorialGas() {
    if (TakePress(Lesson::kGas)) RunInTutorial(IStopTutorialGas());
}

void GUIManager::StopRevreseTutorial() {
    if (TakePress(Lesson::kReverse)) RunInTutorial(IStopTutorialReverse());
}

void GUIManager::StopTutorialLeanLeft() {
    if (TakePress(Lesson::kLeanLeft)) RunInTutorial(IStopTutorialLeanLeft());
}

void GUIManager::StopTutorialLeanRight() {
    if (TakePress(Lesson::kLeanRight)) RunInTutorial(IStopTutorialLeanRight());
}

Routine GUIManager::IStopTutorialGas() {
    return CloseAfterPress(Lesson::kGas);
}

Routine GUIManager::IStopTutorialReverse() {
    return CloseAfterPress(Lesson::kReverse);
}

Routine GUIManager::IStopTutorialLeanLeft() {
    return CountRoll(Lesson::kLeanLeft);
}

Routine GUIManager::IStopTutorialLeanRight() {
    return CountRoll(Lesson::kLeanRight);
}

void GUIManager::SpawnArrowTutorial(bool left) {
    currentArrowTutorial = Instantiate(left ? rotateArrowLeft : rotateArrowRight, &Bike()->body->Object());
}

void GUIManager::DestroyArrowTutorial() {
    if (currentArrowTutorial) currentArrowTutorial->Destroy();
}

/// Starts a routine that ends with the tutorial, if not before.
void GUIManager::RunInTutorial(Routine routine) {
    const RoutineHandle started = Start(std::move(routine));
    tutorialRoutines_.push_back(started);
}

Routine GUIManager::ShowLesson(const Lesson& lesson, bool show) {
    currentTutorial = lesson.hint;
    if (show) {
        BeginLesson(lesson);
        co_await Seconds(kOverlayArrives);
        while (!(this->*lesson.button)) co_await NextFrame();
        AskForPress(lesson);
        // A player who obeyed the hint at once is holding the button already, and would not think of pressing again.
        // Only a finger or key on this very button counts: another control may drive the bike in the same way.
        co_await NextFrame();
        if (this->*lesson.trigger && this->*lesson.button && (this->*lesson.button)->IsPressed()) {
            PressHeldButton(*(this->*lesson.button));
        }
    } else if (lesson_ == &lesson) {
        if (lesson.IsLean()) co_await LevelOut();
        EndLesson();
    }
}

void GUIManager::BeginLesson(const Lesson& lesson) {
    EndLesson();
    leanWatchdog_.Stop();
    lesson_ = &lesson;
    hasFinishLeanTutorial = false;
    Bike()->cantLean = lesson.IsLean();
    if (lesson.IsLean()) {
        const bool right = &lesson == &Lesson::kLeanRight;
        leanWatchdog_ = Start(IWaitTutorialLean(right));
        SpawnArrowTutorial(!right);
    }
    PopupManager::Instance().ShowPopup(POPUP::Tutorial);
    PopupManager::Instance().ShowPopup(POPUP::BlackFade);
    RunInTutorial(EndWithRace());
}

void GUIManager::AskForPress(const Lesson& lesson) {
    UiButton& button = *(this->*lesson.button);
    BlockOtherButtons(lesson.blocksOtherButtons);
    if (lesson.IsLean() && Bike()) {
        GameManager::Instance().isTimeLeanSlowMotion = true;
        Bike()->LeanMotionSetup(true);
    }
    GameManager::Instance().SlowMotion(true);
    Highlight(button, true);
    PointerTrigger& trigger = button.Object().Add<PointerTrigger>();
    this->*lesson.trigger = trigger;
    this->*lesson.entry = trigger.Add(PointerTrigger::On::Down, Bind(*this, lesson.onPress));
}

/// What listens to the button's touches hears the held finger land now, the tutorial's own trigger among them.
void GUIManager::PressHeldButton(const UiButton& button) {
    std::vector<Ref<PointerTrigger>> triggers;
    for (const auto& component : button.Object().Components()) {
        if (auto* trigger = dynamic_cast<PointerTrigger*>(component.get())) triggers.emplace_back(trigger);
    }
    for (const Ref<PointerTrigger>& trigger : triggers) {
        if (trigger) trigger->Raise(PointerTrigger::On::Down);
    }
}

/// False unless that tutorial is running, also after its end event has had its say.
bool GUIManager::TakePress(const Lesson& lesson) {
    if (lesson_ != &lesson) return false;
    DestroyArrowTutorial();
    RemovePressTrigger(lesson);
    (this->*lesson.endEvent)();
    return lesson_ == &lesson;
}

Routine GUIManager::CloseAfterPress(const Lesson& lesson) {
    co_await RealSeconds(kSlowAfterPress);
    (this->*lesson.show)(false);
}

Routine GUIManager::CountRoll(const Lesson& lesson) {
    const Ref<BikeController> bike = Bike();
    bike->cantLean = false;
    Vec2 previous(0);
    for (float roll = 0; roll / lesson.rollGoal < 1;) {
        if (!bike || bike->crashed) co_return;
        const Vec2 heading(bike->body->Object().Right());
        roll += SignedAngle(std::exchange(previous, heading), heading);
        co_await NextFrame();
    }
    hasFinishLeanTutorial = true;
    (this->*lesson.show)(false);
}

/// The bike steadies itself for the landing while the game is still slow.
Routine GUIManager::LevelOut() {
    BlockOtherButtons(false);
    GameManager::Instance().isTimeLeanSlowMotion = false;
    if (Bike()) Bike()->CantLean();
    co_await RealSeconds(kLevellingOut);
}

/// Lasts until the landing, which may come after a completed tutorial has closed.
Routine GUIManager::IWaitTutorialLean(bool right) {
    co_await RealSeconds(kOverlayArrives);  // it could not be closed any sooner
    while (GameManager::Instance().IsRaceRunning() && !Bike()->isGrounded()) co_await NextFrame();
    if (Bike()) Bike()->cantLean = false;
    if (std::exchange(hasFinishLeanTutorial, false)) co_return;
    EndLesson();
    right ? endLeanRightEvent() : endLeanLeftEvent();  // the level goes on as after a completed lean
}

Routine GUIManager::EndWithRace() {
    co_await RealSeconds(kOverlayArrives);
    while (GameManager::Instance().IsRaceRunning()) co_await NextFrame();
    EndLesson();
}

/// The one way out, from any stage: normal speed, the overlay closed and every button free.
void GUIManager::EndLesson() {
    for (const RoutineHandle& routine : std::exchange(tutorialRoutines_, {})) routine.Stop();
    if (!lesson_) return;
    GameManager::Instance().isTimeLeanSlowMotion = false;
    GameManager::Instance().SlowMotion(false);
    if (lesson_->IsLean() && Bike()) {
        Bike()->isAutoBalance = false;
        Bike()->LeanMotionSetup(false);
    }
    DestroyArrowTutorial();
    RemovePressTrigger(*lesson_);
    BlockOtherButtons(false);
    if (const Ref<UiButton> button = this->*lesson_->button) Highlight(*button, false);
    PopupManager::Instance().ClosePopup(POPUP::BlackFade);
    PopupManager::Instance().ClosePopup(POPUP::Tutorial);
    lesson_ = nullptr;
}

void GUIManager::BlockOtherButtons(bool blocked) {
    for (const Ref<UiButton>& button : {gasBtn, reverseBtn, leanLeftBtn, leanRightBtn}) {
        if (button && button != this->*lesson_->button) button->Image()->receivesPointer = !blocked;
    }
}

void GUIManager::RemovePressTrigger(const Lesson& lesson) {
    const Ref<PointerTrigger> trigger = std::exchange(this->*lesson.trigger, {});
    if (!trigger) return;
    trigger->Remove(std::exchange(this->*lesson.entry, {}));
    trigger->Destroy();
}

}  // namespace ZorvGame::Ultilities
