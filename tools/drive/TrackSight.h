#pragma once

#include <optional>

#include "platform/core/Math.h"

class BikeController;
class Spline;

/// What a player sees of the bike and the track, side on. Places are (metres along the track, height); angles are
/// degrees, rising positive.
class TrackSight {
public:
    struct Ground {
        Vec2 place;
        float slope;
    };
    struct Landing {
        Ground ground;
        float seconds;
    };

    explicit TrackSight(const BikeController& bike);

    Vec2 place;  ///< midway between the axles
    Vec2 velocity;
    float pitch;
    float pitchRate;  ///< degrees a second

    /// The first ground below `from`, within `depth`.
    std::optional<Ground> GroundBelow(Vec2 from, float depth) const;
    /// Where the flight ends, if on something that can be ridden.
    std::optional<Landing> PredictLanding(bool withGas) const;
    /// Whether anything solid stands in the bike's way between here and there.
    bool IsBlocked(float end) const;
    /// Whether there is ground all the way there, with no step in it.
    bool IsPaved(float end) const;

private:
    Vec3 ToWorld(Vec2 point) const;
    std::optional<Ground> FirstAlong(Vec2 from, Vec2 to) const;

    const Spline& spline_;
    float wheelRadius_;
};
