#include "content/models/RiderModel.h"

#include "content/models/BikeModel.h"
#include "platform/render/MeshBuilder.h"
#include "platform/tween/Animator.h"

using namespace RiderBuild;

namespace {

const Paint kSuit = Paint::Slot(0);
const Paint kTrim = Paint::Slot(1);
constexpr Paint kLeather = 0x262A33;

void ModelLimb(MeshBuilder& m, Bone bone, float radius, Paint paint) {
    const Vec3 half = kUp * (LengthOf(bone) / 2 - 0.03f);
    m.Use(paint).Capsule(half, -half, radius);
}

void ModelBone(MeshBuilder& m, Bone bone) {
    m.Smooth();
    switch (bone) {
        case Bone::Pelvis:
            m.Use(kTrim).Ellipsoid(Vec3(0), {0.16f, 0.15f, 0.21f});
            break;
        case Bone::Torso:
            m.Use(kSuit).Ellipsoid({0, 0.03f, 0}, {0.18f, 0.31f, 0.25f});
            break;
        case Bone::Head:
            m.Use(kSuit.Glossy()).Sphere(Vec3(0), kHeadRadius, 12);
            m.Use(kLeather.Glossy(1)).Ellipsoid({0.11f, 0.01f, 0}, {0.13f, 0.08f, 0.17f});
            break;
        case Bone::UpperArmL:
        case Bone::UpperArmR:
            ModelLimb(m, bone, 0.08f, kSuit);
            break;
        case Bone::LowerArmL:
        case Bone::LowerArmR:
            ModelLimb(m, bone, 0.065f, kSuit);
            m.Use(kLeather).Sphere({0, -kLowerArm / 2, 0}, 0.075f);
            break;
        case Bone::UpperLegL:
        case Bone::UpperLegR:
            ModelLimb(m, bone, 0.105f, kTrim);
            break;
        case Bone::LowerLegL:
        case Bone::LowerLegR:
            m.Use(kTrim).Capsule({0, kLowerLeg / 2, 0}, {0, -0.1f, 0}, 0.085f);
            m.Use(kLeather).Box({0.05f, 0.07f - kLowerLeg / 2, 0}, {0.3f, 0.14f, 0.15f}, 0.03f);
            break;
    }
}

void Sway(const RiderSkeleton& skeleton, float t) {
    RiderPose pose;
    pose.pelvis.y -= 0.015f * (1 - std::cos(2 * kPi * t));
    skeleton.Pose(pose);
}

void Cheer(const RiderSkeleton& skeleton, float t) {
    RiderPose pose;
    const float lift = std::sin(kPi * t);
    for (Vec3& hand : pose.hands) hand += Vec3(0.3f, 1.2f, 0) * lift;
    skeleton.Pose(pose);
}

}  // namespace

std::vector<MaterialRef> RiderSkinMaterials() {
    std::vector<MaterialRef> materials;
    for (const RiderSpec& rider : RiderCatalog::All()) {
        for (const SkinSpec& skin : rider.skins) materials.push_back(SkinMaterial(skin));
    }
    return materials;
}

SkinnedRenderer& DressRider(SceneObject& holder, const RiderSpec& rider, const RiderSkeleton& skeleton) {
    SkinnedRenderer& renderer = holder.Add<SkinnedRenderer>(SkinMaterial(rider.skins.front()));
    for (int i = 0; i < CountOf<Bone>(); ++i) {
        const auto bone = static_cast<Bone>(i);
        renderer.AddPart(skeleton[bone], Mesh::Deferred([bone](MeshBuilder& m) { ModelBone(m, bone); }));
    }
    return renderer;
}

SceneObject& AddDisplayRider(SceneObject& parent, const RiderSpec& rider) {
    SceneObject& figure = parent.AddChild(rider.name);
    const RiderSkeleton skeleton(figure);
    DressRider(figure, rider, skeleton);

    Animator& animator = figure.Add<Animator>();
    animator.initialClip = "Idle";
    animator.clips["Idle"] = {.seconds = 2.5f, .pose = std::bind_front(Sway, skeleton), .loop = true};
    for (const char* trigger : {"Jump", "Guitar", "Gun", "Insult", "StrechArm"}) {
        animator.clips[trigger] = {.seconds = 1.2f, .pose = std::bind_front(Cheer, skeleton), .next = "Idle"};
    }
    return figure;
}
