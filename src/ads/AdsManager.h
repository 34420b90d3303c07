#pragma once

#include "ads/AdCallback.h"
#include "analytics/EventValue.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class GameConfig;
class UiRect;
class UserData;
struct AdEarnings;
struct ImpressionReport;

namespace Base::Ads {

class AdAdapter;
class AdmobHelper;
class AdsBannerArea;
class AdsSettings;
class IronHelper;
class MaxHelper;

/// The one mediator between the game and the ad networks. It is made from the resource "AdsManager" when first needed
/// and lives for the rest of the run. Everything here runs on the game thread.
class AdsManager : public Component {
public:
    using AdsDelegate = Event<AdType, AdEvent, const std::string& /*placement*/, const std::string& /*item*/>;

    static constexpr const char* kResourceName = "AdsManager";

    Ref<IronHelper> iron;
    Ref<MaxHelper> max;
    Ref<AdmobHelper> admob;
    bool isDebug = false;
    /// The rectangle whose height the banner areas are measured against; found when empty.
    Ref<UiRect> parentTransform;

    // What the game asks for.

    /// Answers nothing below the level gate, and ShowNotTime when it is too soon or the player sees no ads.
    static void ShowInterstitial(AdCallback onSuccess, const std::string& placementName, const std::string& itemName,
                                 bool forceToShow = false);
    /// Served to every player at any time.
    static void ShowVideoReward(AdCallback onSuccess, const std::string& placementName, const std::string& itemName);

    // When there is no manager yet, these make it and do nothing else.
    static void InitBanner();
    static void DestroyBanner();
    static void ShowBanner();
    static void HideBanner();
    static void ShowMRec(BannerPos position, Vec2i offsetPosition, bool hideSmallBanner);
    static void HideMRec(bool showSmallBanner);

    static void BannerPosition(BannerPos pos);
    void SetHideMRec();
    /// Fits the placeholders and areas to whether the player sees a banner.
    static Routine UpdateBannerArea();
    static float ScreenRatio();

    // Start, pacing and readiness.

    static Ref<AdsManager> instance();
    /// Throws when the resource is missing.
    static void CheckInstance();
    /// Starts the networks, unless an earlier start has finished.
    static Routine DOInit(bool initBanner);
    static Routine ShowAdOpen();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    /// The player is a VIP or has removed ads.
    static bool IsNotShowAds();
    static bool InterIsReady();
    static bool RewardIsReady();
    static int SoftCurrencyByReward() { return 0; }

    // The developer panel's switches.

    static constexpr std::string_view TestForceBackupName = "TestForceBackup";
    static constexpr std::string_view AdUseTestIdName = "AdUseTest";
    static constexpr std::string_view AdUseBackupName = "AdUseBackup";
    static constexpr std::string_view AdUseBackupBannerInterName = "AdUseBackupBannerInter";
    static constexpr std::string_view AdUseBackupRewardInterName = "AdUseBackupRewardInter";
    static constexpr std::string_view IsRemoveAdsName = "IsRemoveAds";
    static constexpr std::string_view TestInterstitialName = "TestInterstitial";
    static constexpr std::string_view TestVideoRewardName = "TestVideoReward";

    static void TriggerEvent(std::string_view eventName, bool isOn);
    /// False for a name that is no switch.
    static bool IsSwitchOn(std::string_view eventName);
    void TestInterstitial();
    void TestVideoReward();

    // Shared values.

    /// What the ads layer keeps for one run.
    struct Shared {
        Shared();

        bool IsInit = false;
        bool interToReward = false;
        bool rewardToInter = false;
        bool TestForceBackup = false;
        bool IsShowBannerRequest = true;
        bool IsShowBannerRectangleRequest = false;
        int TotalInterSuccess = 0;
        int TotalRewardSuccess = 0;
        int TotalSuccess = 0;
        double LastTimeShowAd;  ///< by the wall clock
        // The last status of anything but the banner and the game's medium rectangle.
        AdEvent LastAdEvent = AdEvent::None;
        AdType LastAdType = AdType::Inter;
        AdMediation LastMediation = AdMediation::NONE;
        std::vector<Ref<AdsBannerArea>> AdsBannerAreaList;
        AdsDelegate OnStateChanged;
    };
    static Shared& State();

    /// Throws when the asset is missing.
    static AdsSettings& SettingsAds();
    static void SetSettingsAds(AdsSettings settings);
    static const std::vector<AdMediation>& AdsNetwork();
    static AdMediation DefaultMediation();
    static bool IsListed(AdMediation network);
    /// The data store's records, or stand-ins until it has loaded.
    static ::GameConfig& GameConfig();
    static ::UserData& UserData();
    static bool IsDebug();
    static void SetIsDebug(bool isOn);
    static bool IsConnected();
    static std::string InternetStatus();
    /// Null for NONE.
    AdAdapter* AdapterOf(AdMediation network) const;

    // For the adapters and ad objects.

    /// The status hub: counts, paces, toasts, starts backups and tells analytics. It never throws.
    static void SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemName,
                          AdMediation mediation, const std::string& adUnitId);
    /// Starts AdMob, and then sets that format up.
    void StartBackup(AdType format);
    static void ShowNotice(AdEvent status);
    /// Holds game time and sound for a full-screen ad. Letting go leaves the pause menu and slow motion as they are.
    static void PauseApp(bool pause);
    /// Pauses the app for as long as any `ad` holds it, so that one which fails behind another does not let the game
    /// go.
    static void HoldGameFor(const void* ad, bool holds);

    static EventParameters ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                                      AdMediation mediation, const std::string& adUnitId);
    static void LogEvent(AdType adType, const std::string& eventName, const EventParameters& eventParams = {});
    static void LogEvent(AdType adType, AdEvent adEvent, const EventParameters& eventParams = {});
    static void LogEventError(AdType adType, AdEvent adEvent, const EventParameters& eventParams = {});
    static void LogEventLoadTime(AdType adType, double seconds);
    static void LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                             const std::string& itemName);
    static void LogImpressionData(AdMediation mediation, const ImpressionReport& data);
    static void LogImpressionData(AdMediation mediation, const AdEarnings& value);
    static std::string RegexString(std::string_view value);

    // The first two write only while `IsDebug`.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& error);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    Routine StartNetwork(AdMediation network, bool isBackupMode);

    RoutineHandle showingAdOpen_;
};

}  // namespace Base::Ads
