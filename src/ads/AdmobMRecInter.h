#pragma once

#include "ads/AdmobMRec.h"
#include "platform/tween/Tween.h"

class UiButton;
class UiGroup;
class UiText;

/// The banner interstitial: a medium rectangle on a panel that holds the game until its countdown has run out.
class AdmobMRecInter : public AdmobMRec {
public:
    Ref<UiGroup> content;     ///< the panel, below this object
    int timeEnableClose = 5;  ///< seconds
    Ref<UiText> timeEnableCloseStatus;
    Ref<UiButton> closeButton;

    /// Opens the panel. The one answer comes when it has closed.
    void CheckToShow(Base::Ads::AdCallback onSuccess, const std::string& placement, const std::string& item,
                     int timeClose);
    void Close();

private:
    void OnStart() override;
    /// Never: outside its panel it would cover the game with no way to close it.
    bool ShowsWhenLoaded() const override { return false; }
    Routine Open();
    void StartCountdown();

    Base::Ads::AdCallback onShowSuccess;
    Tween countdown_;
};
