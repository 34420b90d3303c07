#pragma once

#include "framework/SmallPopup.h"

// How a screen gets at the elements of its own group, which arrive a few frames into a show.

/// Empty while the element is absent.
inline Ref<SceneObject> ElementOf(const ZorvGame::Ultilities::SmallPopup& popup, int index) {
    return popup.popups.popups.at(index).popupGameObject;
}

inline Routine UntilPresent(Ref<ZorvGame::Ultilities::SmallPopup> popup, int index) {
    while (!ElementOf(*popup, index)) co_await NextFrame();
}

inline Routine UntilGone(Ref<ZorvGame::Ultilities::SmallPopup> popup, int index) {
    while (ElementOf(*popup, index)) co_await NextFrame();
}
