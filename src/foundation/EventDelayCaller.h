#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ZorvGame::Ultilities {

/// What becomes of the object after a delayed event.
enum class TYPEOFF { Call, Destroy, Disable };

struct EventDelay {
    TYPEOFF type = TYPEOFF::Call;
    float timeDelay = 0;  ///< seconds of game time
    Binding onDelay;
    bool disableAtEnd = false;  ///< switches the caller itself off afterwards
};

/// Starts all its delays, side by side, each time it is enabled.
class EventDelayCaller : public Component {
public:
    std::vector<EventDelay> eventDelays;

private:
    void OnEnable() override;
    void Fire(const EventDelay& entry);
};

}  // namespace ZorvGame::Ultilities
