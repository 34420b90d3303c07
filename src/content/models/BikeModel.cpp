#include "content/models/BikeModel.h"

#include "platform/render/MeshBuilder.h"

namespace {

const Paint kPaint = Paint::Slot(0).Glossy();
const Paint kTrim = Paint::Slot(1).Glossy();
constexpr Paint kRubber = 0x22252B;
constexpr Paint kSteel = Paint(0xB9C0CC).Glossy(0.9f);
constexpr Paint kEngine = 0x555B66;

// Each part is modelled in the bike's space, at rest.

void ModelFrame(MeshBuilder& m, const BikeGeometry& g) {
    const Vec3 bar{g.grip.x, g.grip.y, 0};
    m.Use(kEngine).Box({0.1f, 0.18f, 0}, {0.55f, 0.42f, 0.3f}, 0.06f);
    m.Use(kRubber).Box(g.seat - Vec3(0.05f, 0.06f, 0), {0.7f, 0.12f, 0.26f}, 0.04f);
    m.Use(kPaint).Beam(g.seat - Vec3(0, 0.16f, 0), g.seat + Vec3(-0.85f, 0.05f, 0), {0.24f, 0.1f}, 0.03f);
    m.Use(kTrim).Beam(g.FrontAxle() + Vec3(-0.3f, 0.62f, 0), g.FrontAxle() + Vec3(0.25f, 0.64f, 0), {0.2f, 0.05f});
    m.Use(kPaint).Smooth().Ellipsoid({0.22f, 0.56f, 0}, {0.34f, 0.18f, 0.19f});
    m.Use(kSteel).Tube({{0.35f, 0.25f, g.exhaust.z}, {-0.3f, 0.35f, g.exhaust.z}, g.exhaust}, 0.055f);
    m.Mirrored(Axis::Z, [&] {
        const Vec3 out{0, 0, 0.13f};
        m.Use(kTrim).Cylinder(Lerp(g.FrontAxle(), g.steeringHead, 0.4f) + out, g.steeringHead + out, 0.045f);
        m.Use(kRubber).Tube({g.steeringHead, bar, g.grip}, 0.025f).Cylinder({g.peg.x, g.peg.y, 0}, g.peg, 0.025f);
    });
}

void ModelSwingArm(MeshBuilder& m, const BikeGeometry& g) {
    const Vec3 out{0, 0, 0.14f};
    m.Mirrored(Axis::Z, [&] { m.Use(kSteel).Beam(g.swingPivot + out, g.RearAxle() + out, {0.05f, 0.1f}); });
}

void ModelFork(MeshBuilder& m, const BikeGeometry& g) {
    const Vec3 out{0, 0, 0.13f}, top = Lerp(g.FrontAxle(), g.steeringHead, 0.65f);
    m.Mirrored(Axis::Z, [&] { m.Use(kSteel).Cylinder(g.FrontAxle() + out, top + out, 0.03f); });
}

void ModelWheel(MeshBuilder& m, const BikeGeometry& g, Vec3 axle) {
    const float tube = g.tyreWidth / 2, rim = g.wheelRadius - 2 * tube;
    m.At({axle}, [&] {
        m.Use(kRubber).Torus(Vec3(0), kForward, g.wheelRadius - tube, tube);
        m.Around(Axis::Z, 6, [&] { m.Use(kTrim).Cylinder(Vec3(0), {rim + 0.02f, 0, 0}, 0.02f, 4); });
    });
}

}  // namespace

MaterialRef SkinMaterial(const SkinSpec& skin) {
    return MakeMaterial({.name = skin.name, .palette = {skin.primary, skin.secondary}});
}

std::vector<MaterialRef> BikeSkinMaterials(const BikeSpec& bike) {
    std::vector<MaterialRef> materials;
    for (const SkinSpec& skin : bike.skins) materials.push_back(SkinMaterial(skin));
    return materials;
}

BikeParts AddBikeParts(SceneObject& root, const BikeSpec& bike) {
    const BikeGeometry& g = bike.geometry;
    const MaterialRef skin = SkinMaterial(bike.skins.front());
    std::vector<Ref<MeshRenderer>> renderers;
    const auto part = [&](const char* name, Vec3 origin, float roll, Mesh::Recipe model) -> SceneObject& {
        const Quat back = AngleAxis(-roll, kForward);
        const Mat4 intoPart = Compose(back * -origin, back);
        const MeshRef mesh = Mesh::Deferred([=](MeshBuilder& m) { m.Transformed(intoPart, [&] { model(m); }); });
        SceneObject& object = root.AddChild(name, origin);
        object.SetLocalEuler({0, 0, roll});
        renderers.push_back(object.Add<MeshRenderer>(mesh, skin));
        return object;
    };
    const float rake = SignedAngle({0, 1}, Vec2(g.steeringHead - g.FrontAxle()));
    return {.body = part("Body", g.centre, 0, [g](MeshBuilder& m) { ModelFrame(m, g); }),
            .rearFork = part("RearFork", g.swingPivot, 0, [g](MeshBuilder& m) { ModelSwingArm(m, g); }),
            .frontFork = part("FrontFork", g.FrontAxle(), rake, [g](MeshBuilder& m) { ModelFork(m, g); }),
            .rearWheel = part("RearWheel", g.RearAxle(), 0, [g](MeshBuilder& m) { ModelWheel(m, g, g.RearAxle()); }),
            .frontWheel = part("FrontWheel", g.FrontAxle(), 0, [g](MeshBuilder& m) { ModelWheel(m, g, g.FrontAxle()); }),
            .renderers = renderers};
}

SceneObject& AddDisplayBike(SceneObject& parent, const BikeSpec& bike) {
    SceneObject& display = parent.AddChild(bike.name);
    AddBikeParts(display.AddChild("Parts", kUp * bike.geometry.wheelRadius), bike);
    return display;
}
