#pragma once

#include "framework/PopupEngine.h"

namespace ZorvGame::Ultilities {

/// One popup group that a screen carries for itself and drives by element index. The operations are those of
/// `PopupManager`. Walks stop with the screen's object; `onShow` and `onClose` are raised all the same.
class SmallPopup : public Component, public PopupEngine {
public:
    SmallPopup() : PopupEngine(*this, Kind::Screen) {}

    /// Filled when the screen is built. Instances arrive a few frames into a show: wait for `popupGameObject`.
    Popups popups;

    void ShowPopup(Indexes dontShow = {});
    void ShowPopup(Indexes dontShow, Vec2 customInitPos, Indexes customIniPoss);
    void ShowPopup(Indexes endChoseMuls, Indexes enMuls);
    void ShowPopupCustomInitPos(Vec2 customInitPos, Indexes customIniPoss);
    void ShowPopupIgnoreTimeScale();
    void ShowPopupIgnoreDelay(Indexes ignoreDelays, Indexes newDelays);
    void ShowPopupThenClose(float timeDelayClose);

    void ClosePopup(Indexes dontClose = {});
    void ClosePopup(Indexes endChoseMuls, Indexes enMuls);
    void ClosePopupIgnoreTimeScale();
    void ClosePopupIgnoreDelay(Indexes ignoreDelays, Indexes newDelays);

private:
    void Show(PopupWalk walk);
    void Close(PopupWalk walk);
    Routine CloseAfter(float time);
};

}  // namespace ZorvGame::Ultilities
