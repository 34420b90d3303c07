#pragma once

#include <span>

#include "content/scenery/Scenery.h"
#include "content/scenery/Theme.h"

namespace Scenery {

/// The ground of one level: faceted strips that follow the track, finest beside it and coarser with depth.
class Land {
public:
    /// How far it goes on beyond the track, in every direction.
    static constexpr float kReach = 896;

    /// A line of points along the track.
    struct Row {
        float depth;
        float step;
    };
    /// Neighbouring rows that are cut into pieces of one length.
    struct Band {
        std::span<const Row> rows;
        float pieceLength;
    };

    Land(const SceneryPlan& plan, Terrain terrain);

    static std::vector<Band> Bands();

    float Length() const { return (track_.size() - 1) * kTrackSampleStep; }
    /// The level of the plain that the far country stands on, or of the sea.
    float Floor() const { return floor_; }
    /// The point of the faceted surface at that place.
    Vec3 Surface(float along, float depth) const;
    /// The turn about y, in degrees, that lays a model's x axis along the track.
    float Heading(float along) const;
    bool IsSea(Vec3 surfacePoint) const;
    /// Whether the track's verges leave that rectangle free to stand things on.
    bool IsFree(Range along, Range depth) const;
    /// A smooth pattern from about −1 to 1, of this level's own, with features `size` metres across.
    float Noise(Vec2 place, float size) const;

    void ModelPiece(MeshBuilder& m, const Band& band, float from) const;
    Bounds BoundsOfPiece(const Band& band, float from) const;

private:
    struct Station {
        Vec3 position;
        Verge verge;
        Vec3 backwards{0, 0, -1};  ///< level, and square to the track
        float evenHeight = 0;      ///< with the hills smoothed away
        float toCrossing = kReach;
        float crossingHeight = 0;
    };

    void MeasureStations();
    template <class T>
    T Blend(float along, T Station::*field) const;
    const Station& Nearest(float along) const;

    Vec3 Node(float along, float depth) const;
    Vec3 OnRow(const Row& row, float along) const;
    float Height(float along, float depth) const;
    float CountryHeight(float along, float depth) const;
    float QuayHeight(float along, float depth) const;
    float Ravine(float along, float depth) const;

    void ModelFacet(MeshBuilder& m, std::array<Vec2, 3> places) const;
    void ModelCliff(MeshBuilder& m, const std::vector<Vec3>& facet, Vec3 normal, float shade) const;
    Color GroundColor(Vec2 place) const;

    std::vector<Station> track_;
    Terrain terrain_;
    ThemeLook look_;
    Vec2 noiseOrigin_;
    float floor_ = 0;
};

}  // namespace Scenery
