#pragma once

#include <string_view>

#include "platform/render/Mesh.h"

/// What a surface is covered with. A colour, or 0xRRGGBB, converts to a matt paint.
struct Paint {
    Color color = kWhite;
    float gloss = 0;  ///< 0 matt, 0.5 plastic, 1 chrome. For bikes, riders and pick-ups: it costs too much for scenery
    float glow = 0;   ///< 1 shows the full colour whatever the light
    int slot = -1;    ///< the entry of the material's palette that multiplies `color`, or −1

    constexpr Paint() = default;
    constexpr Paint(Color plain) : color(plain) {}
    constexpr Paint(std::uint32_t rgb) : color(Color::Hex(rgb)) {}

    /// Whatever colour the material has at that place of its palette.
    static constexpr Paint Slot(int index) { return Paint().With(&Paint::slot, index); }
    constexpr Paint Glossy(float amount = 0.6f) const { return With(&Paint::gloss, amount); }
    constexpr Paint Glowing(float amount = 1) const { return With(&Paint::glow, amount); }
    constexpr Paint Shade(float factor) const { return With(&Paint::color, color.Shade(factor)); }
    bool operator==(const Paint&) const = default;

private:
    template <class T>
    constexpr Paint With(T Paint::*field, T value) const {
        Paint changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Where a part stands within what is being modelled.
struct Placement {
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};
};

enum class Axis { X, Y, Z };

/// The modelling kit. Shapes take the current paint, shading and placement, and calls chain:
///
///     MeshBuilder m;
///     m.Use(0xD8402F).Box({0, 1, 0}, {2, 1, 4}, 0.1f);
///     m.Mirrored(Axis::X, [&] { m.Use(kRubber).Smooth().Cylinder({0.8f, 0.5f, 1}, {1.1f, 0.5f, 1}, 0.5f, 12); });
///     MeshRef cart = m.Build();
///
/// Solids face outwards whichever way round their outlines run and however they are mirrored.
class MeshBuilder {
public:
    using Part = std::function<void()>;
    using Outline = std::vector<Vec2>;
    /// The paint of the quad that starts at point `side` of ring `band`.
    using QuadPaint = std::function<Paint(int band, int side)>;

    MeshBuilder& Use(Paint paint);
    /// Round shapes show their facets (the default), or blend them. Sharp creases stay sharp.
    MeshBuilder& Flat();
    MeshBuilder& Smooth();

    // Placement. Each of these restores placement, paint and shading when its part is done.

    MeshBuilder& At(const Placement& placement, const Part& part);
    MeshBuilder& Transformed(const Mat4& transform, const Part& part);
    /// The part, and its reflection with that coordinate negated.
    MeshBuilder& Mirrored(Axis axis, const Part& part);
    /// `count` copies, evenly turned about that axis.
    MeshBuilder& Around(Axis axis, int count, const Part& part);
    /// `count` copies, each `step` from the last.
    MeshBuilder& Row(int count, Vec3 step, const Part& part);

    // Solids.

    /// 12 triangles, or 44 with a bevel.
    MeshBuilder& Box(Vec3 centre, Vec3 size, float bevel = 0);
    /// A box that stands on `base` and narrows or widens to a top of another width and depth, moved by `topShift`.
    MeshBuilder& Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift = Vec2(0));
    /// A bar between two points. `section` is its width (level) and its height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// Pointed when `toRadius` is 0.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 10);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10);
    /// Rounded beyond both points.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A capsule that is thicker at one end.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// A ring about `axis`; `radius` reaches the middle of its tube.
    MeshBuilder& Torus(Vec3 centre, Vec3 axis, float radius, float tubeRadius, int segments = 16, int sides = 6);
    /// A lumpy ball of 20 faces, or 80 when `fine`: a stone, a bush, a cloud. `roughness` is a share of the radii.
    MeshBuilder& Rock(Vec3 centre, Vec3 radii, int seed, float roughness = 0.25f, bool fine = false);
    /// Turns a profile of (radius, distance along `axis`) about that axis. An end is closed only if its radius is 0.
    MeshBuilder& Lathe(Vec3 origin, Vec3 axis, const Outline& profile, int sides = 12);
    /// A slab from an outline that may be concave, between two coordinates along `axis`. The outline's points are
    /// (z, y) for X, (x, z) for Y and (x, y) for Z. A bevel draws both faces in by that much.
    MeshBuilder& Extrude(const Outline& outline, Axis axis, float from, float to, float bevel = 0);
    /// A pipe through the points, closed at both ends.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// The same, with a radius for each point.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
    /// A skin over closed rings of equally many points, with both ends closed: a tank, a hull, a torso.
    /// With `paint`, each end takes after the quads next to it.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, const QuadPaint& paint = {});
    /// Block capitals, digits and a few signs, centred on `centre`, to be read from the +z side. Flat without `depth`.
    MeshBuilder& Text(std::string_view text, Vec3 centre, float height, float depth = 0);
    static float TextWidth(std::string_view text, float height);

    // Surfaces, seen from one side.

    /// Its front is the side that cross(b − a, c − a) points to: the points run clockwise on the screen.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A convex polygon whose front is on the side of `facing`, whichever way round its points run.
    MeshBuilder& Face(const std::vector<Vec3>& corners, Vec3 facing);
    /// A rectangle: a window, a poster, a road marking. `size` is (x, z) when it is level, else width and height.
    MeshBuilder& Panel(Vec3 centre, Vec2 size, Vec3 facing = kForward);
    MeshBuilder& Disc(Vec3 centre, Vec3 facing, float radius, int sides = 12);
    /// Ground that faces up, through a grid of `columns` × `rows` points. `paint`, if given, is asked for each
    /// triangle with its middle and its normal.
    MeshBuilder& Heightfield(int columns, int rows, const std::function<Vec3(int column, int row)>& point,
                             const std::function<Paint(Vec3 middle, Vec3 normal)>& paint = {});

    // Whole meshes.

    /// Copies a mesh in with its own paint, multiplied by `tint`.
    MeshBuilder& Append(const Mesh& mesh, const Placement& placement = {}, Color tint = kWhite);
    /// Models the part, then gives each of its vertices a new colour from its place (in the coordinates current at
    /// this call) and its colour so far: for gradients, grime, pools of light and fading beams.
    MeshBuilder& Tinted(const std::function<Color(Vec3 position, Color color)>& tint, const Part& part);

    bool IsEmpty() const { return indices_.empty(); }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Hands over all that has been modelled, and leaves the builder empty.
    MeshRef Build();

private:
    friend class Mesh;

    struct State {
        Mat4 transform{1};
        glm::mat3 normalTransform{1};
        bool mirrored = false;
        bool smooth = false;
        Paint paint;
    };
    using Rings = std::vector<std::vector<Vec3>>;

    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddPolygon(const Vec3* corners, int count);
    void AddSkin(const Rings& rings, const QuadPaint& paint = {});
    void AddSmoothSkin(const Rings& rings, const QuadPaint& paint);
    void AddCap(const std::vector<Vec3>& ring, Vec3 facing);

    State state_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// `steps` + 1 points of a circle's arc, counter-clockwise from +x: for outlines and profiles.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
/// The path with its corners cut `passes` times, each of which about doubles its points. The ends stay.
std::vector<Vec3> Rounded(std::vector<Vec3> path, int passes = 1);
/// A ring of `sides` points about `centre` for `Loft`, reaching out along two half-axes. `squareness` runs from 0, an
/// ellipse, to 1, nearly a rectangle.
std::vector<Vec3> Ring(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight, int sides = 10, float squareness = 0);
