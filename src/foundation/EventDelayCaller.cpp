/*
 * Schedules one timed call per entry on enabling; each runs its binding first and then applies the
 * entry's effect.
 */
#include "foundation/EventDelayCaller.h"

#include "platform/scene/SceneObject.h"

namespace ZorvGame::Ultilities {

void EventDelayCaller::OnEnable() {
    for (const EventDelay& entry : eventDelays) After(entry.timeDelay, [this, entry] { Fire(entry); });
}

void EventDelayCaller::Fire(const EventDelay& entry) {
    // The binding may destroy this component, so the handle is checked before any member is
    // touched again.
    const Ref<EventDelayCaller> self = this;
    entry.onDelay();
    if (!self) return;
    if (entry.type == TYPEOFF::Disable) Object().SetActive(false);
    if (entry.type == TYPEOFF::Destroy) Object().Destroy();
    if (entry.disableAtEnd) SetEnabled(false);
}

}  // namespace ZorvGame::Ultilities
