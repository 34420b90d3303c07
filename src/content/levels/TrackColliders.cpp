/*
 * Gives the track its physical surfaces and the zones that crash the bike. For a solid piece, a
 * profile of distances and heights is traced and swept across the track's width into a mesh, with
 * a strip of land on either side. A gap gets a ravine floor and a dead zone instead, and one huge
 * zone lies under the whole level.
 */
#include "content/levels/TrackColliders.h"

#include "platform/physics/Collider.h"

namespace {

constexpr float kCurvedStep = 0.5f, kFlatStep = 4;
constexpr float kIceFriction = 0.1f;
constexpr float kDeadlyFall = 3;  // below a gap's lower lip
constexpr float kZoneHeight = 8, kZoneWidth = 30;
constexpr float kVergeWidth = 16;

/// Points of (distance, height) from one end of the piece to the other, at most `step` apart.
std::vector<Vec2> Trace(const Piece& piece, float step, const std::function<float(float)>& heightAt) {
    // The steps are evened out: 10 m at most 4 apart gives 3 steps of 3.33. The length must not be
    // 0, so drops are never traced.
    const int steps = static_cast<int>(std::ceil(piece.length / step));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float distance = piece.start + piece.length * i / steps;
        points.push_back({distance, heightAt(distance)});
    }
    return points;
}

/// The piece's top from end to end, with a wall down from each end that no neighbour covers.
std::vector<Vec2> Profile(const Track& track, const Piece& piece) {
    const float step = piece.shape == Shape::Flat ? kFlatStep : kCurvedStep;
    const float foot = piece.Lowest() - Track::kCliffDepth;
    const auto& pieces = track.Pieces();

    std::vector<Vec2> profile = Trace(piece, step, [&](float at) { return piece.HeightAt(at); });
    // Finds the neighbours by address, so the piece must be the track's own and not a copy. After
    // a drop no wall is needed here, because the higher piece before it has one.
    if (&piece != &pieces.front() && (&piece - 1)->shape == Shape::Gap) {
        profile.insert(profile.begin(), Vec2(piece.start, foot));
    }
    if (&piece != &pieces.back() && !(&piece + 1)->IsSolid()) {
        // Taking the lower of the two lets the wall reach the foot of a drop that is deeper than
        // kCliffDepth.
        profile.push_back({piece.End(), std::min(foot, (&piece + 1)->Lowest())});
    }
    return profile;
}

/// A band between two depths, through points of (distance, height).
Collider& AddStrip(SceneObject& parent, const Track& track, const std::vector<Vec2>& profile, float near, float far) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2 point : profile) {
        const auto next = static_cast<std::uint32_t>(vertices.size());
        // Every point adds a near and a far vertex. From the second pair on, two triangles, wound
        // the same way, join it to the pair before.
        if (next > 0) indices.insert(indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
        for (const float depth : {near, far}) vertices.push_back(track.Point(point.x, point.y, depth));
    }
    return parent.AddChild("Surface").Add<MeshCollider>(std::move(vertices), std::move(indices));
}

std::vector<Vec2> LandProfile(const Piece& piece, float below) {
    return Trace(piece, kFlatStep, [&](float at) { return piece.LandAt(at) - below; });
}

void AddSolid(SceneObject& parent, const Track& track, const Piece& piece) {
    Collider& surface = AddStrip(parent, track, Profile(track, piece), -Track::kHalfWidth, Track::kHalfWidth);
    if (piece.surface == Surface::Ice) surface.material.friction = kIceFriction;

    // The land to both sides catches whatever is thrown off the track.
    AddStrip(parent, track, LandProfile(piece, kBankHeight), -kVergeWidth, -Track::kHalfWidth);
    AddStrip(parent, track, LandProfile(piece, 0), Track::kHalfWidth, kVergeWidth);
}

}  // namespace

void AddTrackColliders(const LevelSite& site) {
    const Track& track = *site.track;
    SceneObject& parent = site.level.Object().AddChild("Colliders");
    for (const Piece& piece : track.Pieces()) {
        if (piece.IsSolid()) AddSolid(parent, track, piece);
        if (piece.shape != Shape::Gap) continue;
        AddStrip(parent, track, LandProfile(piece, kRavineDepth), -kVergeWidth, kVergeWidth);
        // With the lower lip at 10 the box is centred at 3 and spans -1 to 7, so its top is 3 m
        // below the lip.
        site.AddDeadZone(piece.start + piece.length / 2, piece.Lowest() - kDeadlyFall - kZoneHeight / 2,
                         {piece.length, kZoneHeight, kZoneWidth});
    }
    // Twice the track's length both ways leaves room for its bends. The box spans heights -15 to
    // -7, under the lowest land at 0.
    const float reach = 2 * track.Length();
    site.AddDeadZone(track.FinishLine() / 2, -kDeadlyFall - kZoneHeight, {reach, kZoneHeight, reach});
}
