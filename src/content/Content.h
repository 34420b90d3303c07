#pragma once

inline constexpr const char* kAppId = "com.zorvgame.stunts";

/// Fills the run's catalogues with every scene and template of the game. The scene at build index 0 starts it.
void RegisterContent();
