/*
 * Creates the single manager, starts the ad networks and gives the ads layer its settings, player
 * records, logging and game hold. DOInit is the way in: it makes sure of an instance, waits for
 * the tracking check, starts the networks one after another, fits the banner areas and only then
 * sets IsInit, which resuming the app checks before it tries an open ad. State that has to be
 * reachable without an instance sits in per-run objects behind static functions.
 */
#include "ads/AdsManager.h"

#include "Base/SoleInstance.h"
#include "ads/ATTHelper.h"
#include "ads/AdmobHelper.h"
#include "ads/AdvertyHelper.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "foundation/DataManager.h"
#include "foundation/DebugMode.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Assets.h"
#include "platform/time/Time.h"

namespace Base::Ads {
namespace {

/// How long ago the last ad counts as shown when the app starts, so that pacing lets the first one through.
constexpr double kHeadStartSeconds = 600;
constexpr double kNetworkGapSeconds = 0.25;

// Addresses serve only as identities here and are never dereferenced.
struct Holders {
    std::vector<const void*> ads;
};

// Pacing values and an empty user to work with while the data store has none.
struct StandInRecords {
    StandInRecords() {
        config.SetTimePlayToShowAd(15);
        config.SetTimePlayToShowAdReduce(0);
        config.SetTimeToWaitOpenAd(5);
        config.SetTimePlayToShowOpenAd(15);
    }

    GameConfig config;
    UserData user;
};

}  // namespace

AdsManager::Shared::Shared() : LastTimeShowAd(Time::Wall() - kHeadStartSeconds) {}

AdsManager::Shared& AdsManager::State() {
    return PerRun<Shared>();
}

Ref<AdsManager> AdsManager::instance() {
    return SoleInstance<AdsManager>::Get();
}

void AdsManager::CheckInstance() {
    if (instance()) return;
    const Template* resource = Assets::Find(kResourceName);
    if (!resource)
        throw std::runtime_error("[AdsManager] The AdsManager object cannot be found: add it to the resources");
    // Claimed here, as its creation is put off when this is called while a scene is being built.
    AdsManager& made = *Instantiate(*resource).Get<AdsManager>();
    // OnCreate may already have run inside Instantiate and made the claim, hence the second look.
    if (!instance()) SoleInstance<AdsManager>::Claim(made);
}

void AdsManager::OnCreate() {
    // Nothing is left to do when CheckInstance has claimed this object already. Otherwise it
    // claims the place itself, and a failed claim means that another manager holds it.
    if (instance() == Ref(this)) return;
    if (!SoleInstance<AdsManager>::Claim(*this)) ::Log::Warning("[AdsManager] Destroy {}", instance()->Object().name);
}

void AdsManager::OnStart() {
    // Builds a handler that carries its own log line. The flag from the event is ignored, because
    // UpdateBannerArea works out the player's state itself.
    const auto refitBannerArea = [this](const char* reason) {
        return [this, reason](bool) {
            Log(reason);
            Start(UpdateBannerArea());
        };
    };
    UserDataBase::OnVIPChanged().Add(*this, refitBannerArea("UserData_OnVIPChanged"));
    UserDataBase::OnRemovedAdsChanged().Add(*this, refitBannerArea("OnRemovedAdsChanged"));
    DebugMode::OnChanged().Add(*this, SetIsDebug);
}

void AdsManager::OnAppPause(bool paused) {
    ::Log::Info("[AdsManager] OnAppPause {}", Word(paused));
    // The handle keeps a second resume from starting another open ad routine while the first still
    // runs.
    if (!paused && State().IsInit && !showingAdOpen_.IsRunning()) showingAdOpen_ = Start(ShowAdOpen());
}

Routine AdsManager::DOInit(bool initBanner) {
    // Comes before the first wait, because the loop below uses the instance without a check.
    CheckInstance();
    if (State().IsInit) co_return;
    co_await EndOfFrame();
    // The tracking check has to finish before any network starts.
    co_await ATTHelper::DOCheckATT();

    const bool isBackupMode = GameConfig().adUseBackup;
    // Backup mode starts each listed network in list order; otherwise only the first one starts.
    // An empty list gives NONE in the second case, which StartNetwork logs and passes over.
    const std::vector<AdMediation> networks = isBackupMode ? AdsNetwork() : std::vector{DefaultMediation()};
    for (const AdMediation network : networks) co_await instance()->StartNetwork(network, isBackupMode);

    co_await AdvertyHelper::DOInit();
    co_await UpdateBannerArea();
    if (initBanner) InitBanner();
    // Set last, so a start that is still under way or has failed does not count as finished, and a
    // further call before then runs the whole sequence again.
    State().IsInit = true;
}

Routine AdsManager::StartNetwork(AdMediation network, bool isBackupMode) {
    const std::string line = fmt::format("[AdsManager] Init {}", ToString(network));
    // A missing adapter ends only this network's start: the error is logged, the gap is skipped
    // and the loop in DOInit goes on.
    if (!AdapterOf(network)) co_return LogError(line + " NOT SUPPORT");
    Log(line);
    if (network == AdMediation::IRON) {
        iron->Init(IsDebug());
    } else if (network == AdMediation::MAX) {
        max->Init(false);
    } else {
        const Action announce = [isBackupMode] {
            ::Log::Info("AdmobHelper Init DONE {}", isBackupMode ? "but DON NOT AUTO LOAD" : "--> AUTO LOAD");
        };
        // In backup mode AdMob starts without loading by itself, unless the test switch forces it;
        // StartBackup sets up single formats later.
        co_await admob->DOInit(announce, !isBackupMode || State().TestForceBackup, true);
    }
    co_await Seconds(kNetworkGapSeconds);
}

void AdsManager::StartBackup(AdType format) {
    // Automatic loading is off, and the callback sets up just the format that needs a backup once
    // the start is done.
    Start(admob->DOInit(Bind(*admob, &AdmobHelper::InitFormat, format), false, true));
}

AdAdapter* AdsManager::AdapterOf(AdMediation network) const {
    switch (network) {
        case AdMediation::IRON: return iron.Get();
        case AdMediation::MAX: return max.Get();
        case AdMediation::ADMOB: return admob.Get();
        default: return nullptr;
    }
}

AdsSettings& AdsManager::SettingsAds() {
    if (AdsSettings* settings = AdsSettings::Instance()) return *settings;
    throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
}

void AdsManager::SetSettingsAds(AdsSettings settings) {
    AdsSettings::Register(std::move(settings));
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() {
    return SettingsAds().adsNetWork;
}

AdMediation AdsManager::DefaultMediation() {
    // An empty list must be caught here, as front() on an empty vector is undefined.
    return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front();
}

bool AdsManager::IsListed(AdMediation network) {
    return std::ranges::count(AdsNetwork(), network) > 0;
}

::GameConfig& AdsManager::GameConfig() {
    return DataManager::GameConfig() ? *DataManager::GameConfig() : PerRun<StandInRecords>().config;
}

::UserData& AdsManager::UserData() {
    return DataManager::UserData() ? *DataManager::UserData() : PerRun<StandInRecords>().user;
}

bool AdsManager::IsDebug() {
    return instance() && instance()->isDebug;
}

void AdsManager::SetIsDebug(bool isOn) {
    if (instance()) instance()->isDebug = isOn;
}

bool AdsManager::IsConnected() {
    return Device::IsOnline();
}

std::string AdsManager::InternetStatus() {
    switch (Device::NetworkReachability()) {
        case Reachability::LocalNetwork: return "Wifi";
        case Reachability::Carrier: return "Carrier";
        default: return "None";
    }
}

void AdsManager::PauseApp(bool pause) {
    Time::SetHeld(pause);
    Audio::SetPaused(pause);
}

void AdsManager::HoldGameFor(const void* ad, bool holds) {
    std::vector<const void*>& ads = PerRun<Holders>().ads;
    // Erasing first makes a repeated hold count once, and lets an ad that holds nothing let go
    // without effect. If two ads hold and one fails, one entry is left and the app stays paused.
    std::erase(ads, ad);
    if (holds) ads.push_back(ad);
    PauseApp(!ads.empty());
}

void AdsManager::Log(std::string_view text) {
    if (IsDebug()) ::Log::Write(::Log::Level::Info, text);
}

void AdsManager::LogWarning(std::string_view text) {
    if (IsDebug()) ::Log::Write(::Log::Level::Warning, text);
}

void AdsManager::LogError(std::string_view text) {
    ::Log::Write(::Log::Level::Error, text);
}

void AdsManager::LogException(const std::exception& error) {
    ::Log::Error("[AdsManager] Exception: {}", error.what());
}

}  // namespace Base::Ads
