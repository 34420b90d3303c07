#pragma once

#include <optional>

#include "framework/PopupEffects.h"

namespace ZorvGame::Ultilities {

/// How one show or close treats the elements of its group.
struct PopupWalk {
    Indexes skipped{};
    Indexes alternatives{};      ///< these play one of their alternative step lists…
    Indexes alternativeLists{};  ///< …the one given here at the element's own index
    Indexes ignoreDelays{};      ///< from the first of these on, every element waits…
    Indexes newDelays{};         ///< …the whole seconds given here at its own index
    Indexes customPlaced{};      ///< these come to rest at `customInitPos`
    Vec2 customInitPos{0};
    bool ignoreTimeScale = false;  ///< sounds and `onShow` still wait in game time
};

/// Shows and closes groups of popup elements: the body of both `PopupManager` and `SmallPopup`.
///
/// A walk starts its elements one frame apart, and each then runs by itself. Nothing cancels a walk but the end of
/// its host, which must own the groups.
class PopupEngine : public PopupEffects {
protected:
    /// A catalogue's element lingers for its last step's delay and times `onClose` on the host, in the walk's clock.
    /// A screen's goes at once, and times `onClose` on the game manager, as the screen may be gone by then.
    enum class Kind { Catalogue, Screen };

    PopupEngine(Component& host, Kind kind) : host_(host), kind_(kind) {}

    Routine StartPopupSequence(Popups& group, PopupWalk walk);
    Routine EndPopupSequence(Popups& group, PopupWalk walk);

private:
    /// What a walk asks of one element.
    struct Turn {
        std::optional<int> alternative;
        float delay = 0;
        std::optional<Vec2> customInitPos;
        bool ignoreTimeScale = false;
    };

    Routine Walk(Popups& group, PopupWalk walk, bool closing);
    Routine StartEffectSequence(PopupData& data, Turn turn);
    Routine EndEffectSequence(const Popups& group, PopupData& data, Turn turn);
    Routine PopupDelaySound(const PopupData& data, bool end);
    static void Adopt(PopupData& data, SceneObject& instance, std::optional<Vec2> customInitPos);
    void DisablePopup(const Popups& group, Ref<SceneObject> instance) const;

    Component& host_;
    const Kind kind_;
};

}  // namespace ZorvGame::Ultilities
