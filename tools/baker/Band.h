#pragma once

#include <array>

#include "baker/Signal.h"

/// Plays a song's note tables on General MIDI instruments; docs/sound.md gives the notation. Left, then right.
std::array<Signal, 2> RenderSong(const nlohmann::json& song, const std::string& soundFont);
