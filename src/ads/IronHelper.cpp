/*
 * Connects the ads layer to the mediated ad service for rewarded videos, interstitials and a
 * banner. Init reads the settings and starts the service, and the first loads are scheduled once
 * it reports that it is initialised. InitFormat hooks up a format's events and asks for an ad; the
 * answers return on the game thread to OnReady, OnLoadFailed and OnShowFailed, which do the
 * logging of this network and then pass on to AdAdapter. The banner has its own path and status,
 * and its events decide whether it is seen and whether it is asked for again.
 */
#include "ads/IronHelper.h"

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"

namespace Base::Ads {
namespace {

constexpr float kBannerMoveSeconds = 1.5f;

MediatedAdService& Service() {
    return MediatedAdService::Get();
}

// Every type other than Reward is treated as an interstitial, here as in FirstLoadOf.
MediatedUnit UnitOf(AdType type) {
    return type == AdType::Reward ? MediatedUnit::Rewarded : MediatedUnit::Interstitial;
}

std::string_view PositionName() {
    return ToString(AdsManager::SettingsAds().bannerPosition);
}

}  // namespace

IronHelper::IronHelper() {
    inter.rules = {.refusalResetsReloads = false, .namesFirstLoad = true};
}

// An exception from the settings or from the start ends here as a log line and an event, so the
// caller carries on without this network.
void IronHelper::Init(bool isDebug) {
    try {
        const AdsSettings& settings = AdsManager::SettingsAds();
        const bool isIos = Device::Platform() == RuntimePlatform::IPhone;
        appKey = Trim(isIos ? settings.ironIOSAppKey : settings.ironAndroidAppKey);
        inter.reloadMax = reward.reloadMax = settings.autoReLoadMax;
        StartService(isDebug);
    } catch (const std::exception& error) {
        AdsManager::LogError(TAG() + "Init: " + error.what());
        FirebaseManager::LogEvent("ad_init_exception",
                                  {{"errorDescription", error.what()}, {"mediation", ToString(mediation)}});
    }
}

// Consent and listeners are set before Initialise, so that the service starts with the consent
// known and its first event finds a listener.
void IronHelper::StartService(bool isDebug) {
    if (isDebug) Service().EnableDiagnostics();
    const bool hasConsent = Prefs::GetInt(kConsentKey) == 1;
    // Only a stored yes is passed on. Without one the service is told nothing about consent, not
    // that it was refused.
    if (hasConsent) {
        Service().SetMetaData("do_not_sell", "false");
        Service().SetConsent(true);
    }
    Service().TrackNetworkState(true);

    const auto onStarted = [this, hasConsent] {
        ScheduleFirstLoads();
        AdsManager::Log(fmt::format("{}Init: {} device: {} consent: {}", TAG(), MaskedKey(), Device::UniqueIdentifier(),
                                    Word(hasConsent)));
    };
    // These replace the listeners of an earlier start, so that no impression is counted twice.
    Service().Listen(MediatedAdService::Events{
        .initialised = OnGameThread(*this, onStarted),
        .impression = OnGameThread(*this, [this](const ImpressionReport& data) { ImpressionSuccessEvent(data); }),
    });

    std::vector units{MediatedUnit::Rewarded, MediatedUnit::Interstitial};
    // The banner unit is requested only when the settings give the banner to this network.
    if (AdsManager::SettingsAds().useBanner == mediation) units.push_back(MediatedUnit::Banner);
    Service().Initialise(appKey, units);
}

// A key needs more than 12 characters before its last 3 are shown: 13 characters ending in "klm"
// give "****klm", while 12 give only "****".
std::string IronHelper::MaskedKey() const {
    constexpr std::size_t kShown = 3;
    return "****" + (appKey.size() > 4 * kShown ? appKey.substr(appKey.size() - kShown) : "");
}

// The events are hooked up on the first call for each format; later calls only load.
void IronHelper::InitFormat(AdType type) {
    if (!std::exchange(Slot(type).isInit, true)) {
        ListenTo(type);
        if (type == AdType::Reward) Service().Load(UnitOf(type));
        const char* format = type == AdType::Reward ? "VideoRewarded" : "Interstitial";
        AdsManager::Log(fmt::format("{}Init{} {}", TAG(), format, MaskedKey()));
    }
    Load(type);
}

void IronHelper::ListenTo(AdType type) {
    const auto onReady = [this, type](const AdSource& info) {
        // Runs before the event is logged, so the logged parameters are read from the slot after
        // it has been updated.
        OnReady(type);
        OnAdEvent(type, "ready", info);
    };
    MediatedAdService::FullScreenEvents events{
        .ready = OnGameThread(*this, onReady),
        .opened = OnGameThread(*this, [this, type](const AdSource& info) { OnAdEvent(type, "open", info); }),
        .closed = OnGameThread(*this, [this, type](const AdSource&) { OnClose(type); }),
        .succeeded = OnGameThread(*this, [this, type](const AdSource&) { OnShowSuccess(type); }),
        .loadFailed = OnGameThread(*this, [this, type](const AdProblem& error) { OnLoadFailed(type, error); }),
        .showFailed = OnGameThread(*this, [this, type](const AdProblem& error) { OnShowFailed(type, error); }),
    };
    Service().Listen(UnitOf(type), std::move(events));
}

bool IronHelper::IsReady(AdType type) const {
    return Service().IsReady(UnitOf(type));
}

void IronHelper::Load(AdType type) {
    SetStatus(type, AdEvent::LoadRequest);
    // While no ad has arrived yet, each request restarts the clock. With requests at 10 and 25
    // seconds and an ad at 27, the logged time is 2 seconds, not 17.
    if (FirstLoad& first = FirstLoadOf(type); first.isPending) first.startedAt = Time::Wall();
    // An ad that is already there is answered at once, along the same path as one that has just
    // arrived.
    if (IsReady(type)) return OnReady(type);
    Service().Load(UnitOf(type));
}

void IronHelper::Present(AdType type) {
    Service().Show(UnitOf(type), Slot(type).placementName);
}

void IronHelper::OnReady(AdType type) {
    FirstLoad& first = FirstLoadOf(type);
    // The exchange lets the load time be logged once per format, for the first ad only.
    if (std::exchange(first.isPending, false)) AdsManager::LogEventLoadTime(type, Time::Wall() - first.startedAt);
    AdAdapter::OnReady(type);
    if (type == AdType::Reward) AdsManager::Log(TAG() + " RewardOnReady " + Word(RewardIsReady()));
}

void IronHelper::OnLoadFailed(AdType type, const AdFailure& error) {
    // Reported before AdAdapter handles the failure, so the line shows the reload count as it
    // stood when the load failed.
    ReportFailure(Slot(type), AdEvent::LoadNotAvaiable, "OnLoadFailed", error);
    AdAdapter::OnLoadFailed(type, error);
}

void IronHelper::OnShowFailed(AdType type, const AdFailure& error) {
    const AdSlot& slot = Slot(type);
    SetStatus(type, AdEvent::ShowFailed);
    // The more exact status replaces the general one and is what the video's caller gets below;
    // the event logged is still ShowFailed.
    if (error && error->code == AdProblem::kNoConnection) SetStatus(type, AdEvent::ShowNoInternet);
    ReportFailure(slot, AdEvent::ShowFailed, "OnShowFailed", error);
    // A video's caller hears why, and then that it has failed.
    if (type == AdType::Reward) Answer(AdCallback(slot.onShowSuccess), slot.status, type);
    AdAdapter::OnShowFailed(type, error);
}

void IronHelper::ReportFailure(const AdSlot& slot, AdEvent event, std::string_view handler,
                               const AdFailure& error) const {
    EventParameters parameters = ParamsOf(slot);
    std::string reason = MessageOf(error);
    // Without error details the report still goes out, with the slot's own parameters and whatever
    // text MessageOf gives.
    if (error) {
        parameters.emplace_back("errorCode", std::to_string(error->code));
        parameters.emplace_back("errorDescription", error->message);
        parameters.emplace_back("error", error->Text());
        // A failed interstitial load has its code put before the text in the log line, so code 7
        // with "No fill" reads "7 No fill".
        if (slot.type == AdType::Inter && event == AdEvent::LoadNotAvaiable) {
            reason = fmt::format("{} {}", error->code, reason);
        }
    }
    AdsManager::LogError(fmt::format("{}{}{} Error: {} re-trying in 15 seconds {}/{}", TAG(), PrefixOf(slot.type),
                                     handler, reason, slot.reloadCount, slot.reloadMax));
    AdsManager::LogEventError(slot.type, event, parameters);
}

void IronHelper::OnAdEvent(AdType type, std::string_view eventName, const AdSource& adInfo) {
    EventParameters parameters = ParamsOf(Slot(type));
    parameters.emplace_back("ad_network", adInfo.network);
    AdsManager::LogEvent(type, fmt::format("ad_{}_{}", ToString(type), eventName), parameters);
}

void IronHelper::ImpressionSuccessEvent(const ImpressionReport& impressionData) const {
    AdsManager::LogImpressionData(mediation, impressionData);
}

void IronHelper::BannerInit() {
    AdsManager::Log(fmt::format("{}BannerInit {} bannerPosition: {}", TAG(), MaskedKey(), PositionName()));
    // Tested before the flag is touched, so a player without ads leaves the banner's state as it
    // was.
    if (AdsManager::IsNotShowAds()) return;
    if (!std::exchange(BannerIsInit, true)) {
        Service().Listen(MediatedAdService::BannerEvents{
            .loaded = OnGameThread(*this, [this] { OnBannerAdLoaded(); }),
            .opened = OnGameThread(*this, [this] { OnBannerAdShowSuccess(); }),
            .loadFailed = OnGameThread(*this, [this](const AdProblem& error) { OnBannerAdLoadFailed(error); }),
        });
    }
    BannerLoad();
}

// Only the bottom and top centre positions send a request; with another one the status changes but
// nothing is loaded.
void IronHelper::BannerLoad() {
    AdsManager::Log(fmt::format("{}BannerLoad {}", TAG(), PositionName()));
    SetStatusBanner(AdEvent::LoadRequest);
    const AdsSettings& settings = AdsManager::SettingsAds();
    const InlineAdSize size = settings.fixBannerSmallSize ? InlineAdSize::Standard : InlineAdSize::FullWidth;
    if (settings.bannerPosition == BannerPos::BottomCenter) Service().LoadBanner(size, AdAnchor::Bottom);
    if (settings.bannerPosition == BannerPos::TopCenter) Service().LoadBanner(size, AdAnchor::Top);
}

void IronHelper::OnBannerAdLoaded() {
    // The banner may arrive after it was hidden, or before it is wanted, so the latest request
    // decides whether it is seen.
    const bool isWanted = AdsManager::State().IsShowBannerRequest;
    SetStatusBanner(AdEvent::LoadAvaiable);
    Service().SetBannerVisible(isWanted);
    Log::Info("OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", Word(isWanted), PositionName());
}

void IronHelper::OnBannerAdLoadFailed(const AdProblem& error) {
    AdsManager::LogError(TAG() + "OnBannerAdLoadFailed Error: " + error.message);
    SetStatusBanner(LoadFailure());
    // The first failure loads again at once. The flag is never cleared, so later failures during
    // this adapter's life do not start another load here.
    if (!std::exchange(tryLoadBanner, true)) BannerLoad();
}

void IronHelper::OnBannerAdShowSuccess() {
    SetStatusBanner(AdEvent::ShowSuccess);
}

void IronHelper::BannerShow() {
    AdsManager::Log(TAG() + "BannerShow");
    Service().SetBannerVisible(true);
}

void IronHelper::BannerHide() {
    AdsManager::Log(TAG() + "BannerHide");
    Service().SetBannerVisible(false);
}

void IronHelper::BannerDestroy() {
    AdsManager::Log(TAG() + "BannerDestroy");
    if (!std::exchange(BannerIsInit, false)) return;
    Service().DestroyBanner();
    // Empty handlers take the place of the old ones, so a late event of the destroyed banner no
    // longer reaches this adapter.
    Service().Listen(MediatedAdService::BannerEvents{});
}

// The order matters: the log line needs the old position, and the new one must be stored before
// BannerInit runs, because BannerLoad reads it from the settings. BannerDestroy clears
// BannerIsInit, so the delayed BannerInit hooks up the events again.
void IronHelper::BannerPosition(BannerPos pos) {
    AdsManager::Log(fmt::format("{}BannerPosition {} --> {}", TAG(), PositionName(), ToString(pos)));
    BannerDestroy();
    AdsManager::SettingsAds().bannerPosition = pos;
    After(kBannerMoveSeconds, [this] { BannerInit(); });
}

}  // namespace Base::Ads
