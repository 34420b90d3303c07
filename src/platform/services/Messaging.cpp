/*
 * Acts out push messaging from the "messaging" settings. The permission request finishes as they
 * say, and only a completed one leads to the token and then the configured message, if there is
 * one. Listeners should therefore be added before permission is requested.
 */
#include "platform/services/Messaging.h"

#include "platform/core/Engine.h"
#include "platform/services/ServicesConfig.h"

namespace {

struct Listeners {
    Event<const std::string&> token;
    Event<const CloudMessage&> message;
};

void Deliver(const ServiceSettings& settings) {
    Messaging::OnToken()("local-messaging-token");
    if (!settings.Has("message")) return;
    const ServiceSettings message = settings.Section("message");
    Messaging::OnMessage()({message.Text("title"), message.Text("body")});
}

}  // namespace

void Messaging::RequestPermission(TaskDone done) {
    const ServiceSettings settings = ServicesConfig::Section("messaging");
    FinishTask(settings, [settings, done = std::move(done)](const ServiceTask& task) {
        // The caller hears the outcome before any token or message arrives.
        done(task);
        if (task.state == TaskState::Completed) Deliver(settings);
    });
}

Event<const std::string&>& Messaging::OnToken() {
    return PerRun<Listeners>().token;
}

Event<const CloudMessage&>& Messaging::OnMessage() {
    return PerRun<Listeners>().message;
}
