/*
 * Passes one call on a channel to its registered listeners, each of which fires its own binding.
 * Listeners join in OnCreate and leave in OnDestroy, and a listener without a channel does
 * neither.
 */
#include "foundation/GameEvents.h"

#include <algorithm>

namespace ZorvGame::Ultilities {

void GameEvents::Register(GameEventsListener& listener) {
    // Registering twice has no effect, so a listener responds once per call.
    if (std::ranges::count(_listeners, Ref(listener)) == 0) _listeners.push_back(listener);
}

void GameEvents::Deregister(GameEventsListener& listener) {
    std::erase(_listeners, Ref(listener));
}

void GameEvents::Invoke(Component* script) {
    // Iterates over a copy, because a response may register or remove listeners and so invalidate
    // iterators into the member vector.
    for (const Ref<GameEventsListener>& listener : std::vector(_listeners)) {
        // A listener destroyed by an earlier response is still in the copy, but its handle is
        // empty.
        if (listener) listener->RaiseEvent(script);
    }
}

GameEventsListener::GameEventsListener(std::shared_ptr<GameEvents> gameEvent, Binding response)
    : _gameEvent(std::move(gameEvent)), _response(std::move(response)) {}

void GameEventsListener::RaiseEvent(Component* /*script*/) {
    _response();
}

void GameEventsListener::OnCreate() {
    if (_gameEvent) _gameEvent->Register(*this);
}

void GameEventsListener::OnDestroy() {
    if (_gameEvent) _gameEvent->Deregister(*this);
}

}  // namespace ZorvGame::Ultilities
