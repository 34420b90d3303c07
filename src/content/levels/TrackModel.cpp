/*
 * Builds the visible track as a row of meshes. AddTrackModel cuts each solid piece into chunks and
 * gives each chunk a recipe, which makes a Modeller and calls Model once. Model lays the cliff,
 * closes it where the land falls away, then adds either a road or a structure with its support.
 * Points are found by distance along the track, height and depth, with negative depth on the near
 * side. Irregularities come from Noise, which repeats itself, so neighbouring steps and chunks get
 * the same point for the same place and meet without cracks.
 */
#include "content/levels/TrackModel.h"

#include "content/props/PropKit.h"
#include "content/scenery/ThemeLook.h"
#include "platform/core/Random.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kChunkLength = 24;
constexpr float kEdge = Track::kHalfWidth, kKerb = 0.42f, kLane = kEdge - kKerb;
constexpr float kKerbHeight = 0.24f;
// Lifts painted marks just off the surface, since two faces in one plane would flicker through
// each other.
constexpr float kMarkingLift = 0.015f;
constexpr float kBoardThickness = 0.35f;

enum class Marking { Dashes, Ruts };

/// What a theme's track has beyond the colours that it shares with the scenery.
struct TrackStyle {
    Marking pattern;
    Paint boards, frame, panel;  ///< of ramps and decks
};

// In the order of the themes.
const TrackStyle kStyles[] = {
    {Marking::Dashes, 0xD9A762u, 0x56606Eu, 0x2F7FD6u}, {Marking::Ruts, 0xB9834Du, 0x6B4A2Fu, 0x3F6FD0u},
    {Marking::Dashes, 0x9AA6B2u, 0x3C4756u, 0x1F8F9Au}, {Marking::Ruts, 0xD2A05Cu, 0x7A5230u, 0x4C86B8u},
    {Marking::Ruts, 0xC99A62u, 0x5E4129u, 0x3F8F8Au},
};

const Paint kIce = 0x8FD6F2u, kIceGlint = 0xDDF6FFu, kIceDeep = 0x3F9FD8u;
const Paint kKickerKerb = 0xFF8A1Eu;
const Paint kCanopyTop = 0xC9CED6u, kCanopyBand = 0x1FA08Cu;

/// The cliff's face: how far below the surface each stratum begins, how far it stands out there, and how light it is.
/// The first lies in the shade of the kerb.
constexpr struct {
    float below, out, light;
} kCliff[] = {{0, 0, 0.62f},       {0.42f, 0, 1.08f},   {1.1f, 0.3f, 0.88f},
              {2.6f, 0.5f, 1.05f}, {6.5f, 0.9f, 0.85f}, {Track::kCliffDepth, 1.6f, 0}};
// Six rows bound five strata; the last row gives just the lower edge of the fifth, so its light is
// not used.
constexpr int kStrata = std::size(kCliff) - 1;
constexpr float kBounceLight = 0.25f;  // off the land, or the far side of a gap

/// A repeatable number from 0 to 1 for a place along the track.
float Noise(float distance, int salt) {
    // Places that round to the same eighth share a number. The factor 31 keeps salts from 0 to 30
    // apart between neighbouring eighths: distance 10 with salt 1 gives 80 * 31 + 1 = 2481, and
    // the next eighth starts at 2511.
    return Random(static_cast<std::uint64_t>(std::lround(distance * 8)) * 31 + salt).Value();
}

/// Models one stretch of one piece, in the world's coordinates.
class Modeller {
public:
    // The theme's number indexes kStyles, so a new theme needs an entry there at the same
    // position. Track and piece are held by reference and must outlive the modeller.
    Modeller(MeshBuilder& builder, const Track& track, const Piece& piece, Stretch chunk, LEVELTHEME theme)
        : m(builder),
          track_(track),
          piece_(piece),
          chunk_(chunk),
          look_(LookOf(theme)),
          style_(kStyles[static_cast<int>(theme)]),
          inSea_(theme == LEVELTHEME::Port) {}

    void Model() {
        Steps(2, [&](Stretch step, int) { Cliff(step); });
        if (IsFirst() && IsExposed(piece_.start, -1)) CliffEnd(piece_.start, -1);
        if (IsLast() && IsExposed(piece_.End(), 1)) CliffEnd(piece_.End(), 1);
        piece_.IsLand() ? Road() : Structure();
    }

private:
    // Exact comparison works here because the first chunk starts at the piece's start plus zero.
    // The last chunk's end has been through a multiplication and a division, so IsLast allows for
    // rounding.
    bool IsFirst() const { return chunk_.from == piece_.start; }
    bool IsLast() const { return chunk_.to >= piece_.End() - 0.01f; }
    /// Whether the land falls away beyond that end of the piece.
    bool IsExposed(float end, float facing) const {
        // Looks a hair past the end, so that the lookup lands in the neighbour. A gap counts as
        // exposed, and so does land more than 0.05 lower.
        const float beyond = end + facing * 0.01f;
        const Piece& next = track_.PieceAt(beyond);
        return !next.IsSolid() || next.LandAt(beyond) < piece_.LandAt(end) - 0.05f;
    }
    Vec3 Along(float distance) const { return track_.Heading(distance) * kRight; }
    Vec3 Across(float distance) const { return track_.Heading(distance) * kForward; }
    Vec3 Top(float distance, float depth, float up = 0) const {
        return track_.Point(distance, piece_.HeightAt(distance) + up, depth);
    }

    /// Cuts the chunk into an even number of steps of about that length.
    void Steps(float length, const std::function<void(Stretch, int)>& model) const {
        // The count is even and at least 2, so patterns that alternate by index carry on across a
        // chunk border. A span of 24 with length 3.5 gives lround(3.43) = 3, hence 6 steps of 4.
        // One step's end and the next one's start are the same expression, so they match exactly.
        const float span = chunk_.to - chunk_.from;
        const int count = 2 * std::max(1, static_cast<int>(std::lround(span / length / 2)));
        for (int i = 0; i < count; ++i) {
            model({chunk_.from + span * i / count, chunk_.from + span * (i + 1) / count}, i);
        }
    }

    /// Part of the riding surface, between two depths.
    void Band(Stretch step, float near, float far, Paint paint, float up = 0) {
        m.Use(paint).Face(
            {Top(step.from, near, up), Top(step.to, near, up), Top(step.to, far, up), Top(step.from, far, up)}, kUp);
    }

    /// An upright face, from the surface down to the heights that `bottom` gives.
    void Side(Stretch step, float depth, Paint paint, const std::function<float(float)>& bottom) {
        // The sign of the depth turns the face outward on either side of the track. `bottom` is
        // asked at both ends, so the lower edge can follow the surface or stay level.
        m.Use(paint).Face({Top(step.from, depth), Top(step.to, depth), track_.Point(step.to, bottom(step.to), depth),
                           track_.Point(step.from, bottom(step.from), depth)},
                          Across(step.from) * depth);
    }

    void Road() {
        Steps(1, [&](Stretch step, int i) {
            const bool ice = piece_.surface == Surface::Ice;
            Band(step, -kLane, kLane, (ice ? kIce : Paint(look_.surface)).Shade(0.98f + 0.04f * Noise(step.from, 1)));
            // The near kerb reaches 0.06 beyond the edge, so it overhangs the top of the cliff,
            // which starts flush with the edge.
            Band(step, -kEdge - 0.06f, -kLane, i % 2 ? look_.edge : look_.edgeOther);
            Band(step, kLane, kEdge, i % 2 ? look_.edge : look_.edgeOther);
            Side(step, -kEdge - 0.06f, i % 2 ? look_.edge : look_.edgeOther,
                 [&](float at) { return piece_.HeightAt(at) - kKerbHeight; });
            ice ? Glint(step) : Markings(step, i);
        });
    }

    void Markings(Stretch step, int index) {
        if (style_.pattern == Marking::Dashes) {
            // Two steps painted and two bare; with steps of about 1 that makes dashes about 2
            // long.
            if (index % 4 < 2) Band(step, -0.09f, 0.09f, look_.marking, kMarkingLift);
            return;
        }
        for (const float rut : {-1.0f, 0.75f}) Band(step, rut, rut + 0.3f, look_.marking, kMarkingLift);
        // Maps the noise to a depth on either side of the middle. The margin of 0.3 leaves room
        // for the fleck's width of 0.2 inside the lane, and the doubled lift puts it above a rut
        // that it crosses.
        const float fleck = (Noise(step.from, 2) * 2 - 1) * (kLane - 0.3f);
        Band({step.from, step.from + 0.35f}, fleck, fleck + 0.2f, look_.surface.Shade(1.1f), 2 * kMarkingLift);
    }

    void Glint(Stretch step) {
        const Vec3 eave = Top(step.from + 0.5f, -kEdge - 0.2f, -0.15f);
        m.Use(kIceGlint.Glowing(0.5f)).Cone(eave, eave - kUp * (0.4f + Noise(step.from, 3)), 0.18f, 0, 4);  // an icicle
        // The triangle spans from depth - 0.4 to depth + 0.5, so the margin of 0.6 keeps it clear
        // of the kerbs.
        const float depth = (Noise(step.from, 2) * 2 - 1) * (kLane - 0.6f);
        m.Use(kIceGlint).Face({Top(step.from, depth - 0.4f, kMarkingLift), Top(step.to, depth + 0.5f, kMarkingLift),
                               Top(step.from, depth - 0.1f, kMarkingLift)},
                              kUp);
    }

    /// Neighbouring facets of the rock differ by their `grain`, from 0 to 1.
    Paint Stratum(int row, float grain) const {
        // Runs from 0 at the top stratum to 1 at the lowest. The square root makes ice deepen
        // early and the square makes rock deepen late: at row 1 depth is 0.25, which blends ice by
        // 0.5 but rock by 0.06.
        const float depth = static_cast<float>(row) / (kStrata - 1);
        const Color color = piece_.surface == Surface::Ice ? Lerp(kIceGlint.color, kIceDeep.color, std::sqrt(depth))
                                                           : Lerp(look_.cliff, look_.cliffDeep, depth * depth);
        return Paint(color.Shade(kCliff[row].light * (0.87f + 0.26f * grain))).Glowing(kBounceLight);
    }

    Vec3 CliffPoint(float distance, int row, float side) const {
        // The two top rows stay straight, to fit the kerb and the warning lip. Lower rows rise by
        // up to 35 percent, which cannot make them cross: row 2 lies between 0.715 and 1.1 below,
        // row 3 between 1.69 and 2.6.
        const float rough = row > 1 ? Noise(distance, row) : 0;
        return track_.Point(distance, piece_.LandAt(distance) - kCliff[row].below * (1 - 0.35f * rough),
                            side * (kEdge + kCliff[row].out * (0.4f + 1.2f * rough)));
    }

    /// One stratum between two upright edges, as two facets.
    void Rock(int row, const std::array<Vec3, 4>& corners, Vec3 facing, float seed) {
        // Picks which diagonal splits the quad. With 0 the triangles are 0-1-2 and 2-3-0, with 1
        // they are 1-2-3 and 3-0-1; both cover it fully.
        const int first = Noise(seed, 20 + row) < 0.5f;
        for (const int corner : {first, first + 2}) {
            m.Use(Stratum(row, Noise(seed, 4 * row + corner)))
                .Face({corners[corner], corners[(corner + 1) % 4], corners[(corner + 2) % 4]}, facing);
        }
    }

    /// The height from which down the cliff is hidden there, by the sea or by the land in front of it.
    float Footing(float distance) const {
        constexpr float kReach = 4, kMargin = 0.4f;  // the land follows the track only roughly
        if (inSea_) return -kSeaBelowTrack - kMargin;
        float lowest = INFINITY;
        for (float at = distance - kReach; at <= distance + kReach; ++at) {
            const Piece& piece = track_.PieceAt(at);
            // A gap within reach leaves the cliff's foot open to view, so nothing may be cut off.
            if (!piece.IsSolid()) return -INFINITY;
            lowest = std::min(lowest, piece.LandAt(at));
        }
        return lowest - kBankHeight - kMargin;
    }

    void Cliff(Stretch step) {
        // The lower footing of the two ends counts, so neither end of the step is cut off too
        // high.
        const float footing = std::min(Footing(step.from), Footing(step.to));
        const auto face = [&](int top, int bottom, float side) {
            std::array corners{CliffPoint(step.from, top, side), CliffPoint(step.to, top, side),
                               CliffPoint(step.to, bottom, side), CliffPoint(step.from, bottom, side)};
            // Corners below the footing are pulled up to it. A stratum whose two top corners both
            // end up there is wholly hidden and is skipped below.
            for (Vec3& corner : corners) corner.y = std::max(corner.y, footing);
            return corners;
        };
        for (int row = 0; row < kStrata; ++row) {
            const auto front = face(row, row + 1, -1);
            if (std::max(front[0].y, front[1].y) > footing) Rock(row, front, -Across(step.from), step.from);
        }
        const auto back = face(0, kStrata, 1);  // seen only in a bend
        m.Use(look_.cliffDeep).Face({back.begin(), back.end()}, Across(step.from));
        if (piece_.IsLand()) return;
        // Caps the land under a structure; on a land piece Road covers it instead.
        m.Use(look_.surface.Shade(0.92f))
            .Face({CliffPoint(step.from, 0, -1), CliffPoint(step.to, 0, -1), CliffPoint(step.to, 0, 1),
                   CliffPoint(step.from, 0, 1)},
                  kUp);
    }

    /// Where the land ends: a lip striped as a warning, over rock.
    void CliffEnd(float distance, float facing) {
        constexpr int kStripes = 12, kColumns = 3;
        const auto face = [&](int top, int bottom, float from, float to) {
            const auto at = [&](int row, float share) {
                return Lerp(CliffPoint(distance, row, -1), CliffPoint(distance, row, 1), share);
            };
            return std::array{at(top, from), at(top, to), at(bottom, to), at(bottom, from)};
        };
        // The counter is a float so that i / kStripes is a fraction. The stripes fill the first
        // stratum, which is why the rock below starts at row 1.
        for (float i = 0; i < kStripes; ++i) {
            const auto stripe = face(0, 1, i / kStripes, (i + 1) / kStripes);
            m.Use(std::fmod(i, 2) ? kRubber : kCaution.Glowing(0.6f))
                .Face({stripe.begin(), stripe.end()}, Along(distance) * facing);
        }
        for (int row = 1; row < kStrata; ++row) {
            for (float i = 0; i < kColumns; ++i) {
                Rock(row, face(row, row + 1, i / kColumns, (i + 1) / kColumns), Along(distance) * facing, distance + i);
            }
        }
    }

    void Structure() {
        const bool boarded = piece_.surface == Surface::Ramp || piece_.surface == Surface::Deck;
        const Paint top = boarded ? style_.boards : kCanopyTop.Shade(piece_.surface == Surface::Canopy ? 1 : 0.72f);
        // Short steps make single boards, told apart by the alternating shade.
        Steps(boarded ? 0.55f : 1, [&](Stretch step, int i) {
            Band(step, -kLane, kLane, top.Shade((i % 2 ? 0.9f : 1) + 0.06f * Noise(step.from, 1)));
            const Paint kerb = piece_.shape == Shape::Kicker && i % 2 ? kKickerKerb : kPaintWhite;
            Band(step, -kEdge, -kLane, kerb);
            Band(step, kLane, kEdge, kerb);
            const auto underside = [&](float at) { return Underside(at); };
            const auto hem = [&](float at) { return piece_.HeightAt(at) - kKerbHeight; };
            Side(step, -kEdge, kerb, hem);
            // Set back 0.04 behind the kerb's hem, so the two do not share a plane where they
            // overlap.
            Side(step, 0.04f - kEdge, style_.panel.Shade(i % 4 < 2 ? 1 : 0.86f).Glowing(kBounceLight), underside);
            Side(step, kEdge, style_.panel, underside);
        });
        // Each end face sits 0.01 inside its piece, so those of two adjoining structures do not
        // coincide.
        if (IsFirst()) StructureEnd(piece_.start + 0.01f, -1);
        if (IsLast()) StructureEnd(piece_.End() - 0.01f, 1);
        // Both are measured back from the piece's end, so the last chunk alone draws them.
        if (IsLast() && piece_.shape == Shape::Kicker) {
            Chevrons();
            Bracing();
        }
        if (piece_.support == Surface::Containers) return Containers();
        piece_.support == Surface::Canopy ? Canopy() : Trestles();
    }

    /// A deck is an open frame; all else is panelled down to its lowest point.
    float Underside(float distance) const {
        return (piece_.surface == Surface::Deck ? piece_.HeightAt(distance) : piece_.Lowest()) - kBoardThickness;
    }

    void StructureEnd(float distance, float facing) {
        m.Use(style_.panel.Shade(0.85f))
            .Face({Top(distance, -kEdge), Top(distance, kEdge), track_.Point(distance, Underside(distance), kEdge),
                   track_.Point(distance, Underside(distance), -kEdge)},
                  Along(distance) * facing);
    }

    /// The frame that shows on the panels under a kicker's lip: on its side, and on its end.
    void Bracing() {
        // A third of the kicker, at most 2.4: a length of 6 gives 2, a length of 9 gives 2.4.
        const float end = piece_.End(), before = end - std::min(2.4f, piece_.length / 3);
        const auto post = [&](float at, float depth) {
            return std::pair{track_.Point(at, Underside(at), depth), Top(at, depth, -kKerbHeight)};
        };
        m.Use(kPaintWhite.Glowing(kBounceLight));
        Bay(post(before, -kEdge - 0.02f), post(end - 0.1f, -kEdge - 0.02f), -Across(end));
        Bay(post(end + 0.04f, 0.1f - kEdge), post(end + 0.04f, kEdge - 0.1f), Along(end));
    }

    /// Two posts, each given by its foot and its head, with a cross between them.
    void Bay(std::pair<Vec3, Vec3> left, std::pair<Vec3, Vec3> right, Vec3 facing) {
        const auto bar = [&](Vec3 from, Vec3 to) {
            // Half the bar's width, in the plane of the bay. Foot and head must differ and not lie
            // along `facing`, or the cross product is zero and cannot be normalized.
            const Vec3 half = glm::normalize(glm::cross(to - from, facing)) * 0.09f;
            m.Face({from - half, from + half, to + half, to - half}, facing);
        };
        // Joining each foot to each head gives four bars: two uprights and the two diagonals.
        for (const Vec3 foot : {left.first, right.first}) {
            for (const Vec3 head : {left.second, right.second}) bar(foot, head);
        }
    }

    /// Arrows up to a kicker's lip.
    void Chevrons() {
        m.Use(kPaintWhite.Glowing(0.6f));
        // At most three arrows, with tips 0.3, 1.5 and 2.7 before the end. An arrow reaches back
        // 1.25, so the limit of start + 1.4 keeps it on the piece.
        for (float tip = piece_.End() - 0.3f; tip > std::max(piece_.start + 1.4f, piece_.End() - 3.5f); tip -= 1.2f) {
            for (const float side : {-1.6f, 1.6f}) {
                m.Face({Top(tip, 0, 0.04f), Top(tip - 0.45f, 0, 0.04f), Top(tip - 1.25f, side, 0.04f),
                        Top(tip - 0.8f, side, 0.04f)},
                       kUp);
            }
        }
    }

    /// Models `part` standing on the land at that distance, with x along the track.
    void OnLand(float distance, const MeshBuilder::Part& part) {
        m.Transformed(Compose(track_.Point(distance, piece_.floor), track_.Heading(distance)), part);
    }

    void Trestles() {
        // The posts run 0.1 up into the structure, so no gap shows at the top.
        const auto head = [&](float at, float side) { return track_.Point(at, Underside(at) + 0.1f, side); };
        const auto foot = [&](float at, float side) { return track_.Point(at, piece_.floor, side); };
        m.Use(style_.frame);
        Steps(3.5f, [&](Stretch step, int i) {
            const float from = step.from + 0.2f, to = step.to - 0.2f;
            // Skips bays where the structure is too close to the land for legs.
            if (std::max(Underside(from), Underside(to)) < piece_.floor + 0.3f) return;
            for (const float side : {0.3f - kEdge, kEdge - 0.3f}) {
                for (const float at : {from, to}) m.Cylinder(foot(at, side), head(at, side), 0.17f, 4);
                m.Beam(foot(i % 2 ? from : to, side), head(i % 2 ? to : from, side), {0.1f, 0.18f});
            }
            m.Beam(foot(from, 0.3f - kEdge), head(from, kEdge - 0.3f), {0.1f, 0.18f});
        });
    }

    void Canopy() {
        const float height = piece_.Lowest() - piece_.floor;
        // The roof box reaches down to height - 1.17, so anything lower would sink it into the
        // ground.
        if (height < 1.2f) return;
        Steps(6, [&](Stretch step, int i) {
            const float length = step.to - step.from;
            OnLand(step.from + length / 2, [&] {
                m.Use(kPaintWhite).Box({0, height - 0.62f, 0}, {length, 1.1f, 2 * kEdge + 0.7f});
                m.Use(kCanopyBand).Box({0, height - 0.68f, 0}, {length + 0.02f, 0.72f, 2 * kEdge + 0.8f});
                m.Use(kPaintWhite);
                // The band's near face is at -kEdge - 0.4, so the lettering stands 0.02 in front
                // of it.
                if (length > 3.5f) Label(m, i % 2 ? "FUEL" : "ZORV", {0, height - 0.68f, -kEdge - 0.42f}, 0.46f);
                if (i % 2) Forecourt(height);
            });
        });
    }

    /// A pillar and a pump on their island.
    void Forecourt(float height) {
        m.Use(kConcrete).Box({0, 0.1f, -1.4f}, {3.6f, 0.2f, 1.3f}, 0.05f);
        m.Use(kPaintWhite).Mirrored(Axis::Z, [&] {
            // Stands on the ground and ends at height - 0.8, inside the roof box.
            m.Box({0.9f, height / 2 - 0.4f, 1.4f}, {0.5f, height - 0.8f, 0.5f});
        });
        // The pump's top is at 2.025 and the roof's underside at height - 1.17, which is 2.03
        // here, so a lower canopy has no room for it.
        if (height < 3.2f) return;
        m.Use(kCanopyBand).Box({-0.6f, 0.95f, -1.4f}, {0.9f, 1.5f, 0.6f}, 0.08f);
        m.Use(kPaintWhite).Box({-0.6f, 1.85f, -1.4f}, {1, 0.35f, 0.68f}, 0.08f);
        m.Use(kRubber).Panel({-0.6f, 1.3f, -1.71f}, {0.6f, 0.35f}, -kForward);
        m.Tube({{-1.05f, 1.5f, -1.5f}, {-1.4f, 0.9f, -1.5f}, {-1.25f, 0.5f, -1.5f}, {-1.05f, 1, -1.5f}}, 0.04f, 4);
    }

    void Containers() {
        constexpr float kTier = 2.6f;
        const Paint paints[] = {0x2F6FB5u, 0x2A9D8Fu, 0xD98E32u, 0x5E9C4Au, 0xD8D4C8u, 0x7659A8u};
        const float height = piece_.Lowest() - piece_.floor - 0.18f;
        if (height < 0.3f) return;
        // The tiers are stretched to fill the height exactly: 6 rounds to 2 tiers of 3 each.
        const int tiers = std::max(1, static_cast<int>(std::lround(height / kTier)));
        Steps(6, [&](Stretch step, int) {
            OnLand((step.from + step.to) / 2, [&] {
                for (int i = 0; i < 2 * tiers; ++i) {
                    const Vec3 size{step.to - step.from - 0.12f, height / tiers, kEdge};
                    // i / 2 is a whole-number division giving the tier, and i % 2 picks the near
                    // or far row; the two rows stand 0.1 apart.
                    const Vec3 centre{0, (i / 2 + 0.5f) * size.y, (i % 2 - 0.5f) * (kEdge + 0.1f)};
                    // The factor 5.99 keeps the index within 0 to 5 even when the noise is 1.
                    ModelContainer(m, centre, size, paints[static_cast<int>(Noise(step.from, i) * 5.99f)]);
                }
            });
        });
    }

    MeshBuilder& m;
    const Track& track_;
    const Piece& piece_;
    const Stretch chunk_;
    const ThemeLook& look_;
    const TrackStyle& style_;
    const bool inSea_;
};

Bounds BoundsOf(const Track& track, const Piece& piece, Stretch chunk) {
    // Both points lie on the track's middle line, so the margin has to take in the width and what
    // sticks out. Sorting with min and max keeps the box valid whichever way the stretch runs.
    const Vec3 margin{5, 0, 6};
    const float top = piece.base + std::max({0.0f, piece.rise, piece.bulge}) + 1;
    const Vec3 a = track.Point(chunk.from, std::min(piece.floor, piece.Lowest()) - Track::kCliffDepth);
    const Vec3 b = track.Point(chunk.to, top);
    return {glm::min(a, b) - margin, glm::max(a, b) + margin};
}

}  // namespace

void AddTrackModel(const LevelSite& site) {
    SceneObject& parent = site.level.Object().AddChild("Track");
    for (const Piece& piece : site.track->Pieces()) {
        // Rounding up keeps chunks within the limit: a length of 50 makes 3 of about 16.7. Gaps
        // get none.
        const int chunks = piece.IsSolid() ? static_cast<int>(std::ceil(piece.length / kChunkLength)) : 0;
        for (int i = 0; i < chunks; ++i) {
            const Stretch chunk{piece.start + piece.length * i / chunks, piece.start + piece.length * (i + 1) / chunks};
            // Captures the piece and chunk by value, so the recipe does not depend on this loop's
            // variables if it runs after they are gone.
            const auto recipe = [=, track = site.track, theme = site.theme](MeshBuilder& m) {
                Modeller(m, *track, piece, chunk, theme).Model();
            };
            AddModel(parent, "Slab", Mesh::Deferred(recipe, BoundsOf(*site.track, piece, chunk)));
        }
    }
}
