/*
 * Turns the JSON text of the ads settings into an AdsSettings. ParseAdsSettings starts from the
 * defaults and calls Read for one key after another; Read passes a value that is there to the
 * Convert overload for the field's type. For a group of unit ids, Convert calls Read again on the
 * nested object. A new setting needs a Read line here, or its key has no effect.
 */
#include <nlohmann/json.hpp>

#include "content/ads/AdsContent.h"
#include "platform/storage/Json.h"

using namespace Base::Ads;
using nlohmann::json;

namespace {

// Declared ahead because Read and Convert call each other.
template <class T>
void Read(const json& object, const char* key, T& field);

template <class T>
void Convert(const json& value, T& field) {
    // get_to throws if the JSON type does not fit the field.
    value.get_to(field);
}

// The constraint makes this overload win over the plain template for named enums, which are stored
// as text.
template <NamedEnum E>
void Convert(const json& value, E& field) {
    const std::optional<E> named = Parse<E>(value.get<std::string>());
    if (!named) throw std::runtime_error("ads settings: unknown name " + value.dump());
    field = *named;
}

void Convert(const json& value, std::vector<AdMediation>& networks) {
    // A list in the file replaces the default one and does not add to it, so an empty array leaves
    // no networks.
    networks.clear();
    for (const json& name : value) Convert(name, networks.emplace_back());
}

void Convert(const json& value, AdUnitIdBase& units) {
    Read(value, "bannerUnitId", units.bannerUnitId);
    Read(value, "interUnitId", units.interUnitId);
    Read(value, "rewaredUnitId", units.rewaredUnitId);
    Read(value, "appOpenUnitId", units.appOpenUnitId);
    Read(value, "mrecUnitId", units.mrecUnitId);
}

void Convert(const json& value, AdUnitId& units) {
    // The cast picks the overload for the base type. Without it, this call would choose the
    // present function again and never end.
    Convert(value, static_cast<AdUnitIdBase&>(units));
    Read(value, "appId", units.appId);
    Read(value, "interOpenHighUnitId", units.interOpenHighUnitId);
    Read(value, "interOpenMediumUnitId", units.interOpenMediumUnitId);
    Read(value, "interOpenAllUnitId", units.interOpenAllUnitId);
    Read(value, "mrecOpenHighUnitId", units.mrecOpenHighUnitId);
    Read(value, "mrecOpenMediumUnitId", units.mrecOpenMediumUnitId);
    Read(value, "mrecOpenAllUnitId", units.mrecOpenAllUnitId);
    Read(value, "rewardInterUnitId", units.rewardInterUnitId);
    Read(value, "mrecInterUnitId", units.mrecInterUnitId);
    Read(value, "interUnitIds", units.interUnitIds);
    Read(value, "rewardUnitIds", units.rewardUnitIds);
}

// Keep this definition below the Convert overloads. A template finds by plain lookup only what is
// declared before it, and argument-dependent lookup does not search this unnamed namespace, so a
// later overload would be passed over for the generic one.
template <class T>
void Read(const json& object, const char* key, T& field) {
    if (object.contains(key)) Convert(object.at(key), field);
}

}  // namespace

AdsSettings ParseAdsSettings(std::string_view text) {
    const json file = ParseJsonObject(text);
    AdsSettings settings;
    Read(file, "adsNetWork", settings.adsNetWork);
    Read(file, "urlPrivacyPolicyANDROID", settings.urlPrivacyPolicyANDROID);
    Read(file, "urlPrivacyPolicyIOS", settings.urlPrivacyPolicyIOS);
    Read(file, "useBanner", settings.useBanner);
    Read(file, "bannerPosition", settings.bannerPosition);
    Read(file, "fixBannerSmallSize", settings.fixBannerSmallSize);
    Read(file, "customSafeBannerArea", settings.customSafeBannerArea);
    Read(file, "useMRec", settings.useMRec);
    Read(file, "autoReLoadMax", settings.autoReLoadMax);
    Read(file, "ratioInterPerReward", settings.ratioInterPerReward);
    Read(file, "showIRON", settings.showIRON);
    Read(file, "ironAndroidAppKey", settings.ironAndroidAppKey);
    Read(file, "ironIOSAppKey", settings.ironIOSAppKey);
    Read(file, "showMAX", settings.showMAX);
    Read(file, "maxSdkKey", settings.maxSdkKey);
    Read(file, "MAX_Android", settings.MAX_Android);
    Read(file, "MAX_iOS", settings.MAX_iOS);
    Read(file, "showADMOB", settings.showADMOB);
    Read(file, "useAdmobTestAdUnitId", settings.useAdmobTestAdUnitId);
    Read(file, "ADMOB_Android", settings.ADMOB_Android);
    Read(file, "ADMOB_iOS", settings.ADMOB_iOS);
    return settings;
}
