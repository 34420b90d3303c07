#pragma once

#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"

/// One picture with every particle shape in it.
namespace ParticleAtlas {

/// Red is how much of the particle's colour shows, green how much white highlight, alpha what is covered.
/// Both colours are premultiplied.
Image Paint();
/// The texture coordinate of a point of a shape, which spans −1 to 1 with y up.
Vec2 PointOf(ParticleShape shape, Vec2 point);

}  // namespace ParticleAtlas
