#pragma once

#include "analytics/FirebaseManager.h"
#include "platform/core/Engine.h"

namespace Base {

/// What `FirebaseManager`'s source files share for one run. Nothing else includes this.
struct FirebaseState {
    FirebaseStatus analytics = FirebaseStatus::Initialing;
    FirebaseStatus remote = FirebaseStatus::Initialing;
    FirebaseStatus messaging = FirebaseStatus::Initialing;
    RemoteValues defaults;
    std::string token;
    std::optional<CloudMessage> message;

    static FirebaseState& Get() { return PerRun<FirebaseState>(); }
};

}  // namespace Base
