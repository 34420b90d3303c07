#pragma once

#include <vector>

#include "content/scenery/ThemeLook.h"

class Light;
class SceneObject;

/// The track's slab reaches this far to each side of its centre line.
inline constexpr float kTrackHalfWidth = 3;
/// Where a theme has a sea, it lies this far below the lowest ground.
inline constexpr float kSeaBelowTrack = 2.4f;
/// Elsewhere the land in front of the track lies this far below it.
inline constexpr float kBankHeight = 1.5f;
/// The depth of the ravine beside a gap.
inline constexpr float kRavineDepth = 14;
/// Each theme has so many hours of the day, with their own landmarks and dressing.
inline constexpr int kLooksPerTheme = 5;
/// How far apart a track's samples lie.
inline constexpr float kTrackSampleStep = 2;

/// What the land does beside one sample of the track.
enum class Verge {
    /// Level with the track behind it, and a bank's height lower in front, which bares the slab's side. Dressed.
    Dressed,
    /// The same land, with nothing on it within 12 m of the track: the level has something of its own there.
    Clear,
    /// Level with the track and bare for 70 m to both sides: a railway or a road crosses.
    Crossing,
    /// A ravine that runs away from the track on both sides.
    Chasm,
};

struct TrackSample {
    Vec3 position;  ///< on the centre line, at the height of the ground: hills count, ramps and decks do not
    Verge verge = Verge::Dressed;
};

struct SceneryPlan {
    ZorvGame::Ultilities::LEVELTHEME theme{};
    int level = 0;  ///< which of the theme's looks, from 0
    /// From one end of the slab to the other. It runs towards −x and never turns more than 45° from that.
    std::vector<TrackSample> track;
};

/// Builds under `root`, which must stand at the origin, all that is seen but never touched: sun, sky, land, the way
/// on beyond both ends of the slab, buildings and weather. It is modelled only as it comes into view. Returns the sun.
Light& BuildScenery(SceneObject& root, const SceneryPlan& plan);
