#pragma once

#include "platform/core/Event.h"
#include "platform/services/ServiceTask.h"

struct CloudMessage {
    std::string title;
    std::string body;
};

/// Local push messaging. Section "messaging" of services.json: "delay" and "outcome" of the permission request,
/// and a "message" with "title" and "body" to deliver.
namespace Messaging {

/// Once it is granted, the token arrives, and then any message.
void RequestPermission(TaskDone done);
Event<const std::string&>& OnToken();
Event<const CloudMessage&>& OnMessage();

}  // namespace Messaging
