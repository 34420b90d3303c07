/*
 * Packs the options of each call into a `PopupWalk` and starts it on the screen's own group, with
 * no lookup by name. The routines run on this component and use `popups` by reference, so the
 * group has to stay in place while a walk is under way.
 */
#include "framework/SmallPopup.h"

namespace ZorvGame::Ultilities {

void SmallPopup::ShowPopup(Indexes dontShow) {
    Show({.skipped = std::move(dontShow)});
}

void SmallPopup::ShowPopup(Indexes dontShow, Vec2 customInitPos, Indexes customIniPoss) {
    Show({.skipped = std::move(dontShow), .customPlaced = std::move(customIniPoss), .customInitPos = customInitPos});
}

// Given two index lists, the first names elements to alter, not to skip: {1} with {0, 2} has
// element 1 play its alternative list 2.
void SmallPopup::ShowPopup(Indexes endChoseMuls, Indexes enMuls) {
    Show({.alternatives = std::move(endChoseMuls), .alternativeLists = std::move(enMuls)});
}

void SmallPopup::ShowPopupCustomInitPos(Vec2 customInitPos, Indexes customIniPoss) {
    ShowPopup({}, customInitPos, std::move(customIniPoss));
}

void SmallPopup::ShowPopupIgnoreTimeScale() {
    Show({.ignoreTimeScale = true});
}

void SmallPopup::ShowPopupIgnoreDelay(Indexes ignoreDelays, Indexes newDelays) {
    Show({.ignoreDelays = std::move(ignoreDelays), .newDelays = std::move(newDelays)});
}

void SmallPopup::ShowPopupThenClose(float timeDelayClose) {
    ShowPopup();
    // Counted from the start of the show, so the show's own delays use up part of the time.
    // Closing by hand does not cancel it.
    Start(CloseAfter(timeDelayClose));
}

void SmallPopup::ClosePopup(Indexes dontClose) {
    Close({.skipped = std::move(dontClose)});
}

void SmallPopup::ClosePopup(Indexes endChoseMuls, Indexes enMuls) {
    Close({.alternatives = std::move(endChoseMuls), .alternativeLists = std::move(enMuls)});
}

void SmallPopup::ClosePopupIgnoreTimeScale() {
    Close({.ignoreTimeScale = true});
}

void SmallPopup::ClosePopupIgnoreDelay(Indexes ignoreDelays, Indexes newDelays) {
    Close({.ignoreDelays = std::move(ignoreDelays), .newDelays = std::move(newDelays)});
}

void SmallPopup::Show(PopupWalk walk) {
    Start(StartPopupSequence(popups, std::move(walk)));
}

void SmallPopup::Close(PopupWalk walk) {
    Start(EndPopupSequence(popups, std::move(walk)));
}

Routine SmallPopup::CloseAfter(float time) {
    co_await Seconds(time);
    ClosePopup();
}

}  // namespace ZorvGame::Ultilities
