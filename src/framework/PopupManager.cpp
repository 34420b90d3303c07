/*
 * Turns each public call into a `PopupWalk` and runs it through the engine as a routine on this
 * component. `OnCreate` indexes the catalogue by name into `popupDataDics`, so no group can be
 * found before it has run. `Show` and `Close` look the group up with `Find` and start the matching
 * sequence on that indexed copy, not on the entry in `popups`.
 */
#include "framework/PopupManager.h"

#include "platform/core/Log.h"

namespace ZorvGame::Ultilities {

PopupManager::PopupManager(std::vector<Popups> catalogue)
    : PopupEngine(*this, Kind::Catalogue), popups(std::move(catalogue)) {}

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    for (const Popups& group : popups) {
        const std::optional<POPUP> popup = Parse<POPUP>(group.popupName);
        // Only a name that parses is inserted. For a repeated name `emplace` changes nothing and
        // returns false, so the first entry wins.
        if (!popup || !popupDataDics.emplace(*popup, group).second) {
            Log::Error("The popup group \"{}\" is unknown or listed twice", group.popupName);
        }
    }
}

void PopupManager::ShowPopup(POPUP popup, Indexes dontShow) {
    Show(popup, {.skipped = std::move(dontShow)});
}

void PopupManager::ShowPopup(PopupEnumData popup) {
    ShowPopup(popup.popup);
}

void PopupManager::ShowPopup(POPUP popup, Indexes endChoseMuls, Indexes enMuls) {
    Show(popup, {.alternatives = std::move(endChoseMuls), .alternativeLists = std::move(enMuls)});
}

void PopupManager::ShowPopupIgnoreTimeScale(POPUP popup) {
    Show(popup, {.ignoreTimeScale = true});
}

// With `ignoreDelays` {2} and `newDelays` {0, 0, 1, 3}, element 2 waits 1 s and element 3 waits 3
// s; the two zeros only keep the places.
void PopupManager::ShowPopupIgnoreDelay(POPUP popup, Indexes ignoreDelays, Indexes newDelays) {
    Show(popup, {.ignoreDelays = std::move(ignoreDelays), .newDelays = std::move(newDelays)});
}

void PopupManager::ShowPopupCustomInitPos(POPUP popup, Vec2 customInitPos, Indexes customIniPoss) {
    Show(popup, {.customPlaced = std::move(customIniPoss), .customInitPos = customInitPos});
}

void PopupManager::ShowPopupThenClose(POPUP popup, float timeDelayClose) {
    ShowPopup(popup);
    // The time runs from this call, not from the end of the show. The handle is dropped, so an
    // earlier `ClosePopup` does not cancel the timed one.
    Start(CloseAfter(popup, timeDelayClose));
}

void PopupManager::ClosePopup(POPUP popup, Indexes dontClose) {
    Close(popup, {.skipped = std::move(dontClose)});
}

void PopupManager::ClosePopup(PopupEnumData popup) {
    ClosePopup(popup.popup);
}

void PopupManager::ClosePopup(POPUP popup, Indexes endChoseMuls, Indexes enMuls) {
    Close(popup, {.alternatives = std::move(endChoseMuls), .alternativeLists = std::move(enMuls)});
}

void PopupManager::ClosePopupIgnoreTimeScale(POPUP popup) {
    Close(popup, {.ignoreTimeScale = true});
}

void PopupManager::ClosePopupIgnoreDelay(POPUP popup, Indexes ignoreDelays, Indexes newDelays) {
    Close(popup, {.ignoreDelays = std::move(ignoreDelays), .newDelays = std::move(newDelays)});
}

bool PopupManager::IsPresent(POPUP popup) const {
    const auto found = popupDataDics.find(popup);
    const auto isPresent = [](const PopupData& element) { return static_cast<bool>(element.popupGameObject); };
    // A group that was never indexed counts as absent, without the error that `Find` logs.
    return found != popupDataDics.end() && std::ranges::any_of(found->second.popups, isPresent);
}

void PopupManager::Show(POPUP popup, PopupWalk walk) {
    if (Popups* group = Find(popup)) Start(StartPopupSequence(*group, std::move(walk)));
}

void PopupManager::Close(POPUP popup, PopupWalk walk) {
    if (Popups* group = Find(popup)) Start(EndPopupSequence(*group, std::move(walk)));
}

// The walk works on the group by reference. Map entries do not move, so the pointer holds for as
// long as the entry is not erased.
Popups* PopupManager::Find(POPUP popup) {
    if (popupDataDics.empty()) return nullptr;
    const auto found = popupDataDics.find(popup);
    if (found != popupDataDics.end()) return &found->second;
    Log::Error("The popup catalogue has no group {}", ToString(popup));
    return nullptr;
}

Routine PopupManager::CloseAfter(POPUP popup, float time) {
    co_await Seconds(time);
    ClosePopup(popup);
}

}  // namespace ZorvGame::Ultilities
