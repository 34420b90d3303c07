#pragma once

#include <memory>
#include <vector>

#include "content/scenery/Scenery.h"

enum class Shape { Flat, Slope, Hill, Bumps, Kicker, Landing, Gap, Drop };

/// What a piece is made of. The first two are the land itself; the rest are built on it.
enum class Surface { Ground, Ice, Ramp, Deck, Canopy, Containers };

/// One stretch of track. Distances run along the level centre line.
struct Piece {
    Shape shape = Shape::Flat;
    Surface surface = Surface::Ground;
    float length = 0;
    float rise = 0;   ///< from its start to its end
    float bulge = 0;  ///< height of each hill or bump
    int bumps = 1;
    float turn = 0;  ///< degrees; positive bends away from the camera

    // Worked out by the track.
    float start = 0;
    float base = 0;                   ///< height at its start
    float floor = 0;                  ///< height of the land under what is built, and beside a gap
    Surface support = Surface::Deck;  ///< what holds up a raised piece

    /// The length at which a kicker of that height leaves at that angle.
    static float KickerLength(float height, float degrees);

    float End() const { return start + length; }
    bool IsSolid() const { return shape != Shape::Gap && shape != Shape::Drop; }
    bool IsLand() const { return IsSolid() && (surface == Surface::Ground || surface == Surface::Ice); }
    float Lowest() const { return base + std::min({0.0f, rise, bulge}); }
    /// Over a gap it is the straight line from lip to lip.
    float HeightAt(float distance) const;
    float LandAt(float distance) const { return IsLand() ? HeightAt(distance) : floor; }
    /// Degrees, uphill positive.
    float SlopeAt(float distance) const;
};

/// The shape of a level: its pieces end to end, between a run-in and a run-out, heading towards −x.
/// The lowest land is at height 0. "Depth" is the distance to one side of the centre line, away from the camera.
class Track {
public:
    static constexpr float kHalfWidth = kTrackHalfWidth;
    static constexpr float kCliffDepth = 16;
    /// Level track before the first piece and after the finish line, long enough to hide the ends of the world.
    static constexpr float kRunIn = 44, kRunOut = 110;

    explicit Track(std::vector<Piece> pieces);

    /// With the run-in first and the run-out last.
    const std::vector<Piece>& Pieces() const { return pieces_; }
    float FinishLine() const { return pieces_.back().start; }
    float Length() const { return pieces_.back().End(); }
    const Piece& PieceAt(float distance) const;
    float HeightAt(float distance) const { return PieceAt(distance).HeightAt(distance); }

    /// The point at that height in the world.
    Vec3 Point(float distance, float height, float depth = 0) const;
    /// The point that far above the surface.
    Vec3 Above(float distance, float up = 0, float depth = 0) const;
    /// Turns x along the track and z into depth. `Tilted` also follows the slope.
    Quat Heading(float distance) const;
    Quat Tilted(float distance) const;

private:
    struct Station {
        Vec3 position;
        float yaw;
    };

    void StackPieces();
    void TraceCentreLine();
    Station StationAt(float distance) const;

    std::vector<Piece> pieces_;
    std::vector<Station> stations_;  ///< one a metre
};

using TrackRef = std::shared_ptr<const Track>;
