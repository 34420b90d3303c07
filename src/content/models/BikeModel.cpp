/*
 * Puts a bike into the scene as separate objects that can move against each other, each with a
 * mesh from `BikeKit`. Models are drawn in the space of the whole bike and then shifted into that
 * of their part, so at rest they fit together. The shock is added last, because it hangs between
 * two finished parts and stretches to follow them.
 */
#include "content/models/BikeModel.h"

#include "content/models/BikeKit.h"

namespace {

/// Keeps a shock absorber, modelled along y, between its mounts on the swing arm and the frame.
class ShockAbsorber : public Component {
public:
    ShockAbsorber(SceneObject& lowerMount, Vec3 upperMount, float restLength)
        : lowerMount_(lowerMount), upperMount_(upperMount), restLength_(restLength) {}

private:
    void OnEnable() override { Span(); }
    void OnLateUpdate() override { Span(); }

    void Span() {
        // Brings the lower mount into the parent's space, where the upper one is already given.
        // The lean and length use only x and y.
        const Vec3 foot = Object().Parent()->ToLocal(lowerMount_->Position());
        const Vec2 reach(upperMount_ - foot);
        Object().SetLocalPosition(foot);
        Object().SetLocalEuler({0, 0, SignedAngle({0, 1}, reach)});
        // Stretches along y alone: a shock 0.4 long at rest, with 0.3 between its mounts, is
        // scaled to 0.75.
        Object().SetLocalScale({1, glm::length(reach) / restLength_, 1});
    }

    Ref<SceneObject> lowerMount_;
    Vec3 upperMount_;  ///< in the space of the frame, which is this object's parent
    float restLength_;
};

MeshRenderer& AddShock(const BikeParts& parts, const BikeGeometry& g, const BikeDesign& design, MaterialRef skin) {
    const Vec3 foot = Lerp(g.swingPivot, g.RearAxle(), design.twinShocks ? 0.72f : 0.32f);
    const Vec3 top{foot.x + 0.14f, g.seat.y - 0.15f, 0};
    const float length = glm::distance(foot, top);
    // Captures by value, since the recipe may run after this function's references have gone.
    const MeshRef mesh = Mesh::Deferred([=](MeshBuilder& m) { BikeKit::Shock(m, g, design, length); });
    MeshRenderer& shock = AddModel(parts.body, "Shock", mesh, Vec3(0), std::move(skin));
    // Both mounts start in the bike's space; subtracting the pivot and the centre takes each into
    // that of its own parent.
    shock.Object().Add<ShockAbsorber>(parts.rearFork.AddChild("Shock Mount", foot - g.swingPivot), top - g.centre,
                                      length);
    return shock;
}

}  // namespace

MaterialRef SkinMaterial(const SkinDef& skin) {
    return MakeMaterial({.name = skin.name, .palette = {skin.primary, skin.secondary}});
}

std::vector<MaterialRef> BikeSkinMaterials(const BikeDef& bike) {
    std::vector<MaterialRef> materials;
    for (const SkinDef& skin : bike.skins) materials.push_back(SkinMaterial(skin));
    return materials;
}

BikeParts AddBikeParts(SceneObject& root, const BikeDef& bike) {
    const BikeGeometry& g = bike.geometry;
    const BikeDesign& design = DesignOf(bike);
    // Needs at least one skin.
    const MaterialRef skin = SkinMaterial(bike.skins.front());
    std::vector<Ref<MeshRenderer>> renderers;
    const auto part = [&](const char* name, Vec3 origin, float roll, auto model) -> SceneObject& {
        const Quat back = AngleAxis(-roll, kForward);
        // Undoes the placing of the object: a point p becomes back * (p − origin), which the
        // object's own position and roll then return to p.
        const Mat4 intoPart = Compose(back * -origin, back);
        const auto recipe = [=](MeshBuilder& m) { m.Transformed(intoPart, [&] { model(m, g, design); }); };
        SceneObject& object = root.AddChild(name, origin);
        object.SetLocalEuler({0, 0, roll});
        renderers.push_back(object.Add<MeshRenderer>(Mesh::Deferred(recipe), skin));
        return object;
    };
    // Each `part` call appends to `renderers`, and the initialisers run in order, so the copy of
    // that list has to come last.
    BikeParts parts{.body = part("Body", g.centre, 0, BikeKit::Body),
                    .rearFork = part("RearFork", g.swingPivot, 0, BikeKit::SwingArm),
                    .frontFork = part("FrontFork", g.FrontAxle(), BikeKit::Rake(g), BikeKit::ForkLegs),
                    .rearWheel = part("RearWheel", g.RearAxle(), 0, BikeKit::RearWheel),
                    .frontWheel = part("FrontWheel", g.FrontAxle(), 0, BikeKit::FrontWheel),
                    .renderers = renderers};
    parts.renderers.push_back(AddShock(parts, g, design, skin));
    return parts;
}

SceneObject& AddDisplayBike(SceneObject& parent, const BikeDef& bike) {
    SceneObject& display = parent.AddChild(bike.name);
    // Raised by the wheel's radius, so that the tyres and not the axles rest on the origin.
    AddBikeParts(display.AddChild("Parts", kUp * bike.geometry.wheelRadius), bike);
    return display;
}
