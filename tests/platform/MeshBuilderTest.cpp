/*
 * Builds meshes and judges them by sums over their triangles instead of by stored vertex lists.
 * Measure turns a mesh into a signed volume, an area, the vector sum of its faces and a count of
 * normals that disagree with the winding. The tests compare these with values known from geometry,
 * so a builder may change its triangulation freely as long as the shape and its orientation hold.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

struct Measures {
    float volume = 0;  ///< negative when the solid is inside out
    float area = 0;
    Vec3 opening{0};  ///< zero when it is closed
    int normalsAgainstWinding = 0;
};

Measures Measure(const Mesh& mesh) {
    Measures measures;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        // Half the cross product points out of the front of the triangle and is as long as its
        // area. A third of its dot product with a corner is the signed volume of the tetrahedron
        // to the origin; over a closed solid the parts outside cancel, wherever the origin lies.
        const Vec3 a = corner(0).position, front = glm::cross(corner(1).position - a, corner(2).position - a) / 2.0f;
        measures.volume += glm::dot(a, front) / 3;
        measures.area += glm::length(front);
        // Over a closed surface these vectors cancel; a box of side 1 without its lid would leave
        // a vector of length 1.
        measures.opening += front;
        // Written as "not greater" so that a zero or NaN result, as from a triangle without area,
        // counts as a fault too.
        for (int n = 0; n < 3; ++n) measures.normalsAgainstWinding += !(glm::dot(corner(n).normal, front) > 0);
    }
    return measures;
}

// A square of side 2 without a corner of side 1: its area is 3 and its perimeter 8.
const MeshBuilder::Outline kClockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenSmoothOrMirrored) {
    const struct {
        const char* name;
        Mesh::Recipe model;
        float volume;
    } cases[] = {
        {"box",
         [](auto& m) {
             m.Box({5, 1, 0}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.Box({0, 0, 0}, {1, 2, 3}, 0.05f);
         },
         6},
        {"hanging pyramid",
         [](auto& m) {
             // A pyramid holds a third of base times height: 2 * 2 * 3 / 3 = 4. The negative
             // height must not turn it inside out.
             m.Taper({0, 0, 0}, {2, 2}, {0, 0}, -3);
         },
         4},
        {"upright beam",
         [](auto& m) {
             m.Beam({0, 4, 0}, {0, 0, 0}, {1, 0.5f});
         },
         2},
        {"cone",
         [](auto& m) {
             // Radius 1 and height 3 give kPi * 3 / 3.
             m.Cone({1, 0, 0}, {1, 0, -3}, 1, 0, 32);
         },
         kPi},
        {"ellipsoid",
         [](auto& m) {
             m.Ellipsoid({0, 0, 0}, {1, 1, 0.75f}, 32);
         },
         kPi},
        {"capsule",
         [](auto& m) {
             // A cylinder of length 2 and two half balls, all of radius 1: 2 kPi + 4/3 kPi.
             m.Capsule({0, 0, 0}, {-2, 0, 0}, 1, 32);
         },
         kPi * 10 / 3},
        {"torus",
         [](auto& m) {
             // 2 * kPi² * 2 * 0.5² comes to kPi².
             m.Torus({0, 1, 0}, kForward, 2, 0.5f, 32, 24);
         },
         kPi * kPi},
        {"rock",
         [](auto& m) {
             m.Rock({0, 0, 0}, Vec3(1), 7, 0.02f, true);
         },
         3.66f},
        {"lathe from the top down",
         [](auto& m) {
             m.Lathe({0, 0, 0}, kUp, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 32);
         },
         kPi},
        {"concave slab", [](auto& m) { m.Extrude(kClockwiseL, Axis::X, 2, 0); }, 6},
        {"bevelled concave slab", [](auto& m) { m.Extrude(kClockwiseL, Axis::Y, 0, 2, 0.05f); }, 6},
        {"bent pipe",
         [](auto& m) {
             m.Tube(Rounded({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, 3), 0.5f, 32);
         },
         7.2f},
    };
    for (const auto& [name, model, volume] : cases) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(std::string(name) + (smooth ? ", smooth" : ""));
            MeshBuilder m;
            (smooth ? m.Smooth() : m.Flat()).Mirrored(Axis::Z, [&, &part = model] { part(m); });
            const Measures measures = Measure(*m.Build());
            // The part and its mirror image add up to twice the volume. Had mirroring left the
            // winding as it was, the copy would count as negative and the sum would be near zero.
            // The leeway, 4% of the sum, covers round shapes made of flat faces and the bevels.
            EXPECT_NEAR(measures.volume, 2 * volume, 0.08f * volume);
            EXPECT_LT(glm::length(measures.opening), 1e-3f);
            EXPECT_EQ(measures.normalsAgainstWinding, 0);
        }
    }
}

TEST(MeshBuilder, ALoftPaintsTheBandAskedForWithoutBleedingWhicheverWayItRuns) {
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way);
        const auto ring = [way](float x) { return Ring({x * way, 0, 0}, kUp, kForward); };
        MeshBuilder m;
        m.Smooth().Loft({ring(0), ring(1), ring(2)}, [](int band, int) { return Paint::Slot(band); });
        const MeshRef mesh = m.Build();
        for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const auto corner = [&](int n) { return mesh->Vertices()[mesh->Indices()[i + n]]; };
            // The mean x of the corners tells the band: triangles between the first two rings give
            // 1/3 or 2/3, the next ones 4/3 or 5/3. Multiplying by the direction undoes the
            // mirrored run.
            const float along = (corner(0).position + corner(1).position + corner(2).position).x / 3 * way;
            // All three corners must carry the slot of their own band, so the middle ring needs
            // separate vertices for the two bands even under smooth shading.
            for (int n = 0; n < 3; ++n) EXPECT_EQ(corner(n).slot, along < 1 ? 1 : 2);
        }
    }
}

TEST(MeshBuilder, SurfacesShowTheSideAskedFor) {
    const auto grid = [](float sign) { return [=](int x, int z) { return Vec3(x * sign, 0, z); }; };
    const struct {
        const char* name;
        Mesh::Recipe model;
        Vec3 facing;
    } cases[] = {
        {"panel",
         [](auto& m) {
             m.Panel({0, 0, 0}, {1, 2}, -kRight);
         },
         -kRight},
        {"disc",
         [](auto& m) {
             m.Disc({0, 0, 0}, -kUp, 1);
         },
         -kUp},
        {"ground", [&](auto& m) { m.Heightfield(3, 4, grid(1)); }, kUp},
        {"ground laid the other way", [&](auto& m) { m.Heightfield(3, 4, grid(-1)); }, kUp},
        {"text",
         [](auto& m) {
             m.Text("Zorv: 100!", {0, 0, 0}, 1);
         },
         kForward},
    };
    for (const auto& [name, model, facing] : cases) {
        const Measures measures = Measure(*Mesh::Deferred(model));
        // Without this an empty mesh would pass the next check as 0 against 0.
        EXPECT_GT(measures.area, 0) << name;
        // The sum reaches the full area only if the triangles all face the same way; one turned
        // round would take its area off twice.
        EXPECT_NEAR(glm::dot(measures.opening, facing), measures.area, measures.area * 0.01f) << name;
    }
}

TEST(MeshBuilder, FillsAConcaveOutlineWithoutSpillingIntoItsNotch) {
    MeshBuilder m;
    // Two caps of area 3 and a wall of 8 * 1 make 14; a triangle across the notch would add to
    // that.
    EXPECT_NEAR(Measure(*m.Extrude(kClockwiseL, Axis::Z, 0, 1).Build()).area, 2 * 3 + 8, 1e-4f);
}

}  // namespace
