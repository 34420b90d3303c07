#pragma once

#include <optional>

#include "Base/CurrencyType.h"
#include "analytics/EventValue.h"
#include "analytics/FirebaseStatus.h"
#include "platform/scene/Component.h"
#include "platform/services/Messaging.h"
#include "platform/services/RemoteConfig.h"

class ItemData;

namespace Base {

/// The game's door to analytics, remote config and messaging. Whatever is sent before analytics is ready is dropped
/// with a warning, never queued, and no failure reaches a caller. Time-outs are seconds of game time.
class FirebaseManager : public Component {
public:
    using StatusHandler = std::function<void(FirebaseStatus)>;

    static Ref<FirebaseManager> instance();
    /// Of the dependency check; Faulted without an instance.
    static FirebaseStatus Status();
    static void SetStatus(FirebaseStatus value);
    static FirebaseStatus AnalyticStatus();
    static FirebaseStatus RemoteStatus();
    static FirebaseStatus MessageStatus();
    static const RemoteValues& DefaultRemoteConfig();
    static const std::string& FirebaseToken();
    static const std::optional<CloudMessage>& FirebaseMessage();
    static bool IsConnected();
    static void LogStatus();

    /// Checks dependencies, then starts analytics, remote config and messaging. Each stage has its own time-out.
    static Routine DoCheckStatus(RemoteValues remoteDefaultConfig, float timeOut);
    static FirebaseStatus LogTaskCompletion(const ServiceTask& task, const std::string& operation);

    // Remote config.

    /// Once in a run, after the defaults are installed. `status` hears one outcome; a late answer is not activated.
    static Routine DoFetchRemoteData(StatusHandler status, double cacheExpirationHours, float timeOut);
    /// Debug mode skips the cache.
    static void FetchAsync(StatusHandler status, double cacheExpirationHours);
    // An unknown key gives `defaultValue`; so does a value of the wrong form, after an error line.
    static std::string RemoteGetValueString(const std::string& title, const std::string& defaultValue);
    static int RemoteGetValueInt(const std::string& title, int defaultValue);
    static bool RemoteGetValueBoolean(const std::string& title, bool defaultValue);
    static float RemoteGetValueFloat(const std::string& title, float defaultValue);
    static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(const std::string& title);

    // Analytics.

    /// The sink: cuts the name to 32 characters, puts names and texts in snake case, and is silent in debug mode.
    static void LogEvent(const std::string& eventName, const EventParameters& dictionary = {});
    static void SetUser(const std::string& title, const EventValue& property);

    /// "ShowSuccess" as "show_success".
    static std::string InSnakeCase(const std::string& text);

    // These bypass the sink.
    static void LogEarnVirtualCurrency(std::int64_t value, const std::string& name);
    static void LogSpendVirtualCurrency(std::int64_t value, const std::string& name);
    static void LogLevelUp(int level, const std::string& characterId);
    static void LogLevelStart(int index, const std::string& name);
    static void LogLevelEnd(int index, const std::string& name);
    static void LogLevelComplete(const std::string& levelName, const std::string& characterId);
    static void LogTutorial(int step, bool complete, int totalStep);

    static void LogIAP(const std::string& productId, IAPStatus status);
    static void LogItem(const std::string& eventName, const ItemData& itemData);
    static void SetUserId();
    static void LogATTrackingStatus();

private:
    void OnCreate() override;

    FirebaseStatus status = FirebaseStatus::UnAvailable;
};

}  // namespace Base
