#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace ZorvGame::Ultilities {

class GameEventsListener;

/// A channel that scenes share: invoking it fires every listener.
class GameEvents {
public:
    void Register(GameEventsListener& listener);
    void Deregister(GameEventsListener& listener);
    void Invoke(Component* script = nullptr);

private:
    std::vector<Ref<GameEventsListener>> _listeners;
};

/// Listens to a channel from its creation to its destruction.
class GameEventsListener : public Component {
public:
    GameEventsListener(std::shared_ptr<GameEvents> gameEvent, Binding response);

    void RaiseEvent(Component* script = nullptr);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<GameEvents> _gameEvent;
    Binding _response;
};

}  // namespace ZorvGame::Ultilities
