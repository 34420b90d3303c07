#pragma once

#include "content/scenery/Theme.h"

/// Plants, stones, mountains and clouds that more than one theme has.
namespace Scenery {

/// One of the colours, a little lighter or darker.
Color AnyOf(Random& random, std::initializer_list<std::uint32_t> colors);
int AnySeed(Random& random);

/// A few blades, half a metre high.
void Tuft(MeshBuilder& m, Random& random, Color color);
void Bush(MeshBuilder& m, Random& random, Color color);
/// About a metre in radius, with a smaller one beside it.
void Boulder(MeshBuilder& m, Random& random, Color color);
void Pebble(MeshBuilder& m, Random& random, Color color);
/// A round crown about 2 m in radius, centred 3.6 m up.
void LeafyTree(MeshBuilder& m, Random& random, Color leaves);
/// The same from afar, in a quarter of the triangles.
void DistantTree(MeshBuilder& m, Random& random, Color leaves);
void Poplar(MeshBuilder& m, Random& random, Color leaves);
void DeadTree(MeshBuilder& m, Random& random, Color wood);

/// One ring of a landform: how wide and how high it is, and the colour of the slope below it.
struct Contour {
    float radius, height;
    Color color;
};
/// A hill, peak or mesa through uneven contours from its foot up. `ragged` is how far heights stray.
void Landform(MeshBuilder& m, Random& random, std::initializer_list<Contour> contours, int sides, float ragged);
void Hill(MeshBuilder& m, Random& random, Color color);
void Peak(MeshBuilder& m, Random& random, Color rock, Color cap);

/// Flat, facing +z, about 5 wide and 1.5 high.
void Cloud(MeshBuilder& m, Random& random, Color lit, Color shaded);
/// Specks that drift through a box about the camera.
ParticleSettings Drift(ParticleShape shape, float rate, float size, Vec3 velocity, std::vector<Color> colors);

/// Makes a `Model` of a shape that takes a colour: `In<Bush, 0x4F8F3A, 0x6A9A40>` is a bush in one of two greens.
template <void (*shape)(MeshBuilder&, Random&, Color), std::uint32_t... colors>
void In(MeshBuilder& m, Random& random) {
    shape(m, random, AnyOf(random, {colors...}));
}

}  // namespace Scenery
