#pragma once

#include <string_view>

#include "Base/AdsSettings.h"

inline constexpr const char* kStartScene = "Start";

/// The resources "AdsSettingsAsset" and "AdsManager".
void RegisterAds();
/// Call it before any other scene is registered: this one starts the app.
void RegisterStartScene();

/// Keys that are left out keep their defaults. Throws on a value of the wrong type or an unknown name.
Base::Ads::AdsSettings ParseAdsSettings(std::string_view json);
