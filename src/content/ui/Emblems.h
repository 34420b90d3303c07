#pragma once

#include "platform/render/Texture.h"

/// The game's painted signs. `Video` marks whatever is paid for by watching an ad.
enum class Emblem { None, Coin, Diamond, Energy, Star, EmptyStar, Video, Lock };

/// A square picture on a clear ground, for images and particles. Null for `Emblem::None`.
TextureRef EmblemTexture(Emblem emblem);
