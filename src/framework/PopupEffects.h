#pragma once

#include "framework/PopupData.h"

namespace ZorvGame::Ultilities {

/// The motion of popup elements, shared by `PopupManager` and `SmallPopup`. Every operation starts its tweens, marked
/// as keeping the UI busy, and returns at once.
class PopupEffects {
public:
    /// The fields that every kind of step has, taken from those of the step's own kind.
    struct Timing {
        float seconds = 0;
        ACTIVATETYPE chaining = ACTIVATETYPE::Sequence;
        float delay = 0;
        Ease ease = kDefaultEase;
        bool loop = false;
        int loops = 0;
    };

    /// One step about to be played on one instance.
    struct Play {
        const Settings& effect;
        SceneObject& instance;
        const PopupData& data;
        bool ignoreTimeScale = false;
    };

    static Timing TimingOf(const Settings& step);

    /// Puts a new instance where the element's first show step starts from, so that it never flashes up at home.
    static void ApplyPreset(PopupData& data, SceneObject& instance);
    /// Starts the step's tweens, and returns the wait that chains it to the next step.
    static Wait PlayStep(const Play& play, bool closing);

    static void DoMoveCustom(const Play& play);
    static void DoMoveBelowIn(const Play& play);
    static void DoMoveAboveIn(const Play& play);
    static void DoMoveLeftIn(const Play& play);
    static void DoMoveRightIn(const Play& play);
    static void DoMoveBelowOut(const Play& play);
    static void DoMoveAboveOut(const Play& play);
    static void DoMoveLeftOut(const Play& play);
    static void DoMoveRightOut(const Play& play);
    static void DoRotate(const Play& play);
    static void DoScale(const Play& play);
    static void DoShake(const Play& play);
    static void DoPunch(const Play& play);
    static void DoFade(const Play& play);
};

}  // namespace ZorvGame::Ultilities
