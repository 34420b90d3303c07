/*
 * Shapes and colours the ground around the track, in metres along it and metres of depth away from
 * it. The constructor keeps the track samples and measures each one's direction, smoothed height
 * and nearest crossing; later queries only read these. Height gives the shape, Node turns it into
 * a point of the mesh grid, and Surface interpolates between nodes, so that things stand on the
 * ground as modelled. The mesh comes in pieces of bands of rows, whose facets become sea, ravine
 * floor, cliff or coloured ground. The same plan gives the same land, as hashes take the place of
 * a running random generator.
 */
#include "content/scenery/Land.h"

#include <glm/common.hpp>

namespace Scenery {
namespace {

constexpr float kSlabEdge = kTrackHalfWidth - 0.1f;  // tucked under it, so that no crack shows
constexpr float kRavineLength = 32;
// Must stay the largest of the three, because IsFree accepts everything further away before it
// looks at the track.
constexpr float kCrossingLength = 70;
constexpr float kClearDepth = 12;
constexpr float kFieldsInFront = 5.8f, kFieldsBehind = 25;  // from the centre line
constexpr int kEvenReach = 20;                              // samples to each side

// Neighbours' steps are equal, or one is twice the other.
constexpr std::array<Land::Row, 35> kRows{{
    {-Land::kReach, 128},
    {-400, 128},
    {-230, 64},
    {-130, 32},
    {-75, 16},
    {-45, 16},
    {-30, 8},
    {-20, 4},
    {-14, 4},
    {-10, 2},
    {-7.5f, 2},
    {-5.8f, 2},
    {-4.3f, 2},
    {-kSlabEdge, 2},
    {kSlabEdge, 2},
    {4.6f, 2},
    {7, 2},
    {10, 2},
    {14, 4},
    {19, 4},
    {25, 4},
    {32, 8},
    {41, 8},
    {52, 8},
    {66, 8},
    {84, 16},
    {106, 16},
    {135, 16},
    {170, 32},
    {215, 32},
    {270, 64},
    {360, 64},
    {480, 128},
    {650, 128},
    {Land::kReach, 128},
}};

/// 0 to 1, the same for the same cell.
float Hash(Vec2 cell) {
    // Scaling by 8 tells apart places that are an eighth of a metre from each other. Below, the
    // top 24 bits fit a float exactly, so the result never reaches 1.
    std::uint32_t bits = static_cast<int>(cell.x * 8) * 0x9E3779B1u ^ static_cast<int>(cell.y * 8) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    return (bits >> 8) / 16777216.0f;
}

/// The part of a polygon above that height, or below it when `side` is −1.
std::vector<Vec3> CutAt(const std::vector<Vec3>& polygon, float height, float side) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const bool keepsA = (a.y - height) * side >= 0, keepsB = (b.y - height) * side >= 0;
        if (keepsA) kept.push_back(a);
        // Adds the point where an edge crosses the height. The two ends then lie on different
        // sides, so their heights differ and the division is sound. Nothing is left when the whole
        // polygon is on the other side.
        if (keepsA != keepsB) kept.push_back(Lerp(a, b, InverseLerp(a.y, b.y, height)));
    }
    return kept;
}

}  // namespace

Land::Land(const SceneryPlan& plan, Terrain terrain)
    : terrain_(std::move(terrain)),
      look_(LookOf(plan.theme)),
      noiseOrigin_(plan.level * 37.3f + 0.4f, static_cast<int>(plan.theme) * 19.7f + 0.3f) {
    // Blend reads two neighbouring samples, so a single one is not enough.
    if (plan.track.size() < 2) throw std::invalid_argument("scenery needs a track");
    for (const TrackSample& sample : plan.track) track_.push_back({sample.position, sample.verge});
    const auto lowest = std::ranges::min(track_, {}, [](const Station& station) { return station.position.y; });
    floor_ = lowest.position.y - kSeaBelowTrack;
    MeasureStations();
}

void Land::MeasureStations() {
    const int last = track_.size() - 1;
    // Repeats the end samples beyond the ends, so that direction and average need no special case
    // there.
    const auto at = [&](int index) -> const Station& { return track_[std::clamp(index, 0, last)]; };
    for (int i = 0; i <= last; ++i) {
        Station& station = track_[i];
        const Vec3 ahead = at(i + 1).position - at(i - 1).position;
        // Square to the track and level, so that moving in depth does not change the height.
        station.backwards = glm::normalize(Vec3(-ahead.z, 0, ahead.x));
        for (int offset = -kEvenReach; offset <= kEvenReach; ++offset) {
            const Station& other = at(i + offset);
            station.evenHeight += other.position.y / (2 * kEvenReach + 1);
            // Keeps the nearest crossing; of two equally near, the one earlier along the track.
            // Beyond 20 samples none is found and the default distance stands.
            if (other.verge == Verge::Crossing && std::abs(offset) * kTrackSampleStep < station.toCrossing) {
                station.toCrossing = std::abs(offset) * kTrackSampleStep;
                station.crossingHeight = other.position.y;
            }
        }
    }
}

std::vector<Land::Band> Land::Bands() {
    const auto band = [](int first, int last, float length) {
        return Band{std::span(kRows).subspan(first, last - first + 1), length};
    };
    // Neighbouring bands share a row, so that they meet without a gap. Each length is a multiple
    // of the steps of its rows, so that a piece starts and ends on nodes: rows 20 to 25 step by 4,
    // 8 and 16 in pieces of 64 m.
    return {band(0, 4, 256), band(4, 7, 64), band(7, 20, 16), band(20, 25, 64), band(25, 29, 128), band(29, 34, 256)};
}

// Beyond either end the value of the end holds. The index stops one before the last sample, so at
// the very end the share is 1 and no sample past it is read.
template <class T>
T Land::Blend(float along, T Station::*field) const {
    const float place = std::clamp(along, 0.0f, Length()) / kTrackSampleStep;
    const std::size_t index = std::min<std::size_t>(place, track_.size() - 2);
    return Lerp(track_[index].*field, track_[index + 1].*field, place - index);
}

const Land::Station& Land::Nearest(float along) const {
    return track_[std::lround(std::clamp(along, 0.0f, Length()) / kTrackSampleStep)];
}

// Blends hashed values at the corners of cells `size` metres wide, giving −1 to 1. The curve in
// `blend` is flat at cell edges, so no creases show there.
float Land::Noise(Vec2 place, float size) const {
    const Vec2 point = place / size + noiseOrigin_, cell = glm::floor(point);
    const Vec2 within = point - cell, blend = within * within * (3.0f - 2.0f * within);
    const auto across = [&](float row) { return Lerp(Hash(cell + Vec2(0, row)), Hash(cell + Vec2(1, row)), blend.x); };
    return Lerp(across(0), across(1), blend.y) * 2 - 1;
}

float Land::Heading(float along) const {
    const Vec3 backwards = Blend(along, &Station::backwards);
    return Degrees(std::atan2(-backwards.x, -backwards.z));
}

bool Land::IsSea(Vec3 surfacePoint) const {
    // Height cuts off at exactly floor_ where there is sea; the centimetre absorbs rounding from
    // interpolation.
    return terrain_.sea && surfacePoint.y < floor_ + 0.01f;
}

bool Land::IsFree(Range along, Range depth) const {
    const float nearest = depth.low * depth.high < 0 ? 0 : std::min(std::abs(depth.low), std::abs(depth.high));
    if (nearest > kCrossingLength) return true;
    // The margin grows with depth: at 50 m it is one sample step and 5 m. Samples outside the
    // track are skipped, so the land beyond its ends is free.
    const float margin = kTrackSampleStep + nearest * 0.1f;
    for (float at = along.low - margin; at < along.high + margin + kTrackSampleStep; at += kTrackSampleStep) {
        if (at < 0 || at > Length()) continue;
        const Verge verge = Nearest(at).verge;
        if (verge == Verge::Crossing) return false;
        if (verge == Verge::Chasm && nearest < kRavineLength) return false;
        if (verge == Verge::Clear && nearest < kClearDepth) return false;
    }
    return true;
}

Vec3 Land::Surface(float along, float depth) const {
    // Leaving out the first and last rows keeps `far` and the row before it valid at any depth.
    // Depth 6 falls between the rows at 4.6 and 7, with a share of 0.58.
    const auto far = std::ranges::upper_bound(kRows.begin() + 1, kRows.end() - 1, depth, {}, &Row::depth);
    const auto near = far - 1;
    return Lerp(OnRow(*near, along), OnRow(*far, along), InverseLerp(near->depth, far->depth, depth));
}

Vec3 Land::OnRow(const Row& row, float along) const {
    const float before = std::floor(along / row.step) * row.step;
    return Lerp(Node(before, row.depth), Node(before + row.step, row.depth), (along - before) / row.step);
}

/// Rows lie square to the track beside it, and straight back from there, so that they never cross in a bend.
Vec3 Land::Node(float along, float depth) const {
    const float beyond = along - std::clamp(along, 0.0f, Length());
    // Depth 30 goes 5 m square to the track and the other 25 m straight along −Z. The track runs
    // towards −X, so ground beyond its ends is shifted that way.
    const float square = std::clamp(depth, -5.0f, 5.0f);
    const Vec3 point = Blend(along, &Station::position) + Blend(along, &Station::backwards) * square;
    return {point.x - beyond, Height(along, depth), point.z - (depth - square)};
}

float Land::Height(float along, float depth) const {
    const float away = std::abs(depth);
    const bool isWayOn = away <= kSlabEdge && (along < 0 || along > Length());
    if (isWayOn) return Blend(along, &Station::position).y - 0.02f;

    float height = terrain_.sea ? QuayHeight(along, depth) : CountryHeight(along, depth);
    if (const Station& station = Nearest(along); away > kSlabEdge) {
        const float margin = 1 + away * 0.2f;
        // SmoothStep with its edges reversed falls instead of rising. At depth 20 the ground is
        // level with the crossing up to 5 m from it and left alone from 11 m; past a depth of 80 m
        // this fades out.
        const float levelled = SmoothStep(margin + 6, margin, station.toCrossing) * SmoothStep(110, 80, away);
        height = Lerp(height, station.crossingHeight - 0.08f, levelled);
    }
    // After the levelling, which would otherwise fill the ravine, and before the cut at sea level.
    height -= kRavineDepth * Ravine(along, depth);
    return terrain_.sea ? std::max(height, floor_) : height;
}

float Land::CountryHeight(float along, float depth) const {
    const float away = std::abs(depth);
    const float track = Blend(along, &Station::position).y;
    // In front it keeps to the track for longer: it must never rise between the camera and the bike.
    const float evened = depth > 0 ? SmoothStep(3, 24, away) : SmoothStep(20, 60, away);
    const float base = Lerp(Lerp(track, Blend(along, &Station::evenHeight), evened), floor_, SmoothStep(50, 330, away));
    const float bumps = terrain_.roughness * Noise({along, depth}, 4.3f) * SmoothStep(3, 8, away);
    const float rolling = SmoothStep(24, 120, away) * SmoothStep(420, 260, away);
    // Full between 120 and 260 m away. The 0.45 favours rises: hills of 9 vary from about −5 to
    // +13 m.
    const float hills = rolling > 0 ? terrain_.hills * (Noise({along, depth * 1.5f}, 67) + 0.45f) * rolling : 0;
    return base + bumps + hills - (depth < 0 ? kBankHeight : 0.1f);
}

float Land::QuayHeight(float along, float depth) const {
    constexpr float kHighestWall = 9;
    const float track = Blend(along, &Station::position).y;
    // Falls away steeply in front; Height stops it at the sea. Behind, the quay is 20 m wide, or
    // 11 m where the slow noise is low, and then drops to the sea.
    if (depth < 0) return track - kHighestWall - (-depth - kSlabEdge) * 1.2f;
    const float width = Noise({along, 0}, 53) > -0.4f ? 20 : 11;
    return depth > width ? floor_ : Lerp(track, Blend(along, &Station::evenHeight), SmoothStep(3, 40, depth)) - 0.1f;
}

/// How much of a ravine's full depth the ground has lost there.
float Land::Ravine(float along, float depth) const {
    const float away = std::abs(depth);
    if (away > kRavineLength || along < 0 || along > Length() || Nearest(along).verge != Verge::Chasm) return 0;
    return SmoothStep(kRavineLength, 19, away);
}

void Land::ModelPiece(MeshBuilder& m, const Band& band, float from) const {
    const float to = from + band.pieceLength;
    for (std::size_t i = 0; i + 1 < band.rows.size(); ++i) {
        const Row &front = band.rows[i], &back = band.rows[i + 1];
        // Zips the two rows together, each time stepping along whichever lags.
        Vec2 a{from, front.depth}, b{from, back.depth};
        while (a.x < to || b.x < to) {
            // Compares the middles of the next steps, which keeps the triangles well shaped. With
            // steps 4 and 8 from 0, the front goes to 4, the back to 8, then the front to 8. When
            // they tie, the hash picks the diagonal, the same one each time.
            const float lead = (a.x + front.step / 2) - (b.x + back.step / 2);
            const bool stepsFront = lead == 0 ? Hash(a) < 0.5f : lead < 0;
            Vec2& stepping = stepsFront ? a : b;
            const Vec2 next = stepping + Vec2(stepsFront ? front.step : back.step, 0);
            ModelFacet(m, {a, b, next});
            stepping = next;
        }
    }
}

Bounds Land::BoundsOfPiece(const Band& band, float from) const {
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        for (const Row& row : {band.rows.front(), band.rows.back()}) {
            const Vec3 point = Node(from + band.pieceLength * share, row.depth);
            bounds = {glm::min(bounds.low, point), glm::max(bounds.high, point)};
        }
    }
    // Just the two outer rows are sampled, so the slack has to cover hills and bends between them.
    const Vec3 slack{4, 30, 4 + band.pieceLength / 16};
    return {bounds.low - slack, bounds.high + slack};
}

void Land::ModelFacet(MeshBuilder& m, std::array<Vec2, 3> places) const {
    const auto node = [&](int i) { return Node(places[i].x, places[i].y); };
    const Vec3 a = node(0), b = node(1), c = node(2);
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const Vec2 place = (places[0] + places[1] + places[2]) / 3.0f;
    const float fleck = Hash(place) - 0.5f;
    const auto inRavine = std::ranges::count_if(places, [&](Vec2 at) { return Ravine(at.x, at.y) > 0; });
    const bool isInLine = std::abs(place.y) < kSlabEdge;
    const bool isWayOn = isInLine && (place.x < 0 || place.x > Length());
    // Over a ravine the facets below the slab are kept, as they show from the side.
    if (isInLine && !isWayOn && inRavine == 0) return;  // under the slab

    if (IsSea((a + b + c) / 3.0f)) {
        const float swell = Noise(place * Vec2(0.5f, 1.5f), 13);
        m.Use(Paint(terrain_.sea->Shade(1 + 0.09f * fleck + 0.12f * swell)).Glowing(0.45f));
    } else if (inRavine == 3 && normal.y > 0.8f) {
        m.Use(terrain_.ravineFloor);
    } else if (inRavine > 0 || normal.y < 0.6f) {
        // Returns here because the cliff adds its own faces; falling through would add the
        // triangle again.
        return ModelCliff(m, {a, b, c}, normal, 1 + 0.2f * fleck);
    } else {
        m.Use(isWayOn ? look_.surface : GroundColor(place).Shade(1 + 0.035f * fleck));
    }
    m.Triangle(a, b, c);
}

/// In level strata, which darken towards the bottom of the world.
void Land::ModelCliff(MeshBuilder& m, const std::vector<Vec3>& facet, Vec3 normal, float shade) const {
    constexpr float kStratum = 1.7f;
    constexpr float kBounceLight = 0.3f;  // off the opposite wall
    const auto [lowest, highest] = std::ranges::minmax(facet, {}, [](Vec3 corner) { return corner.y; });
    // Layers are counted in world height, so strata run on from facet to facet. One reaching from
    // 2 to 6 m is cut into layers 1, 2 and 3.
    for (float layer = std::floor(lowest.y / kStratum); layer * kStratum < highest.y; ++layer) {
        const Color rock = Lerp(look_.cliffDeep, look_.rock.Shade(1.1f),
                                0.1f + 0.45f * Hash({layer, 0}) + 0.45f * std::abs(std::fmod(layer, 2)));
        const float gloom = Lerp(0.55f, 1.05f, InverseLerp(floor_ - kRavineDepth, floor_ + 4, layer * kStratum));
        const std::vector<Vec3> slice = CutAt(CutAt(facet, layer * kStratum, 1), (layer + 1) * kStratum, -1);
        m.Use(Paint(rock.Shade(shade * gloom)).Glowing(kBounceLight)).Face(slice, normal);
    }
}

Color Land::GroundColor(Vec2 place) const {
    const Color open =
        Lerp(look_.ground, terrain_.patch, SmoothStep(-0.25f, 0.6f, Noise(place, 9 + std::abs(place.y) / 4)));
    if (terrain_.fields.empty() || (place.y > -kFieldsInFront && place.y < kFieldsBehind)) return open;

    // Before the track they are narrow strips, as little else may stand there.
    const bool isStrip = std::abs(place.y) < 20;
    const auto row = std::ranges::upper_bound(kRows, place.y, {}, &Row::depth) - kRows.begin();
    // Strips take one gap between rows each, larger fields two.
    const auto band = isStrip ? row : (row + 1) / 2;
    const float length = isStrip ? 16 : std::abs(place.y) < 84 ? 32 : 64;
    const float pick = Hash({std::floor(place.x / length + band * 0.5f), band + noiseOrigin_.x});
    // With three fields the pick spreads over 4.2, so about 71% of the cells get a field and the
    // rest stay open. The comparison below also keeps the index in range.
    const std::size_t field = pick * terrain_.fields.size() * 1.4f;
    return field < terrain_.fields.size() ? terrain_.fields[field] : open;
}

}  // namespace Scenery
