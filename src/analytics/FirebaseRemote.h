#pragma once

#include "platform/time/Routine.h"

class GameConfig;

namespace Base {

/// Binds remote config to the live `GameConfig` and to `GameDatas`. Run both routines after the data store has loaded.
class FirebaseRemote {
public:
    FirebaseRemote() = delete;

    /// Starts the services, with the game's present values as the remote defaults.
    static Routine Init();
    /// Fetches, and on success copies the values into the game.
    static Routine Get();
    static GameConfig* gameConfig();
};

}  // namespace Base
