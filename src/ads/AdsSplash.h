#pragma once

#include "Base/AdsSettings.h"
#include "platform/scene/Scenes.h"

class AdmobInterstitial;
class AdmobMRec;
class UiButton;
class UiSlider;
class UiText;
class UiToggle;

/// Runs the start scene: starts the services behind a progress bar, asks a new player's birth year beside a medium
/// rectangle, shows the start interstitial and hands over to the game scene. No service can hold it up for long.
class AdsSplash : public Component {
public:
    static constexpr const char* TAG = "AD SPLASH ";

    int loadSceneIndex = 1;
    std::string loadSceneName;  ///< used in place of the index when it is not empty
    LoadMode loadMode = LoadMode::Replace;
    float timeOutLoadAd = 6.8f;  ///< seconds; also paces the progress bar
    float autoCloseTime = 30;    ///< seconds that the age gate stays open when it is left alone
    bool isToUpperCase = false;

    Ref<AdmobInterstitial> interstitialAd;
    Ref<AdmobMRec> bannerRectangleAd;
    Ref<SceneObject> splashScreen, actionScreen;
    Ref<UiButton> yearPrevButton, yearNextButton, yearConfirmButton;
    Ref<UiText> yearPrevButtonContent, yearNextButtonContent, yearSelectContent;

    // Optional.
    Ref<UiSlider> processLoading;
    Ref<UiText> textStatus;
    Ref<SceneObject> consentNotice;
    Ref<UiToggle> igreeToogle;
    Ref<UiButton> privacyPolicyButton;

    AdsSplash();

    /// No birth year has been confirmed yet.
    static bool isShowBanner();
    /// Fewer start interstitials have been shown than `showInterstitial` allows.
    static bool isShowInterstitial();
    // Whatever they are given, these two count one more confirmed year, and one more interstitial shown.
    static void SetIsShowBanner(bool);
    static void SetIsShowInterstitial(bool);
    static int showInterstitial();
    static bool consentIsOn();
    static void SetConsentIsOn(bool isOn);

    int yearSelected() const { return _yearSelected; }
    /// A year that makes the player 9 to 59 is taken, and starts a shorter countdown.
    void SetYearSelected(int year);

    void SetProcess(float value, float durationTime);
    void SetStatusText(const std::string& value);

private:
    struct Tier;
    enum class StartAd { Rectangle, Interstitial };

    void OnStart() override;
    void OnDestroy() override;

    Routine DOLoad();
    Routine StartServices();
    Routine StartAdmob();
    void Announce(const std::string& step);
    /// Tries the ad's units from the best paying down, for as long as they turn out empty.
    Routine LoadStartAd(StartAd ad);
    Routine LoadTier(StartAd ad, const Tier& tier);
    Routine IELoadInterstitial();
    Routine IELoadGameScene();
    Routine ShowStartInterstitial();
    static void CountInPrefs(std::string_view key);

    void SetUpPrivacy();
    void SetUpYearPicker();
    void ShowAgeGate(bool shown);
    void LabelYearButtons();
    Routine RunAgeGate();
    /// Shows the rectangle beside the gate and starts loading the interstitial behind it, unless that has been done.
    void FinishOpeningAgeGate();
    Routine IEAutoCloseAndLoadGame(float seconds);
    void ShowCountdown(float remaining);
    void ConfirmYear();

    int _yearSelected;
    int tempAge = 0;  ///< of the last year asked for, taken or not; 0 until then
    bool isAdmobStarting_ = false;
    bool isAgeGateOpening_ = false;  ///< the gate is up, its rectangle and interstitial are still to come
    Base::Ads::AdEvent lastAnswer_ = Base::Ads::AdEvent::None;
};
