#pragma once

#include "gameplay/TagsAndLayers.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

// What the props have in common. Models have x along the track, and show their −z side to the camera.

inline constexpr Paint kPaintWhite = 0xF4F4F0u, kConcrete = 0xB9B8B2u, kRubber = 0x26282Eu, kGlass = 0x3E6C94u;
inline constexpr Paint kSteel = 0x9AA4B2u, kDarkSteel = 0x454D5Bu, kWood = 0xD2A05Cu, kDarkWood = 0x8A5F35u;
/// What hurts is red, or striped yellow and black.
inline constexpr Paint kDanger = 0xE0302Au, kCaution = 0xFFC81Eu;

/// Above the track, of the point where a bike is placed.
inline constexpr float kSpawnHeight = 0.45f;

namespace Layers {

/// Trains, boulders and planes. They keep to their own course through the track, and meet only the bike, its rider and
/// what they are meant to smash.
inline const Layer kHazard{"Hazard"};
/// Stops the bike and lets its rider fly on.
inline const Layer kBikeStop{"BikeStop"};

}  // namespace Layers

/// The one mesh of a fixed model, made when it is first drawn.
template <void (*Model)(MeshBuilder&)>
const MeshRef& MeshOf() {
    static const MeshRef mesh = Mesh::Deferred(Model);
    return mesh;
}

/// Letters that are read from the camera's side.
void Label(MeshBuilder& m, std::string_view text, Vec3 centre, float height);
/// A bar of yellow and black between two points.
void ModelHazardBar(MeshBuilder& m, Vec3 from, Vec3 to, Vec2 section);
/// Flat along y, with its underside at `base`.
void ModelTyre(MeshBuilder& m, Vec3 base, Paint paint = kRubber);
/// A ribbed shipping container, lengthwise along x.
void ModelContainer(MeshBuilder& m, Vec3 centre, Vec3 size, Paint paint);
/// A square lattice girder.
void ModelTruss(MeshBuilder& m, Vec3 from, Vec3 to, float width);

/// A light body that sleeps until it is hit, does the rider no harm, and knocks with the given clip.
RigidBody& MakeLoose(SceneObject& object, float kilograms, const std::string& impactClip);
/// A kinematic body that blasts leave alone.
RigidBody& MakeMachine(SceneObject& object);
/// A loop that is heard from the object's place for as long as the source is enabled.
AudioSource& AddLoop(SceneObject& object, const std::string& clip, float fullVolumeWithin);
/// Switches the object on or off, if it is still there.
Action Switch(SceneObject& object, bool on);
