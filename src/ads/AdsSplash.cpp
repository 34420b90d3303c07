/*
 * Runs the start of the game: services, start ads, then the game scene. DOLoad starts the services
 * in order, reads the wait for ads from the config and tries a rectangle ad. If that can be shown,
 * the age gate opens with it and the interstitial loads meanwhile; otherwise an interstitial is
 * loaded, or a pause taken, before IELoadGameScene. There the new scene is held back until the
 * interstitial has been tried. Ad callbacks leave their result in lastAnswer_, which is cleared
 * before each attempt.
 */
#include "ads/AdsSplash.h"

#include "ads/ATTHelper.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "foundation/DataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiText.h"

using namespace Base;
using namespace Base::Ads;

namespace {

constexpr std::string_view kInterstitialsShownKey = "isShowInterstitial";
const std::string kPlacement = "ftue_open";

// Seconds.
constexpr float kBeat = 0.25f;
constexpr float kPoll = 0.125f;
constexpr float kShortStep = 0.5f;
constexpr float kAdmobTimeOut = 2.5f;

/// The progress at which a scene's load waits for its activation.
constexpr float kLoaded = 0.9f;

/// The start waits this out even when there is no ad to load, so a wild value would keep the game from ever starting.
/// The app-open ad keeps the value as it came.
float LimitWaitForAd(float seconds) {
    constexpr float kLongest = 30;
    if (seconds <= kLongest) return seconds;
    Log::Warning("timeToWaitOpenAd cannot be {} s at the start, which waits {} s", seconds, kLongest);
    return kLongest;
}

}  // namespace

// One step in the search for an ad. The member pointers let the same row supply the unit for
// either kind of ad; with yieldsToRemote set, a unit from the config is used instead if there is
// one.
struct AdsSplash::Tier {
    const char* label;
    const char* statusEnding;
    std::string AdUnitId::*rectangleUnit;
    std::string AdUnitId::*interstitialUnit;
    bool yieldsToRemote = false;
};

int AdsSplash::showInterstitial() {
    return DataManager::GameConfig() ? DataManager::GameConfig()->adShowInterFTUE : 1;
}

// A limit of 2 allows the interstitial while the saved count is 0 or 1. Without a config the limit
// is 1.
bool AdsSplash::isShowInterstitial() {
    return Prefs::GetInt(kInterstitialsShownKey) < showInterstitial();
}

// Each call adds one to the saved count, whatever the argument.
void AdsSplash::SetIsShowInterstitial(bool /*ignored*/) {
    CountInPrefs(kInterstitialsShownKey);
}

void AdsSplash::OnStart() {
    ShowAgeGate(false);
    SetProcess(0, 0);
    SetStatusText("Loading please wait...!");
    SetUpPrivacy();
    SetUpYearPicker();
    Start(DOLoad());
}

void AdsSplash::OnDestroy() {
    if (interstitialAd) interstitialAd->DestroyAd();
    if (bannerRectangleAd) bannerRectangleAd->DestroyAd();
    AdsManager::InitBanner();
}

void AdsSplash::SetProcess(float value, float durationTime) {
    if (!processLoading) return;
    // A tween still running would go on writing its own values to the bar.
    Tweens::Kill(*processLoading);
    const auto set = [bar = processLoading](float now) { bar->SetValue(now); };
    if (durationTime <= 0) return set(value);
    Tweens::Number(processLoading.Get(), processLoading->Value(), value, durationTime, set);
}

void AdsSplash::SetStatusText(const std::string& value) {
    // The text is changed on the game thread, and may be gone by the time this runs, hence the
    // IsLive check.
    OnGameThread(*this, [this, value] {
        if (textStatus && textStatus->IsLive()) textStatus->SetText(isToUpperCase ? ToUpper(value) : value);
    })();
}

void AdsSplash::Announce(const std::string& step) {
    Log::Info("{}{}", TAG, step);
    SetStatusText(step);
}

Routine AdsSplash::DOLoad() {
    SetProcess(0.25f, timeOutLoadAd);
    // The wait is read from the config after this, once the saved data and the remote values have
    // been asked for.
    co_await StartServices();
    if (GameConfig* config = DataManager::GameConfig()) {
        if (config->timeToWaitOpenAd() > 0) timeOutLoadAd = LimitWaitForAd(config->timeToWaitOpenAd());
        // A user with no interstitial counted yet gets twice the wait, applied after the limit: 5
        // s becomes 10, and 30 becomes 60.
        if (AdsManager::UserData().adInterstitial() == 0) timeOutLoadAd *= 2;
    }

    const bool seesAds = !AdsManager::IsNotShowAds();
    if (seesAds && isShowBanner()) co_await LoadStartAd(StartAd::Rectangle);
    if (seesAds) co_await Seconds(kBeat);

    // With a rectangle ready the age gate takes over and this routine ends with it; the steps
    // below are the path without one.
    if (bannerRectangleAd->isCanShowAd()) {
        co_await RunAgeGate();
        co_return;
    }
    if (seesAds && isShowInterstitial()) {
        co_await IELoadInterstitial();
    } else {
        SetProcess(0.75f, timeOutLoadAd / 2);
        co_await Seconds(timeOutLoadAd / 2);
    }
    co_await IELoadGameScene();
}

// The ATT check finishes before AdMob starts, and the remote config is fetched after
// FirebaseRemote has been initialised.
Routine AdsSplash::StartServices() {
    Log::Info("{}Data manager initialize....", TAG);
    SetStatusText("Data manager initialize...");
    co_await DataManager::DOLoad();
    Announce("Checking ATT...");
    co_await ATTHelper::DOCheckATT();
    Announce("Admob initialize...");
    co_await StartAdmob();
    Announce("Firebase Manager initialize...");
    co_await FirebaseRemote::Init();
    Announce("Firebase manager geting remote config...");
    co_await FirebaseRemote::Get();
}

Routine AdsSplash::StartAdmob() {
    // Set before the call, since the answer must find the flag to clear even if it comes at once.
    // The wait below is limited to 2.5 s, so a silent ad service cannot hold up the start.
    isAdmobStarting_ = true;
    DirectAdService::Get().Initialise(OnGameThread(*this, [this](const std::string& status) {
        isAdmobStarting_ = false;
        AdsManager::Log(fmt::format("{}Initialize: DONE {}", TAG, status));
    }));
    co_await WaitWhile([this] { return isAdmobStarting_; }, kAdmobTimeOut);
}

// Goes down the tiers while the answer is LoadNotAvaiable: if HIGH has nothing and MEDIUM loads,
// ALL is not asked. A different answer, such as LoadTimeOut, ends the search. Each tier is given
// the full timeOutLoadAd, not a share of it.
Routine AdsSplash::LoadStartAd(StartAd ad) {
    static constexpr Tier kTiers[] = {
        {"HIGH", "", &AdUnitId::mrecOpenHighUnitId, &AdUnitId::interOpenHighUnitId, true},
        {"MEDIUM", " again", &AdUnitId::mrecOpenMediumUnitId, &AdUnitId::interOpenMediumUnitId},
        {"ALL", " again and again", &AdUnitId::mrecOpenAllUnitId, &AdUnitId::interOpenAllUnitId},
    };
    const bool isRectangle = ad == StartAd::Rectangle;
    SetProcess(isRectangle ? 0.5f : 0.75f, timeOutLoadAd);
    if (isRectangle) AdsManager::State().IsShowBannerRectangleRequest = false;  // it is shown with the age gate
    for (const Tier& tier : kTiers) {
        SetStatusText(
            fmt::format("Checking... {} data{}...", isRectangle ? "rectangle" : "inter open", tier.statusEnding));
        co_await LoadTier(ad, tier);
        if (&tier != std::end(kTiers) - 1) co_await Seconds(kBeat);
        if (lastAnswer_ != AdEvent::LoadNotAvaiable) break;
    }
}

Routine AdsSplash::LoadTier(StartAd ad, const Tier& tier) {
    const bool isRectangle = ad == StartAd::Rectangle;
    const GameConfig& config = AdsManager::GameConfig();
    const std::string& remote = isRectangle ? config.adMrecOpenUnitId : config.adInterOpenUnitId;
    // The config's unit replaces the HIGH tier alone; MEDIUM and ALL keep their units from
    // AdmobUnits.
    const bool isRemote = tier.yieldsToRemote && !remote.empty();
    const std::string unit =
        isRemote ? remote : AdmobUnits().*(isRectangle ? tier.rectangleUnit : tier.interstitialUnit);
    const std::string item = kPlacement + "_" + ToLower(tier.label);
    AdsManager::LogWarning(fmt::format("{}{} timeOut: {:.1f} --> {} {}", TAG,
                                       isRectangle ? "MRec is start loading" : "Interstitial start loading with",
                                       timeOutLoadAd, isRemote ? "REMOTE" : tier.label, unit));

    const std::string subject = isRectangle ? "MRec" : fmt::format("Interstitial {}", tier.label);
    // The answer may come after the splash has gone, so the reference is checked before use; the
    // log line is written regardless.
    const auto record = [splash = Ref(this), subject](AdEvent answer) {
        if (splash) splash->lastAnswer_ = answer;
        AdsManager::LogWarning(fmt::format("{}{} is {}...", TAG, subject, ToUpper(ToString(answer))));
    };
    const AdmobMRec::LoadCallback onRectangle = [record](InlineAd*, AdEvent answer) { record(answer); };
    const AdCallback onInterstitial = [record](AdEvent answer, AdType) { record(answer); };
    // Without this, LoadStartAd could take the previous tier's answer for this one's.
    lastAnswer_ = AdEvent::None;
    if (isRectangle) {
        bannerRectangleAd->InitAd(unit);
        co_await bannerRectangleAd->LoadAd(onRectangle, kPlacement, item, timeOutLoadAd);
    } else {
        co_await interstitialAd->LoadAd(onInterstitial, unit, kPlacement, item, timeOutLoadAd);
    }
}

Routine AdsSplash::IELoadInterstitial() {
    if (interstitialAd) co_await LoadStartAd(StartAd::Interstitial);
    co_await Seconds(kBeat);
}

Routine AdsSplash::RunAgeGate() {
    ShowAgeGate(true);
    isAgeGateOpening_ = true;
    co_await Seconds(kBeat);
    FinishOpeningAgeGate();
    co_await IEAutoCloseAndLoadGame(autoCloseTime);
}

// Reading the flag also clears it, so a call during RunAgeGate's beat opens the gate early and the
// one after the beat does nothing. The interstitial load is started and not awaited, so it goes on
// while the rectangle is shown.
void AdsSplash::FinishOpeningAgeGate() {
    if (!std::exchange(isAgeGateOpening_, false)) return;
    Start(IELoadInterstitial());
    bannerRectangleAd->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
}

Routine AdsSplash::IELoadGameScene() {
    if (bannerRectangleAd) bannerRectangleAd->DestroyAd();
    AdsManager::Log(fmt::format("{}DOLoadGameScene", TAG));
    ShowAgeGate(false);
    SetProcess(0.85f, kShortStep);
    SetStatusText("Ads manager init...");
    FirebaseManager::LogEvent("ad_manganger_init");
    co_await AdsManager::DOInit(false);
    co_await EndOfFrame();

    SetProcess(0.9f, kShortStep);
    SetStatusText("Loading game scene...");
    FirebaseManager::LogEvent("load_scene_game");
    const std::string scene = loadSceneName.empty() ? Scenes::NameAt(loadSceneIndex) : loadSceneName;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene, loadMode);
    // Holds the scene at kLoaded so the interstitial can be shown first. The loop below waits for
    // that mark and not for full progress, which cannot come while activation is off.
    load->allowActivation = false;
    while (load->progress < kLoaded && !load->hasFailed) co_await Seconds(kPoll);

    if (!load->hasFailed) {
        co_await ShowStartInterstitial();
        SetProcess(1, kShortStep);
        SetStatusText("Active game scene...");
        load->allowActivation = true;
        while (!load->isDone && !load->hasFailed) co_await Seconds(kPoll);
    }
    if (load->isDone) co_return Scenes::SetActive(scene);
    SetStatusText("GAME SCENE - Couldn't be loaded!");
    Log::Error("{}cannot load the game scene \"{}\" (build index {})", TAG, scene, loadSceneIndex);
}

// With nothing loaded there is no wait at all. The saved count rises on ShowSuccess alone, so a
// failed show does not use up the limit in isShowInterstitial.
Routine AdsSplash::ShowStartInterstitial() {
    const bool canShow = interstitialAd && interstitialAd->IsCanShowAd();
    AdsManager::LogWarning(fmt::format("{}Interstitial try show IsCanShowAd {}", TAG, Word(canShow)));
    if (!canShow) co_return;

    const AdCallback record = [splash = Ref(this)](AdEvent answer, AdType) {
        if (splash) splash->lastAnswer_ = answer;
        if (answer == AdEvent::ShowSuccess) SetIsShowInterstitial(false);
    };
    const std::string item = "ftue_try_show";
    lastAnswer_ = AdEvent::None;
    co_await interstitialAd->ShowAd(record, kPlacement, item, kBeat, false);
    co_await Seconds(kPoll);  // game time: this passes only once the ad has gone
    AdsManager::LogWarning(fmt::format("{}Interstitial timeOut --> try show: {}", TAG, ToString(lastAnswer_)));
}

// Saves at once, so the count holds even if the game is closed during the start.
void AdsSplash::CountInPrefs(std::string_view key) {
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Prefs::Save();
}
