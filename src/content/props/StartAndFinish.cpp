/*
 * Builds both ends of a run: a barrier and a rear tyre wall around the spawn point, and an arch,
 * crash obstacles, confetti and a camera around the finish line. AddStart and AddFinish are the
 * ways in, and place everything by its distance along the track through the LevelSite. The Model
 * functions just add geometry to a MeshBuilder, with x along the track and z across it. The
 * confetti and the finish camera are created switched off and handed to FinishEffect, while the
 * barrier's animator and the finish effect are stored on the site for other code to use.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/FinishEffect.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Ease.h"

namespace {

// The barrier and the rear wall are both measured from here, so moving the spawn moves them too:
// they stand at kRunIn - 2.6 and kRunIn - 10.5.
constexpr float kSpawn = Track::kRunIn - 6;
constexpr float kBarrierAhead = 3.4f, kWallBehind = 4.5f;

// From the finish line. The tyres stop the bike; its rider carries on through the skittles and into the mattress.
constexpr float kTyreWall = 19, kSkittles = 22.6f, kMattress = 28;

constexpr Paint kOrange = 0xFF8A1Eu, kNavy = 0x1B2440u, kSkyBlue = 0x3D9BE9u;

// Counts through the cells row by row from `corner`, where `across` and `up` are the edges of one
// cell and not of the whole board. Cell 0 is white, and the parity of column plus row picks the
// colour: with 10 columns, cell 13 is column 3, row 1, an even sum, so white.
void ModelChequers(MeshBuilder& m, Vec3 corner, Vec3 across, Vec3 up, Vec2i cells, Vec3 facing) {
    for (int i = 0; i < cells.x * cells.y; ++i) {
        const int column = i % cells.x, row = i / cells.x;
        const Vec3 a = corner + across * static_cast<float>(column) + up * static_cast<float>(row);
        m.Use((column + row) % 2 ? kRubber : kPaintWhite).Face({a, a + across, a + across + up, a + up}, facing);
    }
}

void ModelTyreWall(MeshBuilder& m) {
    for (int i = 0; i < 5 * 3; ++i) {
        // Five stacks of three tiers, centred on z = 0. The middle tier alternates blue and white,
        // while the bottom and top tiers stay black.
        const int stack = i % 5, tier = i / 5;
        ModelTyre(m, {0, tier * 0.33f, (stack - 2) * 1.08f}, tier != 1 ? kRubber : stack % 2 ? kPaintWhite : kSkyBlue);
    }
}

void ModelStartPost(MeshBuilder& m) {
    ModelChequers(m, {-1.4f, 0.035f, -2.5f}, {0, 0, 0.5f}, {0.5f, 0, 0}, {10, 2}, kUp);
    m.Use(kOrange).Box({0, 0.65f, 3.3f}, {0.7f, 1.3f, 0.7f}, 0.08f);
    m.Use(kDarkSteel).Box({0, 0.4f, -2.85f}, {0.18f, 0.8f, 0.18f});
    m.Row(2, {2.6f, 0, 0}, [&] { m.Cylinder({1, 0, 3.6f}, {1, 4.2f, 3.6f}, 0.09f, 6); });
    m.Use(kPaintWhite).Box({2.3f, 3.7f, 3.52f}, {3.7f, 1.4f, 0.12f}, 0.05f);
    // Board, navy panel and lettering each sit 1 to 2 cm in front of the last (z = 3.46, 3.45,
    // 3.43), because surfaces at equal depth would flicker.
    m.Use(kNavy).Panel({2.3f, 3.7f, 3.45f}, {3.5f, 1.2f}, -kForward);
    Label(m.Use(kOrange.Glowing(0.6f)), "START", {2.3f, 3.7f, 3.43f}, 0.66f);
}

// Modelled around its hinge at the origin, so that turning the object swings the whole boom. Eight
// segments of 0.78 m reach to z = -6.25; hung at z = 3.3 they end at -2.95, just past the steel
// stub of the start post at -2.85.
void ModelBoom(MeshBuilder& m) {
    for (int i = 0; i < 8; ++i) {
        m.Use(i % 2 ? kOrange : kPaintWhite).Box({0, 0, -0.4f - i * 0.78f}, {0.14f, 0.26f, 0.78f});
    }
    m.Use(kDarkSteel).Box({0, 0, 0.35f}, {0.24f, 0.42f, 0.7f}, 0.05f);
}

void ModelArch(MeshBuilder& m) {
    ModelChequers(m, {-0.9f, 0.035f, -2.4f}, {0, 0, 0.6f}, {0.6f, 0, 0}, {8, 3}, kUp);
    m.Mirrored(Axis::Z, [&] {
        m.Use(kConcrete).Box({0, -0.7f, 3.5f}, {1, 2, 1}, 0.08f);
        ModelTruss(m.Use(kOrange), {0, 0, 3.5f}, {0, 7.6f, 3.5f}, 0.45f);
    });
    // The board is drawn flat in the XY plane and then turned 90 degrees to span the track between
    // the trusses. Its chequered strips have 19 cells of 0.4 m, which is exactly the board's 7.6
    // m, so a change to one width needs a change to the other.
    m.At({{-0.3f, 6.5f, 0}, {0, 90, 0}}, [&] {
        m.Use(kNavy).Box(Vec3(0), {7.6f, 2.2f, 0.2f});
        for (const float y : {-1.1f, 0.7f})
            ModelChequers(m, {-3.8f, y, -0.11f}, {0.4f, 0, 0}, {0, 0.4f, 0}, {19, 1}, -kForward);
        Label(m.Use(kPaintWhite.Glowing(0.7f)), "FINISH", {0, 0, -0.12f}, 1);
    });
    m.Row(3, {5.5f, 0, 0}, [&] {
        m.Use(kPaintWhite).Cylinder({4, 0, 3.5f}, {4, 4.6f, 3.5f}, 0.06f, 5);
        ModelChequers(m, {4, 3.2f, 3.5f}, {0.45f, -0.04f, -0.05f}, {0, 0.45f, 0}, {4, 3}, -kForward);
    });
}

void ModelSkittle(MeshBuilder& m) {
    m.Smooth().Use(kPaintWhite.Glowing(0.3f));
    // Pairs of radius and height, from the foot at -1 to the tip at 1.4. The origin is 1 m above
    // the foot, which is why AddSkittles stands each skittle at height 1.
    m.Lathe(Vec3(0), kUp,
            {{0, -1},
             {0.24f, -1},
             {0.4f, -0.6f},
             {0.42f, -0.25f},
             {0.3f, 0.2f},
             {0.17f, 0.55f},
             {0.17f, 0.8f},
             {0.24f, 1.1f},
             {0.17f, 1.32f},
             {0, 1.4f}},
            9);
    m.Use(kOrange).Cylinder({0, 0.52f, 0}, {0, 0.78f, 0}, 0.19f, 9);
}

void ModelMattress(MeshBuilder& m) {
    m.Smooth();
    for (int i = 0; i < 7; ++i) {
        m.Use((i % 2 ? kPaintWhite : kSkyBlue).Glowing(0.4f));
        m.Capsule({0.9f, 0.5f, (i - 3) * 1.0f}, {0.9f, 6, (i - 3) * 1.0f}, 0.72f);
        m.Capsule({-3, 0.1f, (i - 3) * 0.85f}, {0.6f, 0.1f, (i - 3) * 0.85f}, 0.52f);
    }
    for (int ring = 0; ring < 5; ++ring) {
        // Each smaller ring comes 3 cm further forward than the one around it, otherwise the
        // larger disc would hide it.
        m.Use((ring % 2 ? kPaintWhite : kOrange).Glowing(0.7f))
            .Cylinder({0.3f, 3.3f, 0}, {0.1f - 0.03f * ring, 3.3f, 0}, 2.4f - 0.48f * ring, 20);
    }
}

Animator& AddBarrier(const LevelSite& site) {
    SceneObject& post = site.Stand("Barrier", kSpawn + kBarrierAhead);
    AddModel(post, "Post", MeshOf<ModelStartPost>());
    // The offset puts the boom's face against the post: half the orange housing (0.35) plus half
    // the boom (0.07) gives 0.42.
    const Ref<SceneObject> boom = AddModel(post, "Boom", MeshOf<ModelBoom>(), {-0.42f, 1, 3.3f}).Object();
    auto& animator = post.Add<Animator>();
    // The pose runs long after this function has returned, so it holds its own Ref to the boom.
    // OutBack carries the boom a little beyond 84 degrees before it settles there.
    animator.clips["OpenGate"] = {.seconds = 0.7f, .pose = [boom](float t) {
                                      boom->SetLocalEuler({84 * Eased(Ease::OutBack, t), 0, 0});
                                  }};
    return animator;
}

/// A low wall of tyres, which no bike can jump.
SceneObject& AddTyreWall(const LevelSite& site, float distance, const char* tag) {
    SceneObject& wall = site.Stand("TyreWall", distance);
    wall.tag = tag;
    wall.SetLayer(Layers::kBikeStop);
    // Reaches from y = -1 to 39, far above the three visible tiers, so the collider and not the
    // model decides what gets over.
    wall.Add<BoxCollider>(Vec3(1, 40, 8), Vec3(0, 19, 0));
    AddModel(wall, "Model", MeshOf<ModelTyreWall>());
    return wall;
}

void AddSkittles(const LevelSite& site, float distance) {
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Rows of one, two and three make a triangle with its point towards the rider.
            // Dividing by 2.0f keeps the halves: row 1 stands at -0.5 and 0.5, where whole-number
            // division would give 0 and 1.
            SceneObject& skittle = site.Stand("Skittle", distance + row * 0.85f, 1, (i - row / 2.0f) * 1.0f);
            skittle.Add<BoxCollider>(Vec3(0.56f, 2.4f, 0.56f), Vec3(0, 0.2f, 0));
            skittle.Add<MeshRenderer>(MeshOf<ModelSkittle>());
            MakeLoose(skittle, 0.25f, "ImpactWood");
        }
    }
}

void AddMattress(const LevelSite& site, float distance) {
    SceneObject& mattress = site.Stand("Mattress", distance);
    mattress.tag = Tags::kFinishCrash;
    // The upright part fills x = 0 to 4 and rises to y = 29, so a rider flying high still meets
    // it. The bounce is set on this collider alone; the low pad in front keeps its default
    // material.
    mattress.Add<BoxCollider>(Vec3(4, 30, 9), Vec3(2, 14, 0)).material.bounce = 0.15f;
    mattress.Add<BoxCollider>(Vec3(3.5f, 1.1f, 6), Vec3(-1.5f, 0, 0));
    mattress.Add<MeshRenderer>(MeshOf<ModelMattress>());
}

SceneObject& AddConfetti(const LevelSite& site, float distance) {
    const std::vector<Color> colors = {kOrange.color,        kCaution.color,       kSkyBlue.color,
                                       Color::Hex(0x3CC45A), Color::Hex(0xFF5FA2), kWhite};
    const ParticleSettings confetti{.shape = ParticleShape::Confetti,
                                    .duration = 2,
                                    .bursts = {{0, 70}, {0.6f, 40}, {1.4f, 40}},
                                    .area = {5, 0, 3},
                                    .spread = 20,
                                    .startLifetime = 3.5f,
                                    .startSpeed = 17,
                                    .startSize = 0.28f,
                                    .variation = 0.5f,
                                    .colors = colors,
                                    .spin = 400,
                                    .gravity = 5,
                                    .drag = 0.85f};
    const ParticleSettings fireworks{.shape = ParticleShape::Star,
                                     .duration = 2,
                                     .bursts = {{0.15f, 36}, {0.9f, 36}, {1.7f, 36}},
                                     .spread = 180,
                                     .startLifetime = 0.9f,
                                     .startSpeed = 9,
                                     .startSize = 0.6f,
                                     .variation = 0.15f,
                                     .colors = colors,
                                     .spin = 200,
                                     .gravity = 3,
                                     .drag = 0.8f};
    SceneObject& cannon = site.Stand("Confetti", distance);
    // Off before the particle systems are added, so that nothing fires while the level is being
    // built. The fireworks are a child of the cannon and go with it.
    cannon.SetActive(false);
    cannon.Add<ParticleSystem>(confetti);
    cannon.AddChild("Fireworks", {3, 7.5f, 7}).Add<ParticleSystem>(fireworks);
    return cannon;
}

/// Takes over at the line, and watches the bike together with what lies in wait for it.
SceneObject& AddFinishCamera(const LevelSite& site, float line) {
    auto& group = SceneObject::Create("FinishGroup").Add<TargetGroup>();
    // The first member gets a weight but no target here. The group is therefore also registered in
    // level.targetGroups, where other code can reach it. The second member is a fixed point 3 m
    // before the mattress.
    group.members = {{.weight = 0.7f}, {site.Stand("FinishFocus", line + kMattress - 3, 2.4f)}};
    site.level.targetGroups.push_back(group);

    SceneObject& object = site.Stand("FinishCamera", line + kTyreWall - 1, 3.6f, -9);
    object.SetActive(false);
    auto& camera = object.Add<VirtualCamera>();
    camera.priority = 20;
    camera.lookAt = group.Object();
    camera.lookDamping = 1.2f;
    camera.screenPosition = {0, -0.15f};
    return object;
}

}  // namespace

void AddStart(LevelSite& site) {
    site.AddTrigger(kSpawn, {.triggerType = TRIGGERTYPE::StartPoint, .postionOffset = kUp * kSpawnHeight});
    site.level.barrierAnimator = AddBarrier(site);
    AddTyreWall(site, kSpawn - kWallBehind, Tags::kNoCollison);
}

void AddFinish(LevelSite& site) {
    const float line = site.track->FinishLine();
    site.AddTrigger(
        line, {.triggerType = TRIGGERTYPE::EndPoint, .onTrigger = Bind(site.sceneData, &SceneDataHelper::FinishLine)});
    // Keeps the verge clear from 2 m before the line to 4 m past the front of the mattress. It has
    // to grow if kMattress or the obstacles move beyond that.
    site.verges.push_back({{line - 2, line + kMattress + 4}, Verge::Clear});
    AddTyreWall(site, line + kTyreWall, Tags::kFinishCrash);
    AddSkittles(site, line + kSkittles);
    AddMattress(site, line + kMattress);

    SceneObject& arch = site.Stand("FinishArch", line);
    arch.Add<MeshRenderer>(MeshOf<ModelArch>());
    // These three objects arrive inactive. The first confetti cannon stands 7 m past the line, the
    // second 3 m before the skittles, at 19.6 m.
    arch.Add<FinishEffect>().finishEffects = {AddConfetti(site, line + 7), AddConfetti(site, line + kSkittles - 3),
                                              AddFinishCamera(site, line)};
    site.sceneData.finishEffect = arch;
}
