/*
 * Brings the services up in stages and keeps their progress in statuses. DoCheckStatus starts a
 * stage, then waits for its status to leave Checking or Initialing, which the service callbacks
 * bring about. The status of the dependency check belongs to the component, while the service
 * statuses, defaults, token and last message are in FirebaseState. Nothing starts without an
 * instance, so the component must have been created first.
 */
#include "analytics/FirebaseManager.h"

#include "Base/SoleInstance.h"
#include "analytics/FirebaseState.h"
#include "foundation/DataManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/time/WaitWhile.h"

namespace Base {
namespace {

using enum FirebaseStatus;

void CheckDependencies() {
    // Set before the request, so that DoCheckStatus has a Checking to wait on and an immediate
    // answer is not overwritten.
    FirebaseManager::SetStatus(Checking);
    Log::Info("[Firebase] CheckDependencies: Checking");
    Analytics::CheckDependencies([](AnalyticsReadiness result) {
        if (result == AnalyticsReadiness::Unchecked) return Log::Error("[Firebase] CheckDependencies: task NULL");
        // A result other than Available is logged and leaves the status at Checking, so
        // DoCheckStatus waits out its time-out and then stops.
        if (result != AnalyticsReadiness::Available)
            return Log::Error("[Firebase] CheckDependencies: {}", ToString(result));
        FirebaseManager::SetStatus(Available);
        Log::Info("[Firebase] CheckDependencies: {}", ToString(result));
    });
}

/// Runs one service's start-up, and leaves `onFailure` in its status if that throws.
void StartService(const char* name, FirebaseStatus& status, FirebaseStatus onFailure, void (*start)()) {
    try {
        // Initialing must come before start(): StartAnalytics sets Initialized during the call,
        // and a later write would undo that.
        status = Initialing;
        Log::Info("[Firebase] {} Initialing", name);
        start();
    } catch (const std::exception& error) {
        status = onFailure;
        Log::Error("[Firebase] {} Initialized {}", name, error.what());
    }
}

void StartAnalytics() {
    Analytics::SetCollectionEnabled(true);
    FirebaseState::Get().analytics = Initialized;
    Log::Info("[Firebase] Analytics Initialized");
}

void InstallDefaults() {
    // The answer arrives as a task. Success leaves Completed in the remote status, which is what
    // DoFetchRemoteData asks for before it will fetch.
    RemoteConfig::SetDefaults(FirebaseState::Get().defaults, [](const ServiceTask& task) {
        FirebaseState::Get().remote =
            FirebaseManager::LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
    });
}

void OnTokenReceived(const std::string& token) {
    FirebaseState::Get().token = token;
    Attribution::SetUninstallToken(token);
    Log::Info("[Firebase] On Token Received:");  // the token is a secret
}

void StartMessaging() {
    // The instance is dereferenced untested; DoCheckStatus returns early when there is none.
    const FirebaseManager& owner = *FirebaseManager::instance();
    // Removing the owner's handlers first keeps a repeated start-up from handling each token and
    // message twice.
    Messaging::OnToken().Remove(owner);
    Messaging::OnToken().Add(owner, OnTokenReceived);
    Messaging::OnMessage().Remove(owner);
    Messaging::OnMessage().Add(owner, [](const CloudMessage& message) { FirebaseState::Get().message = message; });
    Messaging::RequestPermission([](const ServiceTask& task) {
        FirebaseState::Get().messaging =
            FirebaseManager::LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
    });
    Log::Info("[Firebase] Messaging Initialized");
}

}  // namespace

Ref<FirebaseManager> FirebaseManager::instance() {
    return SoleInstance<FirebaseManager>::Get();
}

FirebaseStatus FirebaseManager::Status() {
    return instance() ? instance()->status : Faulted;
}

void FirebaseManager::SetStatus(FirebaseStatus value) {
    // Without an instance the value is dropped, so a callback that comes after the component has
    // gone changes nothing.
    if (instance()) instance()->status = value;
}

FirebaseStatus FirebaseManager::AnalyticStatus() {
    return FirebaseState::Get().analytics;
}

FirebaseStatus FirebaseManager::RemoteStatus() {
    return FirebaseState::Get().remote;
}

FirebaseStatus FirebaseManager::MessageStatus() {
    return FirebaseState::Get().messaging;
}

const RemoteValues& FirebaseManager::DefaultRemoteConfig() {
    return FirebaseState::Get().defaults;
}

const std::string& FirebaseManager::FirebaseToken() {
    return FirebaseState::Get().token;
}

const std::optional<CloudMessage>& FirebaseManager::FirebaseMessage() {
    return FirebaseState::Get().message;
}

bool FirebaseManager::IsConnected() {
    return Device::IsOnline();
}

void FirebaseManager::LogStatus() {
    GameConfig* config = DataManager::GameConfig();
    Log::Info("------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: {}\nMessage Status: {}\n{}",
              ToString(Status()), ToString(AnalyticStatus()), ToString(RemoteStatus()), ToString(MessageStatus()),
              config ? config->Describe().ToJsonText() : "");
}

// The defaults come by value because a coroutine's reference parameters may dangle once it is
// suspended. There are up to three waits, so a timeOut of 2.5 can add up to about 7.5 seconds.
Routine FirebaseManager::DoCheckStatus(RemoteValues remoteDefaultConfig, float timeOut) {
    if (!instance()) co_return Log::Error("[Firebase] NULL");
    FirebaseState& state = FirebaseState::Get();
    const bool allReady =
        state.analytics == Initialized && state.remote == Initialized && state.messaging == Initialized;
    if (Status() == Available && allReady) co_return;

    CheckDependencies();
    co_await WaitWhile([] { return Status() == Checking; }, timeOut);
    // Status also gives Faulted when the instance went away during the wait, so that case ends
    // here too.
    if (Status() != Available) co_return;

    StartService("Analytics", state.analytics, UnkownError, StartAnalytics);
    // Without defaults this stage is skipped and the remote status keeps its value; a fetch is
    // refused unless an earlier run left Completed there.
    if (!remoteDefaultConfig.empty()) {
        // StartService takes a plain function without arguments, so InstallDefaults finds the
        // defaults in the shared state. They have to be moved there first.
        state.defaults = std::move(remoteDefaultConfig);
        StartService("RemoteConfig", state.remote, Faulted, InstallDefaults);
        co_await WaitWhile([] { return RemoteStatus() == Initialing; }, timeOut);
    }
    // Messaging starts even if remote config failed or is still Initialing after its wait; the
    // services do not depend on each other here.
    StartService("Messaging", state.messaging, Faulted, StartMessaging);
    co_await WaitWhile([] { return MessageStatus() == Initialing; }, timeOut);
}

FirebaseStatus FirebaseManager::LogTaskCompletion(const ServiceTask& task, const std::string& operation) {
    // Initialing keeps the waits in DoCheckStatus going, so a task that is still running does not
    // count as an outcome.
    if (task.state == TaskState::Running) return Initialing;
    if (task.state != TaskState::Faulted) {
        Log::Info("{} {}", operation, ToString(task.state));
        return task.state == TaskState::Canceled ? Canceled : Completed;
    }
    Log::Info("{} Encounted an error", operation);
    // A code goes in front of its text: code "7" with text "denied" logs "Error.7: denied". An
    // empty code adds no prefix.
    for (const auto& [code, text] : task.errors) Log::Error("{}{}", code.empty() ? "" : "Error." + code + ": ", text);
    return Faulted;
}

void FirebaseManager::OnCreate() {
    SoleInstance<FirebaseManager>::Claim(*this);
}

}  // namespace Base
