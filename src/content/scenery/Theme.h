#pragma once

#include <array>

#include "content/scenery/Scenery.h"
#include "content/scenery/ThemeLook.h"
#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"

/// Places are measured in metres `along` the track from its start, and in `depth` behind its centre line; the camera's
/// side is negative. Every model stands on its origin with its front towards +z.
namespace Scenery {

/// Models one thing, a little differently for each stream of random numbers.
using Model = void (*)(MeshBuilder& m, Random& random);
/// Models one stretch of something long, from the origin to `to`.
using SpanModel = void (*)(MeshBuilder& m, Vec3 to, Random& random);

struct Range {
    float low = 0, high = 0;

    float Pick(Random& random) const { return random.Range(low, high); }
};

/// Which of a theme's levels have a thing.
struct LevelSet {
    unsigned bits = ~0u;

    bool Has(int level) const { return bits >> level & 1; }
};

template <class... Levels>
constexpr LevelSet Only(Levels... levels) {
    return {((1u << levels) | ...)};
}

/// A part that turns about the z axis: sails, blades.
struct Rotor {
    Model model = nullptr;
    Vec3 hub{0};
    float degreesPerSecond = 0;
};

/// Something built, that faces the track from a levelled plot of that width and depth.
struct Site {
    Model model;
    Vec2 size;
    LevelSet levels;
    Rotor rotor;
};

/// Sites side by side along the track, in shuffled rounds.
struct Lane {
    Range depth;  ///< of their fronts
    Range gap;
    std::vector<Site> sites;
    bool afloat = false;
};

/// Something long beside the track: a fence, a power line.
struct Run {
    SpanModel model;
    float depth;
    float span;
    float cover = 1;  ///< about this share of the way has it
    float width = 0;  ///< kept free of all else
    LevelSet levels;
};

enum Habitat {
    kAnywhere,  ///< on land, turned any way
    kInGroves,  ///< the same, but in clumps
    kAfloat,    ///< on the sea, lying along the track and riding the swell
};

/// Things strewn at random.
struct Scatter {
    Model model;
    float per100m;
    Range depth;
    Range scale{0.8f, 1.25f};
    /// At scale 1. What has none is ground cover: it may overlap, casts no shadow and is drawn only near by.
    float radius = 0;
    Habitat habitat = kAnywhere;
    LevelSet levels;
};

/// A chain of far shapes all round the level. Its model is about 1 high and 1 in radius.
struct Skyline {
    Model model;
    float distance;
    Range radius;
    Range height;
    float spacing;
    LevelSet levels;
};

/// One level's light.
struct Hour {
    std::uint32_t skyTop, horizon, sun;
    float sunHeight;   ///< degrees; when it is low the sun also shows in the sky
    float sunHeading;  ///< of its light: 180 shines from behind the camera, less from further up the track
    float fogHalf = 580;
};

struct Terrain {
    float hills = 0;      ///< how high the land rolls in the middle distance
    float roughness = 0;  ///< how high its bumps are beside the track
    Color patch;          ///< blends with the theme's ground in drifts
    Color plot;           ///< of the ground that sites stand on
    Color ravineFloor;
    /// Makes the land a quay in a sea of this colour.
    std::optional<Color> sea;
    /// Colours for a patchwork over the middle distance and the foreground.
    std::vector<Color> fields;
};

struct Theme {
    std::array<Hour, kLooksPerTheme> hours;
    Terrain terrain;
    std::vector<Run> runs;
    std::vector<Lane> lanes;
    std::vector<Scatter> scatters;
    std::vector<Skyline> skylines;
    float cloudsPerKilometre = 6.5f;
    /// What drifts in the air about the camera.
    std::optional<ParticleSettings> weather;
};

Theme GasStationTheme();
Theme SnowTheme();
Theme PortTheme();
Theme VillageTheme();
Theme DesertTheme();

}  // namespace Scenery
