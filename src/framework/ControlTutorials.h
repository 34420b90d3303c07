#pragma once

#include "platform/scene/SceneObject.h"

class BikeController;
class PointerTrigger;
class UiButton;

namespace ZorvGame::Ultilities {

/// Runs `GUIManager`'s four control tutorials, one at a time.
///
/// A tutorial darkens the race behind a hint, slows it down and waits for the press of one button. A lean tutorial
/// then also waits for the bike to roll, and is abandoned if it lands first. Whatever ends the race ends the tutorial,
/// and however it ends the game is left at normal speed with the overlay closed and every button free.
class ControlTutorials : public Component {
public:
    enum class Control { Gas, Reverse, LeanLeft, LeanRight };
    struct Lesson;

    /// True starts that tutorial, in place of any that is running; false lets it end.
    void Show(Control control, bool show);
    /// The highlighted button has been pressed.
    void Press(Control control);

private:
    void Begin(const Lesson& lesson);
    void End();
    void Run(Routine step);

    Routine AskForPress();
    Routine EndAfterPress();
    Routine CountRoll();
    Routine LevelOut();
    Routine Watch();

    Ref<UiButton> Button() const;
    void BlockOtherButtons(bool blocked) const;
    void RaiseEndEvent() const;
    void RemoveTrigger();

    const Lesson* lesson_ = nullptr;  ///< the one that is running
    Ref<BikeController> bike_;
    Ref<PointerTrigger> trigger_;
    RoutineHandle step_;
    bool hasFinishLeanTutorial = false;
};

}  // namespace ZorvGame::Ultilities
