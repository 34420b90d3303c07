#pragma once

#include <string>
#include <vector>

#include "Base/AdEnums.h"

namespace Base::Ads {

/// One network's ad units on one platform. An empty id leaves that format out.
struct AdUnitIdBase {
    std::string bannerUnitId;
    std::string interUnitId;
    std::string rewaredUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

struct AdUnitId : AdUnitIdBase {
    std::string appId;
    // The start scene tries these from high to all.
    std::string interOpenHighUnitId, interOpenMediumUnitId, interOpenAllUnitId;
    std::string mrecOpenHighUnitId, mrecOpenMediumUnitId, mrecOpenAllUnitId;
    std::string rewardInterUnitId;
    std::string mrecInterUnitId;  ///< the medium rectangle that stands in for an interstitial
    std::vector<std::string> interUnitIds, rewardUnitIds;
};

/// The ads layer's configuration. What changes in it during a run is never stored.
class AdsSettings {
public:
    static constexpr const char* resDir = "assets";
    static constexpr const char* fileName = "AdsSettingsAsset";
    static constexpr const char* fileExtension = ".json";

    /// Makes `asset` this run's resource "AdsSettingsAsset".
    static void Register(AdsSettings asset);
    /// That resource, or null when the content has none.
    static AdsSettings* Instance();

    /// `Instance()->adsNetWork` as flags. Only IRON + ADMOB, MAX + ADMOB and ADMOB are derived from the list.
    AdMediation flagsNetWork();
    /// Rewrites that list. IRON and MAX cannot be used together.
    void SetFlagsNetWork(AdMediation flags);

    /// The networks to start, in order; the first is the default.
    std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
    std::string urlPrivacyPolicyANDROID;
    std::string urlPrivacyPolicyIOS;

    AdMediation useBanner = AdMediation::IRON;
    BannerPos bannerPosition = BannerPos::BottomCenter;
    bool fixBannerSmallSize = false;
    int customSafeBannerArea = 50;  ///< UI units kept free for the banner
    AdMediation useMRec = AdMediation::ADMOB;
    int autoReLoadMax = 3;  ///< reloads after failed loads
    /// Above 0: interstitials are served as rewarded ads once they outnumber them by this much.
    float ratioInterPerReward = 5;

    bool showIRON = false;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;

    bool showMAX = false;
    std::string maxSdkKey;
    AdUnitIdBase MAX_Android;
    AdUnitIdBase MAX_iOS;

    bool showADMOB = false;
    bool useAdmobTestAdUnitId = false;
    AdUnitId ADMOB_Android;
    AdUnitId ADMOB_iOS;

private:
    AdMediation _flagsNetWork = AdMediation::NONE;
};

}  // namespace Base::Ads
