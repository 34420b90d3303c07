/*
 * Lays a plank bridge over a gap and, if asked, brings it down. AddPlanks puts the planks in place
 * and hands the same bodies to a PlankTumbler, which gives each a push once something else has let
 * it go. That something is an OnPlatformFalling made by AddRelease: one for each short section,
 * set off by a hidden crack that follows the bike, or a single one for the whole bridge, set off
 * ahead of it.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "content/props/Pursuer.h"
#include "gameplay/OnPlatformFalling.h"
#include "platform/core/Random.h"

namespace {

// The order must match the list of words in Props::Bridge, whose index is cast to this type.
enum class Falls { Behind, Ahead, Never };

constexpr float kPlankLength = 0.9f, kPlankThickness = 0.24f, kBridgeWidth = 4.4f;
constexpr std::size_t kPlanksPerSection = 2;
constexpr float kFallSeconds = 1.6f;  // by then a plank is out of sight
constexpr float kCrackDepth = 3.2f;   // under the deck, where the bike sets off nothing

/// Sends each plank on its way as it comes loose: left to gravity, it would be out of the picture before it had moved.
class PlankTumbler : public Component {
public:
    explicit PlankTumbler(std::vector<Ref<RigidBody>> planks) : held_(std::move(planks)) {}

private:
    void OnFixedUpdate() override {
        // A plank stays on the list while it is kinematic. The first step that finds it loose
        // pushes it and drops it from the list, so it is pushed only once.
        std::erase_if(held_, [this](Ref<RigidBody> plank) {
            if (plank->IsKinematic()) return false;
            plank->SetVelocity({0, random_.Range(-7, -4), random_.Range(-1, 1)});
            plank->SetAngularVelocity({random_.Range(-1.5f, 1.5f), 0, random_.Range(-5, 5)});
            plank->After(kFallSeconds, Switch(plank->Object(), false));
            return true;
        });
    }

    std::vector<Ref<RigidBody>> held_;
    Random random_;
};

void ModelPlank(MeshBuilder& m) {
    m.Use(kWood).Box({-0.22f, 0, 0.06f}, {0.41f, kPlankThickness, kBridgeWidth});
    m.Use(kWood.Shade(0.86f)).Box({0.23f, 0, -0.08f}, {0.41f, kPlankThickness, kBridgeWidth});
    // As long as the widest spacing of planks, so the beams of neighbours meet in one line.
    m.Use(kDarkWood).Mirrored(Axis::Z, [&] { m.Box({0, -0.26f, 1.8f}, {kPlankLength, 0.3f, 0.24f}); });
    m.Box({0, 0.5f, 2.05f}, {0.12f, 1.1f, 0.12f}).Use(0xE6D2A0u).Box({0, 0.9f, 2.05f}, {kPlankLength, 0.07f, 0.07f});
}

void ModelBridgeHead(MeshBuilder& m) {
    m.Use(kDarkWood)
        .Cylinder({0, -1.5f, 2.5f}, {0, 1.9f, 2.5f}, 0.2f, 6)
        .Cylinder({0, -1.5f, -2.5f}, {0, 0.7f, -2.5f}, 0.2f, 6);
}

std::vector<Ref<RigidBody>> AddPlanks(const LevelSite& site, const Piece& gap) {
    // Measured along the slope and rounded up, so the spacing never exceeds kPlankLength. A level
    // gap of 8 m gives 8.89, hence 9 planks of 0.889 m.
    const int count = static_cast<int>(std::ceil(std::hypot(gap.length, gap.rise) / kPlankLength));
    std::vector<Ref<RigidBody>> planks;
    for (int i = 0; i < count; ++i) {
        SceneObject& plank = site.Lay("Plank", gap.start + gap.length * (i + 0.5f) / count);
        // Sinks the plank by half its thickness, which brings its top, not its middle, to the line
        // of the deck.
        plank.SetPosition(plank.Position() - plank.Up() * kPlankThickness / 2.0f);
        plank.Add<BoxCollider>(Vec3(std::hypot(gap.length, gap.rise) / count, kPlankThickness, kBridgeWidth));
        // Turns of -2, 0, 2, -1 and 1 degrees, over and over. Only the model is turned; the
        // colliders stay square and meet without gaps.
        AddModel(plank, "Model", MeshOf<ModelPlank>()).Object().SetLocalEuler({0, i * 7 % 5 - 2, 0});
        planks.push_back(plank.Add<RigidBody>(0.5f, true));
    }
    site.level.itemsSpawn->Add<PlankTumbler>(planks);
    return planks;
}

OnPlatformFalling& AddRelease(SceneObject& object, BREAKTYPE type, std::vector<Ref<RigidBody>> planks) {
    object.Add<BoxCollider>().SetTrigger();
    auto& release = object.Add<OnPlatformFalling>();
    release.noColission = true;
    release.sound = AudioClip::Find("PlatformBreak");
    release.breakType = type;
    release.rbs = std::move(planks);
    // Comes after the fields are filled, as it takes no arguments and has only them to go by.
    release.BreakType();
    return release;
}

/// An unseen crack runs after the bike, under the deck, and brings the bridge down section by section.
void CollapseBehind(const LevelSite& site, const Piece& gap, const std::vector<Ref<RigidBody>>& planks, float speed) {
    for (std::size_t first = 0; first < planks.size(); first += kPlanksPerSection) {
        SceneObject& section = site.Stand("Section", gap.start);
        // The trigger hangs under the section's last plank, so the crack has passed the others
        // before they fall. Of 9 planks, the fifth section holds just one, and the minimum keeps
        // the index at 8.
        section.SetPosition(planks[std::min(first + kPlanksPerSection, planks.size()) - 1]->Object().Position() -
                            kUp * kCrackDepth);
        const auto end = planks.begin() + std::min(first + kPlanksPerSection, planks.size());
        AddRelease(section, BREAKTYPE::Slow, {planks.begin() + first, end});
    }
    const auto under = [&](float distance) {
        return site.track->Point(distance, gap.HeightAt(distance) - kCrackDepth);
    };
    SceneObject& crack = site.level.itemsSpawn->AddChild("Crack");
    // Keeps the crack itself from touching the bike.
    crack.SetLayer(Layers::kMotorcycleIgnore);
    crack.Add<SphereCollider>(0.4f);
    MakeMachine(crack);
    auto& follower = crack.Add<SplineFollower>();
    follower.spline = site.AddPath("CrackPath", {under(gap.start - 5), under(gap.start), under(gap.End())});
    follower.SetPercent(0);

    follower.followSpeed = speed;
    crack.Add<Pursuer>(std::vector{Ref(follower)}, speed, /*closest=*/1.5f);
    // The crack waits 5 m before the gap and is let go when the bike is 1 m onto it, which gives
    // the bike a start of 6 m.
    site.Cue(gap.start + 1, 0, [follower = Ref(follower)] { follower->follow = true; });
    site.framing->chases.push_back({gap.start - 8, gap.End()});
}

}  // namespace

void Props::Bridge(LevelSite& site, const PropDef& def) {
    const Piece& gap = def.piece;
    const auto falls = static_cast<Falls>(def.Choice("falls", {"behind", "ahead", "never"}, 0));
    const std::vector<Ref<RigidBody>> planks = AddPlanks(site, gap);
    for (const float end : {gap.start - 0.2f, gap.End() + 0.2f}) {
        site.Stand("BridgeHead", end).Add<MeshRenderer>(MeshOf<ModelBridgeHead>());
    }
    if (falls == Falls::Behind) CollapseBehind(site, gap, planks, def.Number("speed", {3, 25}, 10));
    // The planks of a bridge that never falls just stay held.
    if (falls != Falls::Ahead) return;

    site.ShowEarly(gap.start);
    SceneObject& cue = site.Stand("Collapse", site.CueDistance(gap.start, def.Number("lead", {2, 80}, 16)));
    AddRelease(cue, BREAKTYPE::Instance, planks);
    // Replaces the size that AddRelease left at its default.
    cue.Get<BoxCollider>()->SetSize({0.3f, 50, 8});  // a bike in the air sets it off too
}
