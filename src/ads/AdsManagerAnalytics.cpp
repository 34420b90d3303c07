/*
 * Turns ad activity into reports for Firebase and the attribution service. An event named by ad
 * type and event goes through the LogEvent overload that takes a string, which fills in the base
 * parameters when the caller gave none. Attribution hears of Show and ShowSuccess alone, under
 * names from a table. Revenue takes a separate path: the LogImpressionData overloads write what a
 * network reported into one LastImpression, kept between calls, and SendRevenue sends the result.
 */
#include "ads/AdSupport.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "foundation/UserData.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/DirectAdService.h"
#include "platform/services/MediatedAdService.h"

namespace Base::Ads {
namespace {

// Earnings come in millionths of a currency unit: 2,500,000 micros divided by this are 2.5.
constexpr double kMicrosPerUnit = 1e6;

// The eligible name is sent on Show, the displayed one on ShowSuccess. A type without a row, such
// as InterReward, sends neither.
constexpr struct {
    AdType type;
    const char* eligible;
    const char* displayed;
} kAttributionEvents[] = {
    {AdType::Inter, "af_inters_ad_eligible", "af_inters_displayed"},
    {AdType::Reward, "af_rewarded_ad_eligible", "af_rewarded_ad_displayed"},
    {AdType::Banner, "af_banner_ad_eligible", "af_banner_ad_displayed"},
    {AdType::AppOpen, "af_appopen_ad_eligible", "af_appopen_ad_displayed"},
    {AdType::MRec, "af_rectanggle_ad_eligible", "af_rectanggle_ad_displayed"},
};

/// Each network reports some of these; the rest stay as the last impression left them.
struct LastImpression {
    double revenue = 0, lifetime_revenue = 0;
    std::string ad_network, ad_unit_name, ad_format, country;
    std::string currency = "USD";
};

// Until Firebase is initialised the two events are dropped, not kept for later; the log line is
// written either way. Platform, network, unit and format go through RegexString first, while
// currency and country are sent as they came.
void SendRevenue(AdMediation mediation, const LastImpression& last) {
    if (FirebaseManager::AnalyticStatus() == FirebaseStatus::Initialized) {
        const AnalyticsParameters firebaseParameter = {
            {"ad_platform", AdsManager::RegexString(ToString(mediation))},
            {"ad_source", AdsManager::RegexString(last.ad_network)},
            {"ad_unit_name", AdsManager::RegexString(last.ad_unit_name)},
            {"ad_format", AdsManager::RegexString(last.ad_format)},
            {"value", last.revenue},
            {"currency", last.currency},
            {"country", last.country},
            {"lifetime_revenue", last.lifetime_revenue},
        };
        Analytics::LogEvent("ad_impression", firebaseParameter);
        Analytics::LogEvent("paid_ad_impression", firebaseParameter);
    }
    Log::Info("--------> ad_impression {} {} {} {} {:.8f} {}", ToString(mediation), last.ad_network, last.ad_unit_name,
              last.ad_format, last.revenue, last.currency);
}

std::string EventName(std::string_view prefix, AdType type, AdEvent event) {
    return ToLower(fmt::format("{}_{}_{}", prefix, ToString(type), ToString(event)));
}

}  // namespace

// The in_session value is the success count held in State, while session and the ad totals come
// from the user data. CountSuccess raises its counters before it asks for these parameters, so the
// ad_success event already includes the ad just watched.
EventParameters AdsManager::ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                                       AdMediation mediation, const std::string& adUnitId) {
    const ::UserData& user = UserData();
    return {
        {"internet", InternetStatus()},
        {"in_session", std::to_string(State().TotalSuccess)},
        {"session", std::to_string(user.session())},
        {"ad_interstitial", std::to_string(user.adInterstitial())},
        {"ad_rewarded", std::to_string(user.adRewarded())},
        {"total", std::to_string(user.adRewarded() + user.adInterstitial())},
        {"ad_platform", ToString(mediation)},
        {"placement", ToLower(placementName)},
        {"item", ToLower(itemName)},
        {"id", ToLower(adUnitId)},
        {"type", ToString(adType)},
    };
}

// Parameters from the caller replace the base set and are not merged with it: LogEventLoadTime
// sends load_time and nothing else.
void AdsManager::LogEvent(AdType adType, const std::string& eventName, const EventParameters& eventParams) {
    FirebaseManager::LogEvent(
        eventName,
        eventParams.empty() ? ParamsBase(adType, kDefaultName, kDefaultName, AdMediation::NONE, kNoUnit) : eventParams);
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, const EventParameters& eventParams) {
    LogEvent(adType, EventName("ad", adType, adEvent), eventParams);
}

void AdsManager::LogEventError(AdType adType, AdEvent adEvent, const EventParameters& eventParams) {
    LogEvent(adType, EventName("ad_error", adType, adEvent), eventParams);
}

void AdsManager::LogEventLoadTime(AdType adType, double seconds) {
    LogEvent(adType, "ad_load_" + ToLower(ToString(adType)), {{"load_time", fmt::format("{:.1f}", seconds)}});
}

// A successful interstitial sends two events: af_inters_displayed from the table and a general one
// made of "ad_" and the type's name in lower case. A type without a row sends just the general
// one, and just on ShowSuccess.
void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemName) {
    if (adEvent != AdEvent::Show && adEvent != AdEvent::ShowSuccess) return;
    const Attribution::Values values = {
        {"placement", ToLower(placementName)}, {"item", ToLower(itemName)}, {"internet", ToLower(InternetStatus())}};
    for (const auto& [type, eligible, displayed] : kAttributionEvents) {
        if (type == adType) Attribution::SendEvent(adEvent == AdEvent::Show ? eligible : displayed, values);
    }
    if (adEvent == AdEvent::ShowSuccess) Attribution::SendEvent("ad_" + ToLower(ToString(adType)), values);
}

// A missing revenue or lifetime revenue counts as 0. The currency is left alone, so it is "USD"
// until the other overload has stored one.
void AdsManager::LogImpressionData(AdMediation mediation, const ImpressionReport& data) {
    LastImpression& last = PerRun<LastImpression>();
    last.ad_network = data.network;
    last.ad_unit_name = data.unit;
    last.ad_format = data.instanceName;
    last.revenue = data.revenue.value_or(0);
    last.country = data.country;
    last.lifetime_revenue = data.lifetimeRevenue.value_or(0);
    SendRevenue(mediation, last);
}

void AdsManager::LogImpressionData(AdMediation mediation, const AdEarnings& value) {
    LastImpression& last = PerRun<LastImpression>();
    last.revenue = static_cast<double>(value.micros) / kMicrosPerUnit;
    last.currency = value.currency;
    SendRevenue(mediation, last);
}

std::string AdsManager::RegexString(std::string_view value) {
    return FirebaseManager::InSnakeCase(std::string(value));
}

}  // namespace Base::Ads
