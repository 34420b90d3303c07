/*
 * Draws the rolling stock, track and level crossing parts, each around an origin that suits how it
 * is placed or moved. The vehicles share a wheel helper that puts the wheels on the rails at
 * height zero, and the two cars also share a chassis. The gauge is common to wheels and rails, so
 * changing it moves both together.
 */
#include "content/props/RailwayModels.h"

#include "content/props/PropKit.h"

namespace {

constexpr float kGauge = 0.95f;  // from the middle to a rail

// `places` are positions along z. Each axle sits one radius up, so wheels of different sizes all
// touch height zero, and the painted disc lies 1 cm outside the tyre to stay visible.
void ModelWheels(MeshBuilder& m, std::initializer_list<float> places, float radius, Paint paint) {
    m.Mirrored(Axis::X, [&] {
        for (const float z : places) {
            m.Use(kRubber).Cylinder({kGauge - 0.1f, radius, z}, {kGauge + 0.16f, radius, z}, radius, 10);
            m.Use(paint).Disc({kGauge + 0.17f, radius, z}, kRight, radius * 0.75f, 10);
        }
    });
}

void ModelChassis(MeshBuilder& m) {
    m.Use(kDarkSteel).Box({0, 0.95f, 0}, {2.3f, 0.3f, kCarSize.z}).Box({0, 0.85f, 0}, {0.3f, 0.2f, kCarLength});
    ModelWheels(m, {-2.5f, -1.5f, 1.5f, 2.5f}, 0.44f, kSteel);
}

}  // namespace

void ModelLocomotive(MeshBuilder& m) {
    const Paint brass = 0xE8B84Au;
    m.Use(kDarkSteel).Box({0, 1.1f, -0.2f}, {1.9f, 0.5f, 6.4f});
    ModelWheels(m, {-2.3f, -0.7f, 0.9f}, 0.74f, kDanger);
    ModelWheels(m, {2.3f}, 0.42f, kDanger);
    m.Use(kSteel).Mirrored(Axis::X, [&] { m.Box({kGauge + 0.24f, 0.55f, -0.7f}, {0.08f, 0.16f, 3.5f}); });
    // Smooth shading lasts from here until Flat() after the brass bands, so the boxes that follow
    // keep their hard edges.
    m.Smooth().Use(kDanger).Cylinder({0, 2.15f, -1.2f}, {0, 2.15f, 2.1f}, 0.95f, 12);
    m.Use(kRubber).Cylinder({0, 2.15f, 2.1f}, {0, 2.15f, 2.9f}, 0.98f, 12);
    m.Lathe({0, 3, 2.3f}, kUp, {{0.28f, 0}, {0.3f, 0.5f}, {0.6f, 1.1f}, {0.45f, 1.35f}, {0, 1.35f}}, 10);
    m.Use(brass).Capsule({0, 2.9f, 0.5f}, {0, 3.25f, 0.5f}, 0.38f);
    // The bands lie at z -0.6, 0.6 and 1.8, and stand 3 cm out from the boiler.
    m.Row(3, {0, 0, 1.2f}, [&] { m.Cylinder({0, 2.15f, -0.6f}, {0, 2.15f, -0.46f}, 0.98f, 12); }).Flat();
    m.Use(Paint(0xFFF3B0u).Glowing()).Cylinder({0, 2.3f, 2.9f}, {0, 2.3f, 3.15f}, 0.32f, 8);
    m.Use(kDanger.Shade(0.85f)).Box({0, 2.5f, -2.3f}, {2.4f, 2.4f, 2.2f}, 0.06f);
    m.Use(0xBFE3F5u).Box({0, 3, -2.3f}, {2.44f, 0.8f, 1.2f});
    m.Use(kRubber).Box({0, 3.8f, -2.35f}, {2.7f, 0.22f, 2.7f}, 0.08f);
    m.Use(kCaution).Taper({0, 0.12f, 3.2f}, {2.3f, 1.2f}, {1.8f, 0.2f}, 1.1f, {0, -0.4f});
}

void ModelBoxcar(MeshBuilder& m) {
    ModelChassis(m);
    m.Use(0xB5432Fu).Box({0, 2.2f, 0}, {2.4f, 2.2f, 6.6f});
    // Widths grow from wall to rib to door, 2.4, 2.5 and 2.56, so that each layer shows through
    // the one beneath.
    m.Use(0x8E3324u).Row(5, {0, 0, 1.6f}, [&] { m.Box({0, 2.2f, -3.2f}, {2.5f, 2.2f, 0.16f}); });
    m.Use(kPaintWhite.Shade(0.85f))
        .Box({0, 2.1f, 0}, {2.56f, 1.7f, 1.5f})
        .Box({0, 3.38f, 0}, {2.65f, 0.26f, 6.9f}, 0.1f);
}

void ModelTankCar(MeshBuilder& m) {
    ModelChassis(m);
    m.Smooth().Use(kPaintWhite.Shade(0.9f)).Capsule({0, 2.2f, -2.2f}, {0, 2.2f, 2.2f}, 1.12f, 12);
    m.Use(kDanger).Cylinder({0, 2.2f, -0.8f}, {0, 2.2f, 0.8f}, 1.15f, 12).Cylinder({0, 3.2f, 0}, {0, 3.6f, 0}, 0.45f);
}

void ModelRails(MeshBuilder& m, const std::vector<Vec3>& path) {
    // Each segment is drawn in a frame whose z runs along it, with one sleeper in its middle, so
    // the spacing of the points is the spacing of the sleepers. Fewer than two points draw
    // nothing.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        m.Transformed(Compose(path[i], LookRotation(path[i + 1] - path[i])), [&] {
            m.Use(kDarkWood.Shade(0.8f)).Panel({0, 0.05f, length / 2}, {2.7f, 0.36f}, kUp);
            m.Mirrored(Axis::X, [&] {
                m.Use(kSteel.Shade(1.25f)).Panel({kGauge, 0.13f, length / 2}, {0.13f, length}, kUp);
                m.Use(kDarkSteel).Panel({kGauge + 0.065f, 0.07f, length / 2}, {length, 0.12f}, kRight);
                m.Panel({kGauge - 0.065f, 0.07f, length / 2}, {length, 0.12f}, -kRight);
            });
        });
    }
}

void ModelCrossingPost(MeshBuilder& m) {
    m.Use(kPaintWhite)
        .Cylinder(Vec3(0), {0, 4.4f, 0}, 0.1f, 6)
        .Use(kDarkSteel)
        .Box({0, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, 0.06f);
    // AddCrossingGate turns the lamp's position by the same 35 degrees, so the two must change
    // together.
    m.At({{0, 0, 0}, {0, 35, 0}}, [&] {
        m.Use(kRubber).Box({0, 2.7f, -0.12f}, {1.5f, 0.66f, 0.12f}, 0.05f);
        for (const float tilt : {-35, 35}) {
            // The tilt also shifts each arm in depth, by 1.75 cm either way, so the crossed arms
            // don't share a plane.
            m.At({{0, 3.9f, -0.12f - tilt / 2000}, {0, 0, tilt}}, [&] {
                m.Use(kDanger).Box(Vec3(0), {2, 0.32f, 0.05f}).Use(kPaintWhite).Box(Vec3(0), {1.3f, 0.33f, 0.06f});
            });
        }
    });
}

// Centred on its origin, because the gate's pose moves this one lamp from side to side.
void ModelCrossingLamp(MeshBuilder& m) {
    m.Use(Paint(0xFF3B30u).Glowing()).Sphere(Vec3(0), 0.27f, 8);
}

void ModelCrossingBoom(MeshBuilder& m) {
    // The first segment starts at the origin, which is therefore the hinge. Seven segments of 0.84
    // m reach 5.88 m, with red at both ends.
    for (int i = 0; i < 7; ++i)
        m.Use(i % 2 ? kPaintWhite : kDanger).Box({0, 0, -0.42f - i * 0.84f}, {0.12f, 0.24f, 0.84f});
}
