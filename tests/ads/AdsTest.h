#pragma once

#include <gmock/gmock.h>

#include "Base/AdsSettings.h"
#include "ads/AdsManager.h"
#include "foundation/GameConfig.h"
#include "foundation/UserData.h"
#include "support/EngineTest.h"

/// The ads layer with its real resources, on the local services, and no game around it.
class AdsTest : public EngineTest {
protected:
    using AdEvent = Base::Ads::AdEvent;
    using AdType = Base::Ads::AdType;
    using AdMediation = Base::Ads::AdMediation;
    using AdsManager = Base::Ads::AdsManager;

    /// Long enough for a sample ad to open, or for a load to be answered.
    static constexpr double kMoment = 1;
    /// Long enough for a sample ad to open and run to its end.
    static constexpr double kWholeAd = 4;

    /// A new installation whose services behave as the section "ads" says. The networks are not started yet.
    void Install(const std::string& ads = "{}");
    /// Starts the networks and waits for their first loads.
    void StartNetworks();
    void Boot(const std::string& ads = "{}");
    void UseServices(const std::string& ads);

    /// Forgets the earlier answers, and makes a request.
    void Ask(AdType type, bool force = false);
    /// Lets the ad run to its end, and closes it.
    void Watch();
    void Tap(const std::string& button);
    bool Shows(const std::string& text) const;
    /// How many analytics events of that name have been recorded.
    int Sent(const std::string& name) const;

    static Base::Ads::AdsSettings& Settings() { return AdsManager::SettingsAds(); }
    static GameConfig& Config() { return AdsManager::GameConfig(); }
    static UserData& User() { return AdsManager::UserData(); }

    /// What the last request has heard, as "Show Reward, ShowSuccess Reward".
    std::string answers;
};
