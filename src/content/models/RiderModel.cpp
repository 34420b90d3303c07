/*
 * Builds a rider's body as one mesh per bone and shows the meshes on a skeleton through a single
 * renderer. The model functions draw about the origin of the object that will hold them, and take
 * girth, patterns and paint from the rider's `RiderDesign`. `PartOf` wraps such a function into a
 * deferred mesh, `DressRider` adds the meshes to the bones, and `AddDisplayRider` joins skeleton,
 * body and gestures.
 */
#include "content/models/RiderModel.h"

#include "content/models/BikeModel.h"
#include "content/models/RiderDesign.h"
#include "content/models/RiderGestures.h"

using namespace Finish;
using namespace RiderBuild;

namespace {

constexpr HullStyle kTrunk{.axis = Axis::Y, .gloss = 0.25f};
constexpr HullStyle kLimb{.axis = Axis::Y, .sides = 8, .squareness = 0, .gloss = 0.25f};

Section Round(float y, float radius, std::string_view pattern = "") {
    return {y, -radius, radius, radius, pattern};
}

/// Limbs gain less than the body does.
float LimbGirth(const RiderDesign& design) {
    // A girth of 1.2 makes the limbs 1.15 times as thick.
    return Lerp(1.0f, design.girth, 0.75f);
}

/// An upper arm or a thigh. It ends in a ball about each joint, so that no bend opens a gap.
void UpperLimb(MeshBuilder& m, float length, float top, float bottom, const RiderDesign::Bands& bands) {
    // The joints lie at +y and -y. The first two rings and the last two follow balls of radius
    // `top` and `bottom` about them: 0.55 of the radius above its middle, a ball is still about
    // 0.84 of its full width, hence the 0.85.
    const float y = length / 2;
    Hull(m,
         {Round(y + top * 0.95f, top * 0.3f, bands[0]), Round(y + top * 0.55f, top * 0.85f),
          Round(y - 0.04f, top, bands[1]), Round(0.09f - y, Lerp(bottom, top, 0.2f), bands[2]),
          Round(-y - bottom * 0.2f, bottom * 1.05f), Round(-y - bottom * 0.7f, bottom * 0.72f),
          Round(-y - bottom, bottom * 0.2f)},
         kLimb);
}

void Pelvis(MeshBuilder& m, const RiderDesign& design) {
    // Height is not scaled, so the body still meets the joints of a skeleton that is the same for
    // a stout rider.
    m.At({.scale{design.girth, 1, design.girth}}, [&] {
        // Half the belly here leads into the full one on the torso: a belly of 0.1 gives a front
        // of 0.21 here and up to 0.27 there, before girth.
        const float front = 0.16f + design.belly / 2;
        Hull(m,
             {{0.09f, -0.15f, front, 0.2f, design.belt},
              {0.01f, -0.165f, front, 0.215f, design.hips},
              {-0.08f, -0.16f, 0.14f, 0.21f},
              {-0.15f, -0.08f, 0.07f, 0.1f}},
             kTrunk);
    });
}

void Torso(MeshBuilder& m, const RiderDesign& design) {
    m.At({.scale{design.girth, 1, design.girth}}, [&] {
        Hull(m,
             {{0.3f, -0.07f, 0.07f, 0.1f, design.torso[0]},
              {0.255f, -0.125f, 0.13f, 0.21f},
              {0.16f, -0.16f, 0.175f, 0.245f, design.torso[1]},
              {-0.06f, -0.155f, 0.17f + design.belly, 0.22f, design.torso[2]},
              {-0.18f, -0.14f, 0.15f + design.belly, 0.195f},
              {-0.31f, -0.11f, 0.11f, 0.15f}},
             kTrunk);
    });
    // The neck and the gear are drawn outside the girth scale, so a `gear` recipe has to allow for
    // a stout body itself. A design must set one, even if it draws nothing.
    m.Use(kDark).Smooth().Cylinder({0, 0.25f, 0}, {0, 0.36f, 0}, 0.09f, 6);
    design.gear(m);
}

void Head(MeshBuilder& m, const RiderDesign& design) {
    // Whatever the two radii are, this puts the helmet's lowest point 1 cm below the head's, which
    // rests on the neck joint.
    m.At({{0.02f, RiderDesign::kHelmetRadius - kHeadRadius - 0.01f, 0}}, [&] { design.head(m); });
}

void UpperArm(MeshBuilder& m, const RiderDesign& design) {
    UpperLimb(m, kUpperArm, 0.108f * LimbGirth(design), 0.08f * LimbGirth(design), design.upperArm);
}

void LowerArm(MeshBuilder& m, const RiderDesign& design) {
    const float y = kLowerArm / 2, r = 0.08f * LimbGirth(design);
    // The fourth ring sits 5 mm above the third and is about a third wider, so the surface turns
    // back up into a rim. Sorting the rings by height would lose it.
    Hull(m,
         {Round(y + 0.02f, r * 0.85f, design.forearm), Round(y - 0.09f, r * 1.05f),
          Round(0.16f - y, r * 0.92f, design.cuffs), Round(0.165f - y, r * 1.22f), Round(0.06f - y, r * 0.9f)},
         kLimb);
    // The fist's middle is the lower end of the bone, the point that a pose's hand position refers
    // to.
    m.Use(design.gloves).Smooth().Ellipsoid({0, -y, 0}, {0.1f, 0.1f, 0.088f}, 8);
    m.Cone({0.05f, 0.04f - y, 0}, {0.115f, -0.02f - y, 0}, 0.045f, 0.032f, 5);
}

/// What turns a fist into a pistol.
void FingerGun(MeshBuilder& m, const RiderDesign& design) {
    m.Use(design.gloves).Smooth().Capsule({0.045f, 0, 0}, {0.045f, -0.21f, 0}, 0.036f, 6);
    m.Capsule({0.05f, 0.02f, 0}, {0.17f, 0.04f, 0}, 0.034f, 6);
}

void SpreadFingers(MeshBuilder& m, const RiderDesign& design) {
    for (const Vec2 tip : Arc({0, 0}, 0.18f, 232, 308, 3)) {
        m.Use(design.gloves).Smooth().Capsule({0, tip.y * 0.3f, tip.x * 0.5f}, {0, tip.y, tip.x}, 0.03f, 6);
    }
}

void Thigh(MeshBuilder& m, const RiderDesign& design) {
    UpperLimb(m, kUpperLeg, 0.128f * LimbGirth(design), 0.105f * LimbGirth(design), design.thigh);
}

void Shin(MeshBuilder& m, const RiderDesign& design) {
    // The bone runs from the knee to the sole, so the ankle lies at `kAnkle - y` and not at the
    // lower end.
    const float y = kLowerLeg / 2, r = 0.1f * LimbGirth(design);
    Hull(m,
         {Round(y + 0.02f, r * 0.9f, design.thigh[1]), Round(y - 0.13f, r, design.cuffs), Round(y - 0.125f, r * 1.22f),
          Round(y - 0.19f, r * 1.18f, design.boots), Round(kAnkle - y, r * 0.95f), Round(kAnkle - y - 0.05f, r * 0.6f)},
         kLimb);
}

void Boot(MeshBuilder& m, const RiderDesign& design) {
    std::vector<std::vector<Vec3>> rings;
    for (const Vec3 cut : {Vec3(-0.125f, 0.11f, 0.06f), Vec3(-0.08f, 0.18f, 0.1f), Vec3(0.05f, 0.19f, 0.105f),
                           Vec3(0.18f, 0.14f, 0.11f), Vec3(0.245f, 0.09f, 0.07f)}) {  // x, height, half width
        // The origin is the ankle, which puts the ground at `-kAnkle`. The upper starts 1 cm above
        // that and the sole is 4 cm thick, so they overlap by 3 cm and leave no gap.
        rings.push_back(Ring({cut.x, cut.y / 2 - kAnkle + 0.01f, 0}, kUp * cut.y / 2.0f, kForward * cut.z, 8, 0.4f));
    }
    m.Use(design.shoes).Smooth().Loft(rings);
    m.Use(kIron).Flat().Extrude({{-0.13f, 0.06f},
                                 {-0.08f, 0.1f},
                                 {0.18f, 0.112f},
                                 {0.255f, 0.07f},
                                 {0.255f, -0.07f},
                                 {0.18f, -0.112f},
                                 {-0.08f, -0.1f},
                                 {-0.13f, -0.06f}},
                                Axis::Y, -kAnkle, 0.04f - kAnkle);
}

MeshRef PartOf(const RiderDef& rider, void (*model)(MeshBuilder&, const RiderDesign&)) {
    // The design is looked up right away, so a rider without one throws here and not when the mesh
    // is built. Only a reference is kept, so the design has to outlive the mesh.
    return Mesh::Deferred([model, &design = DesignOf(rider)](MeshBuilder& m) { model(m, design); });
}

}  // namespace

std::vector<MaterialRef> RiderSkinMaterials() {
    std::vector<MaterialRef> materials;
    for (const RiderDef& rider : RiderCatalog::All()) {
        for (const SkinDef& skin : rider.skins) materials.push_back(SkinMaterial(skin));
    }
    return materials;
}

SkinnedRenderer& DressRider(SceneObject& holder, const RiderDef& rider, const RiderSkeleton& skeleton) {
    SkinnedRenderer& renderer = holder.Add<SkinnedRenderer>(SkinMaterial(rider.skins.front()));
    // Left and right share one mesh, so the limb models have to stay symmetrical across z.
    const auto pair = [&](SceneObject& left, SceneObject& right, const MeshRef& mesh) {
        renderer.AddPart(left, mesh);
        renderer.AddPart(right, mesh);
    };
    renderer.AddPart(skeleton[Bone::Pelvis], PartOf(rider, Pelvis));
    renderer.AddPart(skeleton[Bone::Torso], PartOf(rider, Torso));
    renderer.AddPart(skeleton[Bone::Head], PartOf(rider, Head));
    pair(skeleton[Bone::UpperArmL], skeleton[Bone::UpperArmR], PartOf(rider, UpperArm));
    pair(skeleton[Bone::LowerArmL], skeleton[Bone::LowerArmR], PartOf(rider, LowerArm));
    pair(skeleton[Bone::UpperLegL], skeleton[Bone::UpperLegR], PartOf(rider, Thigh));
    pair(skeleton[Bone::LowerLegL], skeleton[Bone::LowerLegR], PartOf(rider, Shin));
    pair(skeleton.Foot(0), skeleton.Foot(1), PartOf(rider, Boot));
    return renderer;
}

SceneObject& AddDisplayRider(SceneObject& parent, const RiderDef& rider) {
    SceneObject& figure = parent.AddChild(rider.name);
    // A local is enough, as the gestures keep their own copy of the skeleton.
    const RiderSkeleton skeleton(figure);
    AddRiderGestures(figure, skeleton, DressRider(figure, rider, skeleton),
                     {.pistol = PartOf(rider, FingerGun), .spread = PartOf(rider, SpreadFingers)});
    return figure;
}
