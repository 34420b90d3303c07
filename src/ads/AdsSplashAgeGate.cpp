/*
 * Runs the age gate of the start scene, with its year picker, stored consent and a countdown that
 * leads to the game scene even when the player does nothing. The year buttons go through
 * SetYearSelected, which takes or refuses the year and, when it takes it, replaces the running
 * countdown with a shorter one. The countdown chooses the status text and brings up the confirm
 * button near its end. Both its end and ConfirmYear load the game scene, so ConfirmYear stops the
 * running routines before it starts that load itself.
 */
#include "ads/AdSupport.h"
#include "ads/AdsManager.h"
#include "ads/AdsSplash.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

using namespace Base;
using namespace Base::Ads;

namespace {

constexpr std::string_view kYearsConfirmedKey = "isShowBanner";
constexpr const char* kThanks = "Thanks for choosing our game!";

constexpr int kStartingAge = 16;
// Both ends count as taken: in 2025 the year 2016 gives 9 and is taken, 2017 gives 8 and is
// refused.
constexpr int kYoungestTaken = 9, kOldestTaken = 59;
// These decide about the confirm button, apart from the range above: an age of 55 can be taken,
// but does not bring the button up.
constexpr int kYoungestConfirmed = 6, kOldestConfirmed = 49;

/// The share of the whole countdown that is left after each pick.
constexpr float kCountdownAfterPick = 0.65f;
// Seconds.
constexpr float kBeat = 0.25f;
constexpr float kPromptFrom = 10;
constexpr float kConfirmFrom = 5;

int CurrentYear() {
    return std::stoi(DateTime::Now().ToString("%Y"));
}

}  // namespace

AdsSplash::AdsSplash() : _yearSelected(CurrentYear() - kStartingAge) {}

bool AdsSplash::isShowBanner() {
    return Prefs::GetInt(kYearsConfirmedKey) == 0;
}

void AdsSplash::SetIsShowBanner(bool /*ignored*/) {
    CountInPrefs(kYearsConfirmedKey);
}

bool AdsSplash::consentIsOn() {
    return Prefs::GetInt(kConsentKey) == 1;
}

// Saved at once, so the choice does not depend on a later save. The ad network's start reads the
// same key.
void AdsSplash::SetConsentIsOn(bool isOn) {
    Prefs::SetInt(kConsentKey, isOn);
    Prefs::Save();
}

void AdsSplash::SetUpPrivacy() {
    if (igreeToogle) {
        // Switched off before the listener is added, so that this reset cannot overwrite the
        // stored consent.
        igreeToogle->SetIsOn(false);
        igreeToogle->onValueChanged.Add(*this, SetConsentIsOn);
    }
    if (!privacyPolicyButton) return;
    const AdsSettings& settings = AdsManager::SettingsAds();
    const std::string address = UsesIosSettings() ? settings.urlPrivacyPolicyIOS : settings.urlPrivacyPolicyANDROID;
    if (address.empty()) return consentNotice->SetActive(false);
    // The address is captured by value, because the click comes long after this function has
    // returned.
    privacyPolicyButton->onClick.Add([address] {
        Device::OpenUrl(address);
        FirebaseManager::LogEvent("year_confirm_click_none");
    });
}

// Each step is counted from _yearSelected at the time of the click. In 2025 the start is 2009, so
// the buttons read 2008 and 2010 while the choice still shows dashes, and a first click on the
// next button asks for 2010.
void AdsSplash::SetUpYearPicker() {
    const auto stepBy = [this](int years) {
        return [this, years] {
            SetYearSelected(_yearSelected + years);
            SetConsentIsOn(true);
        };
    };
    yearPrevButton->onClick.Add(*this, stepBy(-1));
    yearNextButton->onClick.Add(*this, stepBy(1));
    yearConfirmButton->onClick.Add(*this, [this] { ConfirmYear(); });
    yearConfirmButton->Object().SetActive(false);
    yearSelectContent->SetText("- - - -");
    LabelYearButtons();
}

void AdsSplash::ShowAgeGate(bool shown) {
    splashScreen->SetActive(!shown);
    actionScreen->SetActive(shown);
}

void AdsSplash::LabelYearButtons() {
    yearPrevButtonContent->SetText(std::to_string(_yearSelected - 1));
    yearNextButtonContent->SetText(std::to_string(_yearSelected + 1));
}

// A refused year changes tempAge and the buttons but leaves _yearSelected alone, so the button
// that still works steps from the last year taken. The running countdown goes on in that case.
void AdsSplash::SetYearSelected(int year) {
    tempAge = CurrentYear() - year;
    const bool isTooYoung = tempAge < kYoungestTaken;
    const bool isTooOld = tempAge > kOldestTaken;
    yearPrevButton->interactable = !isTooOld;
    yearNextButton->interactable = !isTooYoung;
    if (isTooYoung || isTooOld) {
        Log::Error("{}Age Select too {} {}", TAG, isTooYoung ? "small" : "old", tempAge);
        return yearConfirmButton->Object().SetActive(false);
    }

    AdsManager::Log(fmt::format("{}Age Select {}", TAG, tempAge));
    _yearSelected = year;
    yearSelectContent->SetText(std::to_string(year));
    LabelYearButtons();
    // A pick as the gate appears stops the gate's own opening too, so it opens whole first, as for a later pick.
    FinishOpeningAgeGate();
    StopAllRoutines();
    // With the default of 30 seconds each pick starts again at 19.5; picks do not shorten the time
    // further.
    Start(IEAutoCloseAndLoadGame(kCountdownAfterPick * autoCloseTime));
}

Routine AdsSplash::IEAutoCloseAndLoadGame(float seconds) {
    AdsManager::Log(fmt::format("{}DOAutoCloseAndLoadGame", TAG));
    co_await Seconds(kBeat);
    for (float remaining = seconds; remaining > 0;) {
        remaining -= Time::Delta();
        ShowCountdown(std::max(remaining, 0.0f));
        co_await NextFrame();
    }
    SetStatusText(kThanks);
    co_await Seconds(kBeat);
    // A tempAge of 0 means that no year was asked for, so the event tells untouched gates from
    // those where a year was tried.
    if (tempAge == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
    co_await IELoadGameScene();
}

// At 12 seconds left the text is the thanks, at exactly 10 it becomes the prompt, and from exactly
// 5 it counts down, with 4.6 shown as 5s.
void AdsSplash::ShowCountdown(float remaining) {
    if (remaining > kConfirmFrom)
        return SetStatusText(remaining > kPromptFrom ? kThanks : "Choose your birthday year!");
    SetStatusText(fmt::format("Auto close and show later in {}s", std::lround(remaining)));
    if (tempAge >= kYoungestConfirmed && tempAge <= kOldestConfirmed) yearConfirmButton->Object().SetActive(true);
}

void AdsSplash::ConfirmYear() {
    yearConfirmButton->Object().SetActive(false);
    FirebaseManager::LogEvent("year_confirm_click", {{"age", tempAge}});
    // The argument has no effect: the call adds one to the count of confirmed years, which makes
    // isShowBanner false from then on.
    SetIsShowBanner(false);
    StopAllRoutines();
    Start(IELoadGameScene());
}
