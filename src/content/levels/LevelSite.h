#pragma once

#include "content/levels/LevelFile.h"
#include "framework/HubEnums.h"
#include "gameplay/LevelSetting.h"

class CameraFraming;
class SceneDataHelper;
class Spline;

/// A stretch of track, by its distances.
struct Stretch {
    float from = 0, to = 0;

    bool Contains(float distance) const { return distance >= from && distance <= to; }
};

/// The level under construction, as its props see it. It lasts only as long as the building does.
/// A placed object has x along the track, y up and z into depth, so the camera sees its −z side.
struct LevelSite {
    /// The spline, and so the progress bar, runs from just behind the start to just past the bike's stop.
    static constexpr float kSplineStart = Track::kRunIn - 12;
    static constexpr float kSplineOverrun = 24;

    TrackRef track;
    ZorvGame::Ultilities::LEVELTHEME theme;
    LevelSetting& level;
    SceneDataHelper& sceneData;
    Ref<CameraFraming> framing;
    std::vector<float> checkpoints;                 ///< their distances, in order
    std::vector<std::pair<Stretch, Verge>> verges;  ///< where props need the scenery to make room

    float PercentAt(float distance) const;

    /// A new object that stands upright, or lies along the slope.
    SceneObject& Stand(std::string name, float distance, float up = 0, float depth = 0) const;
    SceneObject& Lay(std::string name, float distance) const;
    Spline& AddPath(std::string name, const std::vector<Vec3>& points) const;

    /// A curtain across the track, placed from `record` and listed in the level.
    LevelTrigger& AddTrigger(float distance, LevelTrigger record) const;
    /// A box that crashes the bike, about a point at that height in the world. Its size is (length, height, width).
    SceneObject& AddDeadZone(float distance, float height, Vec3 size) const;
    /// Calls `action` when the bike is `lead` metres short of `distance`. The cue never lies behind the checkpoint
    /// before `distance`, so a revived rider sets it off again.
    void Cue(float distance, float lead, Action action) const;
    float CueDistance(float distance, float lead) const;
    /// Widens the view on the way to a hazard, so that it is seen in time to stop.
    void ShowEarly(float distance) const;
};
