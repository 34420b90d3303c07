#pragma once

#include <map>

#include "foundation/Singleton.h"
#include "framework/PopupEngine.h"

namespace ZorvGame::Ultilities {

/// Shows and closes the game's popup groups by name. Every operation starts a walk and returns at once; with an empty
/// catalogue it does nothing, and a group that the catalogue lacks is reported as a defect.
class PopupManager : public Singleton<PopupManager>, public PopupEngine {
public:
    /// An entry whose name is unknown or repeated is reported and left out.
    explicit PopupManager(std::vector<Popups> catalogue = {});

    AssetKey Icon;

    void ShowPopup(POPUP popup, Indexes dontShow = {});
    void ShowPopup(PopupEnumData popup);
    /// Each element k listed in `endChoseMuls` plays its alternative list `enMuls[k]`.
    void ShowPopup(POPUP popup, Indexes endChoseMuls, Indexes enMuls);
    void ShowPopupIgnoreTimeScale(POPUP popup);
    /// From the first element listed in `ignoreDelays` on, element k waits `newDelays[k]` seconds.
    void ShowPopupIgnoreDelay(POPUP popup, Indexes ignoreDelays, Indexes newDelays);
    void ShowPopupCustomInitPos(POPUP popup, Vec2 customInitPos, Indexes customIniPoss);
    void ShowPopupThenClose(POPUP popup, float timeDelayClose);

    void ClosePopup(POPUP popup, Indexes dontClose = {});
    void ClosePopup(PopupEnumData popup);
    void ClosePopup(POPUP popup, Indexes endChoseMuls, Indexes enMuls);
    void ClosePopupIgnoreTimeScale(POPUP popup);
    void ClosePopupIgnoreDelay(POPUP popup, Indexes ignoreDelays, Indexes newDelays);

    /// Whether any element of the group is on screen.
    bool IsPresent(POPUP popup) const;

private:
    void OnCreate() override;
    void Show(POPUP popup, PopupWalk walk);
    void Close(POPUP popup, PopupWalk walk);
    Popups* Find(POPUP popup);
    Routine CloseAfter(POPUP popup, float time);

    PopupList popupList;
    std::vector<Popups> popups;
    std::map<POPUP, Popups> popupDataDics;
};

}  // namespace ZorvGame::Ultilities
