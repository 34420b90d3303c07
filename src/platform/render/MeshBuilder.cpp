/*
 * Turns calls for shapes into the vertices and indices of one mesh. A current state of paint,
 * smoothing and transform applies to whatever is added next, and is baked into the vertices at
 * once, so later changes leave them alone. Parts run inside a changed state that is put back
 * afterwards, which lets placements nest. Triangles go through `AddTriangle`, which needs their
 * vertices to be in the list already. `Build` hands the lists over and leaves the builder empty.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/matrix.hpp>
#include <utility>

#include "platform/render/ColorBytes.h"
#include "platform/render/Polygons.h"

using namespace Polygons;

namespace {

/// Cosines of the sharpest creases that smooth shading blends: round a ring (75°), and from ring to ring (50°).
constexpr float kCreaseAround = 0.26f;
constexpr float kCreaseAlong = 0.64f;

Vec3 UnitOf(Axis axis) {
    Vec3 unit{0};
    // Relies on the values of `Axis` being the component indices 0 to 2.
    unit[static_cast<int>(axis)] = 1;
    return unit;
}

Mat4 MatrixOf(const Placement& placement) {
    return Compose(placement.position, FromEuler(placement.euler), placement.scale);
}

bool Coincide(Vec3 a, Vec3 b) {
    // Compares squared lengths, so points closer than about 0.000003 count as one. Unit normals
    // are compared with it too.
    return glm::dot(a - b, a - b) < 1e-11f;
}

/// The quads between neighbouring rings. Quad (band, side) starts at that point of that ring.
class SkinFaces {
public:
    // Expects at least one ring, and as many points in each. The skin closes on itself only if the
    // last ring repeats the first exactly.
    explicit SkinFaces(const std::vector<std::vector<Vec3>>& rings)
        : bands_(rings.size() - 1), sides_(rings[0].size()), loops_(rings.front() == rings.back()) {
        for (int band = 0; band < bands_; ++band) {
            // Filled band by band, the order in which `At` looks them up.
            for (int side = 0; side < sides_; ++side) normals_.push_back(AreaNormal(Corners(rings, band, side)));
        }
    }

    static std::array<Vec3, 4> Corners(const std::vector<std::vector<Vec3>>& rings, int band, int side) {
        // The last side joins back to the first point: with 8 points, side 7 runs from 7 to 0.
        const int next = (side + 1) % rings[0].size();
        return {rings[band][side], rings[band][next], rings[band + 1][next], rings[band + 1][side]};
    }

    /// The normal at the corner that a quad shares with the next band and side in those directions (±1).
    /// Large faces weigh most, so that they stay flat between their bevels.
    Vec3 CornerNormal(int band, int side, int bandStep, int sideStep) const {
        const Vec3 own = At(band, side), around = At(band, side + sideStep), along = At(band + bandStep, side);
        // Only directions count here, while the sum below uses full lengths. Along a straight tube
        // of eight sides the faces turn by 45°, whose cosine of 0.71 blends. The corners of a
        // square one turn by 90°, which gives 0 and stays sharp.
        const bool blendsAround = glm::dot(Unit(own), Unit(around)) > kCreaseAround;
        const bool blendsAlong = glm::dot(Unit(own), Unit(along)) > kCreaseAlong;
        Vec3 sum = own;
        if (blendsAround) sum += around;
        if (blendsAlong) sum += along;
        // The diagonal neighbour joins in only if neither edge is a crease, or its normal would
        // leak across one.
        if (blendsAround && blendsAlong) sum += At(band + bandStep, side + sideStep);
        return Unit(sum);
    }

private:
    Vec3 At(int band, int side) const {
        // In a closed skin of 8 bands, band −1 is band 7.
        if (loops_) band = (band + bands_) % bands_;
        // Beyond an open end the normal is zero, which adds nothing to a corner's sum.
        return band < 0 || band >= bands_ ? Vec3(0) : normals_[band * sides_ + (side + sides_) % sides_];
    }

    int bands_, sides_;
    bool loops_;
    std::vector<Vec3> normals_;
};

}  // namespace

MeshBuilder& MeshBuilder::Use(Paint paint) {
    state_.paint = paint;
    return *this;
}

MeshBuilder& MeshBuilder::Flat() {
    state_.smooth = false;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
    state_.smooth = true;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Placement& placement, const Part& part) {
    return Transformed(MatrixOf(placement), part);
}

// Runs the part in a nested space. The new transform is multiplied on the right, so it applies to
// points before the outer ones do. The whole state is restored, so paint or smoothing chosen
// inside the part ends with it.
MeshBuilder& MeshBuilder::Transformed(const Mat4& transform, const Part& part) {
    const State outer = state_;
    state_.transform *= transform;
    const glm::mat3 linear(state_.transform);
    // The inverse transpose keeps normals upright on their faces under uneven scale: stretching x
    // by 2 turns the direction (1, 1, 0) into (0.5, 1, 0). A scale of 0 has no inverse and must
    // not be used.
    state_.normalTransform = glm::transpose(glm::inverse(linear));
    // A negative determinant means an odd number of mirrorings, which turn triangles inside out
    // until `AddTriangle` swaps two corners. Two mirrorings cancel out.
    state_.mirrored = glm::determinant(linear) < 0;
    part();
    state_ = outer;
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored(Axis axis, const Part& part) {
    // For the x axis the scale is (−1, 1, 1). The first run sits in an `At` of its own, so both
    // start from the same state.
    return At({}, part).At({.scale = 1.0f - 2.0f * UnitOf(axis)}, part);
}

MeshBuilder& MeshBuilder::Around(Axis axis, int count, const Part& part) {
    // A count of 4 gives 0°, 90°, 180° and 270°. The full turn is left out, as it would repeat the
    // first.
    for (int i = 0; i < count; ++i) At({.euler = UnitOf(axis) * (360.0f * i / count)}, part);
    return *this;
}

MeshBuilder& MeshBuilder::Row(int count, Vec3 step, const Part& part) {
    for (int i = 0; i < count; ++i) At({step * static_cast<float>(i)}, part);
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddPolygon(std::array{a, b, c}.data(), 3);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddPolygon(std::array{a, b, c, d}.data(), 4);
    return *this;
}

// Takes the corners in either order and reverses them if they face away. They must form a convex
// outline, because `AddPolygon` fans them from the first.
MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, Vec3 facing) {
    std::vector<Vec3> ordered = corners;
    if (glm::dot(AreaNormal(corners), facing) < 0) std::ranges::reverse(ordered);
    AddPolygon(ordered.data(), ordered.size());
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 centre, Vec2 size, Vec3 facing) {
    const auto [level, upright] = Across(facing);
    const Vec3 u = level * (size.x / 2), v = upright * (size.y / 2);
    // In this order the front lies towards cross(u, v), so the panel faces the right way only if
    // `Across` returns its pair to match.
    return Quad(centre - u - v, centre + u - v, centre + u + v, centre - u + v);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, Vec3 facing, float radius, int sides) {
    const auto [u, v] = Across(facing);
    return Face(Ring(centre, u * radius, v * radius, sides), facing);
}

MeshBuilder& MeshBuilder::Heightfield(int columns, int rows, const std::function<Vec3(int, int)>& point,
                                      const std::function<Paint(Vec3, Vec3)>& paint) {
    std::vector<Vec3> points;
    // Stored row by row: with 4 columns, point 6 is column 2 of row 1.
    for (int i = 0; i < columns * rows; ++i) points.push_back(point(i % columns, i / columns));
    const auto at = [&](Vec2i cell) {
        // Clamping lets the slope at an edge use the edge point itself in place of the neighbour
        // that is not there.
        return points[std::clamp(cell.y, 0, rows - 1) * columns + std::clamp(cell.x, 0, columns - 1)];
    };
    const auto slopeAt = [&](Vec2i cell) {
        constexpr Vec2i kColumn{1, 0}, kRow{0, 1};
        // The cross product of the lines through the neighbours on both sides, which gives a
        // normal smoothed over the cells around.
        return glm::cross(at(cell + kColumn) - at(cell - kColumn), at(cell + kRow) - at(cell - kRow));
    };
    // Whether the grid winds upwards, judged at its middle and used for all of it. Columns along x
    // and rows along z give (1, 0, 0) × (0, 0, 1) = (0, −1, 0), so such a grid is flipped to face
    // up.
    const float upwards = slopeAt({columns / 2, rows / 2}).y < 0 ? -1 : 1;

    const Paint outer = state_.paint;
    const auto addFacet = [&](Vec2i a, Vec2i b, Vec2i c) {
        if (upwards < 0) std::swap(b, c);
        const std::array corners{at(a), at(b), at(c)};
        const Vec3 normal = Unit(AreaNormal(corners));
        // The paint is chosen for each facet, from its middle and normal in the space before the
        // transform. Facets therefore share no vertices, even when smooth.
        if (paint) Use(paint(Middle(corners), normal));
        const std::uint32_t first = vertices_.size();
        for (const Vec2i cell : {a, b, c}) AddVertex(at(cell), state_.smooth ? slopeAt(cell) * upwards : normal);
        AddTriangle(first, first + 1, first + 2);
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            std::array<Vec2i, 4> quad{{{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}};
            std::ranges::rotate(quad, quad.begin() + (column + row) % 2);  // diagonals alternate, or the grid shows
            addFacet(quad[0], quad[1], quad[2]);
            addFacet(quad[0], quad[2], quad[3]);
        }
    }
    return Use(outer);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Placement& placement, Color tint) {
    return At(placement, [&] {
        const std::uint32_t first = vertices_.size();
        // Vertices are copied and pushed directly, not through `AddVertex`, which would replace
        // their gloss, glow and slot with the current paint's.
        for (Vertex vertex : mesh.Vertices()) {
            vertex.position = state_.transform * Vec4(vertex.position, 1);
            vertex.normal = Unit(state_.normalTransform * vertex.normal);
            vertex.color = ToBytes(FromBytes(vertex.color.data()) * tint);
            vertices_.push_back(vertex);
        }
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // The mesh counts its vertices from 0, so after 24 earlier vertices its index 2
            // becomes 26.
            AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
    });
}

MeshBuilder& MeshBuilder::Tinted(const std::function<Color(Vec3, Color)>& tint, const Part& part) {
    const std::size_t first = vertices_.size();
    // Run through `At` so that the part's changes of state end here, and the transform below is
    // the one `Tinted` was called under.
    At({}, part);
    // Stored positions have the transform baked in. The inverse takes them back to the caller's
    // space, where `tint` expects them.
    const Mat4 toLocal = glm::inverse(state_.transform);
    for (Vertex& vertex : std::span(vertices_).subspan(first)) {
        vertex.color = ToBytes(tint(toLocal * Vec4(vertex.position, 1), FromBytes(vertex.color.data())));
    }
    return *this;
}

MeshRef MeshBuilder::Build() {
    // The exchange leaves both lists empty for a next mesh, while paint, smoothing and transform
    // carry on.
    return std::make_shared<Mesh>(std::exchange(vertices_, {}), std::exchange(indices_, {}));
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
    const Paint& paint = state_.paint;
    vertices_.push_back({.position = state_.transform * Vec4(position, 1),
                         .normal = Unit(state_.normalTransform * normal),
                         .color = ToBytes(paint.color),
                         .gloss = ToByte(paint.gloss),
                         .glow = ToByte(paint.glow),
                         .slot = static_cast<std::uint8_t>(paint.slot + 1)});
    return vertices_.size() - 1;
}

/// One without area is left out, so that shapes may close to a point or an edge.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 p = vertices_[a].position, q = vertices_[b].position, r = vertices_[c].position;
    // Tested on the transformed positions, so a triangle scaled down to almost nothing is dropped
    // as well. Its vertices stay in the list, unused.
    if (Coincide(p, q) || Coincide(q, r) || Coincide(r, p)) return;
    if (state_.mirrored) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// Adds a flat, convex polygon with vertices of its own, all with the same normal, so its edges
// stay sharp.
void MeshBuilder::AddPolygon(const Vec3* corners, int count) {
    const Vec3 normal = AreaNormal({corners, corners + count});
    if (normal == Vec3(0)) return;
    const std::uint32_t first = vertices_.size();
    for (int i = 0; i < count; ++i) {
        // A corner that coincides with the next is skipped. A quad with two corners at the tip of
        // a cone thus leaves three vertices and one triangle.
        if (!Coincide(corners[i], corners[(i + 1) % count])) AddVertex(corners[i], normal);
    }
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3). With fewer than three left the loop
    // adds none.
    for (std::uint32_t i = first + 2; i < vertices_.size(); ++i) AddTriangle(first, i - 1, i);
}

/// Each ring's `AreaNormal` must point towards the next ring.
void MeshBuilder::AddSkin(const Rings& rings, const QuadPaint& paint) {
    if (state_.smooth) return AddSmoothSkin(rings, paint);
    for (int band = 0; band + 1 < std::ssize(rings); ++band) {
        for (int side = 0; side < std::ssize(rings[0]); ++side) {
            // The last quad's paint stays in use afterwards, so a caller that needs its own paint
            // back must keep it.
            if (paint) Use(paint(band, side));
            AddPolygon(SkinFaces::Corners(rings, band, side).data(), 4);
        }
    }
}

// Adds the same quads as the flat skin, but lets neighbours share a vertex wherever normal and
// paint agree. At a crease or a change of paint the point gets another vertex, which keeps the
// edge sharp.
void MeshBuilder::AddSmoothSkin(const Rings& rings, const QuadPaint& paint) {
    struct Shared {
        Vec3 normal{0};
        Paint paint;
        std::optional<std::uint32_t> index;
    };
    const SkinFaces faces(rings);
    const int sides = rings[0].size();
    // One entry for each point of each ring, holding only the vertex added there last. A miss
    // costs a duplicate vertex and does not change the look.
    std::vector<Shared> lastAtPoint(rings.size() * sides);
    const auto corner = [&](int band, int side, int bandStep, int sideStep) {
        // A step of −1 stays at the quad's own ring and point, and +1 moves to the next. On a ring
        // of 8, side 7 with +1 wraps to point 0.
        const int ring = band + (bandStep > 0), point = (side + (sideStep > 0)) % sides;
        const Vec3 normal = faces.CornerNormal(band, side, bandStep, sideStep);
        Shared& last = lastAtPoint[ring * sides + point];
        if (!last.index || !Coincide(last.normal, normal) || last.paint != state_.paint) {
            last = {normal, state_.paint, AddVertex(rings[ring][point], normal)};
        }
        return *last.index;
    };
    for (int band = 0; band + 1 < std::ssize(rings); ++band) {
        for (int side = 0; side < sides; ++side) {
            if (paint) Use(paint(band, side));
            // Goes round in the order of `SkinFaces::Corners`, so smooth and flat skins face the
            // same way.
            const std::array quad{corner(band, side, -1, -1), corner(band, side, -1, 1), corner(band, side, 1, 1),
                                  corner(band, side, 1, -1)};
            // Where a ring closes to a point, one of these two has no area and `AddTriangle` drops
            // it.
            AddTriangle(quad[0], quad[1], quad[2]);
            AddTriangle(quad[0], quad[2], quad[3]);
        }
    }
}

/// A flat end, which may be concave.
void MeshBuilder::AddCap(const std::vector<Vec3>& ring, Vec3 facing) {
    std::vector<Vec3> corners = ring;
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    // A ring that has shrunk to a point or an edge leaves nothing to cover.
    if (corners.size() < 3) return;
    if (glm::dot(AreaNormal(corners), facing) < 0) std::ranges::reverse(corners);

    // Measured again because reversing the corners turns the normal round.
    const Vec3 normal = AreaNormal(corners);
    const auto [u, v] = Across(normal);
    const std::uint32_t first = vertices_.size();
    std::vector<Vec2> outline;
    for (const Vec3 corner : corners) {
        AddVertex(corner, normal);
        // Flattened to the cap's own plane for `Triangulate`. Outline and vertices grow in step,
        // so its indices need only `first` added.
        outline.emplace_back(glm::dot(corner, u), glm::dot(corner, v));
    }
    for (const auto& [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c);
}
