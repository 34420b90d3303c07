/*
 * Builds the boulder, rockfall, train and crossing props. While the level is being built, each
 * builder lays a spline, puts one or more deadly followers on it and registers the triggers that
 * will set them going. Later the bike sets off a trigger, which starts the followers, and each is
 * switched off when it reaches the end of its path. The two chases share PlanChase for the course
 * and CueChase for the start, and have a Pursuer to adjust their pace, while the rockfall and the
 * crossing run across the track at the speed they were given.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/Effects.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "content/props/Pursuer.h"
#include "content/props/RailwayModels.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OnHit.h"
#include "gameplay/TrainMove.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

// Boulders and trains: deadly things that run along a path of their own, after the bike or across its way.

namespace {

// Shared by the models, the rolling motion and the height of the paths, so that a boulder touches
// the ground it runs over and turns at the matching rate.
constexpr float kBoulderRadius = 2;
constexpr float kHeadStart = 24;                      // of the bike, when a chase begins
constexpr float kLineBehind = 68, kLineInFront = 62;  // how far the railway of a crossing reaches

// The colours are template parameters because MeshOf needs a plain function that takes only the
// builder. Each pair of colours thus becomes a function, and a cached mesh, of its own.
template <std::uint32_t kStone, std::uint32_t kLumps>
void ModelBoulder(MeshBuilder& m) {
    m.Use(kStone).Rock(Vec3(0), Vec3(kBoulderRadius), 3, 0.14f, true);
    m.Use(kLumps).Around(Axis::Y, 3, [&] {
        m.Rock({1.1f, 0.75f, 0}, {0.95f, 0.8f, 1.2f}, 5).Rock({0.5f, -1, 0.8f}, {1.1f, 0.8f, 0.85f}, 6);
    });
}

/// A round bale on its side, with its axle along x.
void ModelRoundBale(MeshBuilder& m) {
    constexpr float kHalf = 1.5f, kRadius = kBoulderRadius;
    constexpr Paint kStraw = 0xEBC65Au;
    m.Use(kStraw).Mirrored(Axis::X, [&] {
        // The profile is half a bale, from the middle out to a bevelled edge and in to the axle,
        // and mirroring supplies the other half.
        m.Lathe(Vec3(0), kRight, {{kRadius, 0}, {kRadius, kHalf - 0.3f}, {kRadius - 0.3f, kHalf}, {0, kHalf}}, 14);
    });
    std::vector<Vec3> coil;
    // The spiral's radius grows by 0.42 m a turn and ends near 1.67, just inside the flat end
    // face, which reaches 1.7 before the bevel.
    for (float turns = 0.3f; turns < 4; turns += 0.08f) {
        coil.push_back(kRight * kHalf + AngleAxis(360 * turns, kRight) * kUp * (0.42f * turns));
    }
    m.Mirrored(Axis::X, [&] {
        m.Use(kStraw.Shade(0.72f)).Tube(coil, 0.06f, 4);
        m.Use(kDanger).Cylinder({0.6f, 0, 0}, {0.85f, 0, 0}, kRadius + 0.03f, 14);
        m.Use(kStraw.Shade(1.1f)).Around(Axis::X, 9, [&] { m.Cone({1.2f, 1.8f, 0}, {1.6f, 2.2f, 0.3f}, 0.1f, 0, 3); });
    });
}

/// What comes rolling in a theme.
const MeshRef& BoulderMesh(LEVELTHEME theme) {
    switch (theme) {
        case LEVELTHEME::Snow: return MeshOf<ModelBoulder<0x59627A, 0xF4F8FF>>();
        case LEVELTHEME::Village: return MeshOf<ModelRoundBale>();
        default: return MeshOf<ModelBoulder<0xA8442C, 0x7E3222>>();
    }
}

void ModelFencePanel(MeshBuilder& m) {
    m.Use(kWood).Row(3, {0.4f, 0, 0}, [&] { m.Box({-0.4f, 0, 0}, {0.3f, 1.6f, 0.08f}); });
    m.Use(kDanger).Box({0, 0.3f, -0.07f}, {1.2f, 0.22f, 0.06f});
}

/// Turns its object over as its parent travels.
class Rolling : public Component {
    // Starting afresh here keeps a move made while the object was off from counting as rolling.
    void OnEnable() override { last_ = Object().Position(); }
    void OnUpdate() override {
        // Distance over radius is the angle in radians, so 2 m of travel turns the model by 1
        // radian, about 57 degrees. The turn is applied in the parent's frame, which keeps the
        // axle level however far the model has turned, and normalising stops rounding errors from
        // building up.
        const float rolled = glm::distance(std::exchange(last_, Object().Position()), Object().Position());
        Object().SetLocalRotation(
            glm::normalize(AngleAxis(Degrees(rolled / kBoulderRadius), kRight) * Object().LocalRotation()));
    }
    Vec3 last_{0};
};

/// A deadly body that waits on a path, `along` metres from its start.
SplineFollower& AddRunner(SceneObject& object, Spline& path, float along, float speed) {
    object.SetLayer(Layers::kHazard);
    object.Add<OnKill>();
    RigidBody& body = MakeMachine(object);
    // The spline decides where the body goes, so gravity must not pull it off its course, nor
    // sleep stop it.
    body.useGravity = body.canSleep = false;
    auto& follower = object.Add<SplineFollower>();
    follower.spline = path;
    follower.followSpeed = speed;
    // The follower wants a fraction of the path, not metres.
    follower.SetPercent(along / path.Length());
    return follower;
}

SplineFollower& AddBoulder(const LevelSite& site, Spline& path, float speed) {
    SceneObject& boulder = site.level.itemsSpawn->AddChild("Boulder");
    SplineFollower& follower = AddRunner(boulder, path, 0, speed);
    boulder.Add<SphereCollider>(kBoulderRadius - 0.15f);
    // Only the model rolls. The collider and the dust belong to the parent, so the dust stays
    // underneath.
    AddModel(boulder, "Model", BoulderMesh(site.theme)).Object().Add<Rolling>();

    SceneObject& dust = boulder.AddChild("Dust", kUp * -1.6f);
    dust.SetActive(false);
    dust.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .rate = 22,
                                              .area = {2.5f, 0, 1},
                                              .spread = 60,
                                              .startLifetime = 0.8f,
                                              .startSpeed = 3,
                                              .startSize = 2,
                                              .colors = {LookOf(site.theme).dust.WithAlpha(0.6f)}});
    follower.onEndReached = Switch(boulder, false);
    return follower;
}

void Roll(SplineFollower& boulder) {
    boulder.Object().SetActive(true);
    // The child is found by the name that AddBoulder gives it. The dust stays off until now, so
    // that a boulder waiting in sight raises none.
    boulder.Object().FindChild("Dust")->SetActive(true);
    boulder.Object().Get<RigidBody>()->SetKinematic(false);
    boulder.follow = true;
}

/// A train whose front is `nose` metres along the path. Its followers are listed from the front.
TrainMove& AddTrain(const LevelSite& site, Spline& path, float nose, int cars, float speed) {
    auto& train = site.level.itemsSpawn->AddChild("Train").Add<TrainMove>();
    for (int i = 0; i < cars; ++i) {
        const MeshRef& mesh = i == 0  ? MeshOf<ModelLocomotive>()
                              : i % 2 ? MeshOf<ModelBoxcar>()
                                      : MeshOf<ModelTankCar>();
        SceneObject& car = AddModel(train.Object(), "Car", mesh).Object();
        // Followers are placed by their middle, half a car behind the front. With `nose` at 22.2,
        // three cars lie at 18.5, 11.1 and 3.7.
        SplineFollower& follower = AddRunner(car, path, nose - (i + 0.5f) * kCarLength, speed);
        // Lifts the box so that it spans 0.2 to 3.5 m above the rails.
        car.Add<BoxCollider>(kCarSize, kUp * (kCarSize.y / 2 + 0.2f));
        follower.onEndReached = Switch(car, false);
        // Both lists are filled in the same order, so one index means the same car in each, and
        // the locomotive is first. There must be at least one car, since the sound and the steam
        // are attached to the front one.
        train.trainRigs.push_back(car.Get<RigidBody>());
        train.trainsSplines.push_back({follower});
    }
    SceneObject& locomotive = train.trainRigs.front()->Object();
    train.audioSource = AddLoop(locomotive, "Train", 25);
    // AddLoop makes a source that plays when enabled, so disabling it keeps a waiting train quiet.
    train.audioSource->SetEnabled(false);
    locomotive.AddChild("Steam", {0, 4.4f, 2.3f})
        .Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .rate = 14,
                                              .startLifetime = 1.1f,
                                              .startSpeed = 4,
                                              .startSize = 2,
                                              .spin = 50,
                                              .sizeOverLife = Curve::Linear({{0, 0.35f}, {1, 1.3f}})});
    return train;
}

/// The course of a chase: along the track's surface from well behind its start, and down into the gap that ends it.
struct Chase {
    Stretch stretch;
    Ref<Spline> path;
    std::vector<Vec3> points;  ///< a metre of track apart, from `origin`
    float origin = 0;

    /// Metres along the path of a distance along the track.
    float Along(float distance) const {
        // Points are a metre apart, so the whole metres since `origin` are the index: with
        // `origin` at 76, a distance of 80 gives point 4. Distances beyond either end use the
        // nearest end point. Projecting that point on the path is needed because the path's own
        // length doesn't match distance along the track.
        const auto index = std::min(static_cast<std::size_t>(std::max(0.0f, distance - origin)), points.size() - 1);
        return path->Project(points[index]).percent * path->Length();
    }
};

Chase PlanChase(LevelSite& site, const PropDef& def, float clearance, float tail) {
    // `length` is a minimum. The chase ends in the first gap that reaches beyond it: at 100 with a
    // length of 60, a gap from 150 to 165 will do.
    const float least = def.at + def.Number("length", {10, 900}, 10);
    const auto& pieces = site.track->Pieces();
    const auto gap = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return piece.shape == Shape::Gap && piece.End() > least; });
    if (gap == pieces.end()) def.Fail("length", "needs a gap after it, for the chase to end in");

    // The course begins far enough back for the head start, and for `tail` metres of vehicle
    // behind the pursuer's front.
    Chase chase{.stretch = {def.at, gap->start}, .origin = def.at - kHeadStart - tail};
    for (float distance = chase.origin; distance < gap->start; ++distance)
        chase.points.push_back(site.track->Above(distance, clearance));
    // The plunge is added to a copy, so that `points` keeps matching distances along the track, as
    // Along requires.
    std::vector<Vec3> course = chase.points;
    // The drop uses about half of a short gap, and at most 12 m of a long one: 10 m gives 5.5, 30
    // m gives 12.
    const float reach = std::min(gap->length * 0.55f, 12.0f);
    // x is a share of `reach` and y is metres relative to the gap's base plus the clearance. The
    // last two points share their x, so the fall ends straight down.
    for (const Vec2 plunge : {Vec2(0.45f, -0.5f), Vec2(0.85f, -5), Vec2(1, -14), Vec2(1, -60)}) {
        course.push_back(site.track->Point(gap->start + reach * plunge.x, gap->base + clearance + plunge.y));
    }
    chase.path = site.AddPath("ChasePath", course);
    site.framing->chases.push_back({def.at, gap->End()});
    return chase;
}

/// Calls `begin` with the pursuer's starting place when the bike enters the chase, or leaves a checkpoint within it.
void CueChase(const LevelSite& site, const Chase& chase, const std::function<void(float along)>& begin) {
    std::vector<float> starts = {chase.stretch.from};
    for (const float checkpoint : site.checkpoints) {
        // A bike that starts again from a checkpoint inside the chase never crosses the first
        // trigger, so each such checkpoint gets one as well.
        const float cue = site.CueDistance(checkpoint, 0);
        if (chase.stretch.Contains(cue)) starts.push_back(cue);
    }
    // Shared by all the triggers, so that the first one reached starts the chase and the later
    // ones do nothing.
    const auto begun = std::make_shared<bool>(false);
    for (const float start : starts) {
        // The starting place is worked out now and stored in the closure, which therefore doesn't
        // depend on `chase` still existing when the trigger fires.
        site.AddTrigger(start, {.onTrigger = [=, along = chase.Along(start - kHeadStart)] {
                            if (!std::exchange(*begun, true)) begin(along);
                        }});
    }
}

void AddRails(const LevelSite& site, std::vector<Vec3> path) {
    // The mesh is built later, when first drawn, so the closure has to own the points.
    const MeshRef mesh = Mesh::Deferred([path = std::move(path)](MeshBuilder& m) { ModelRails(m, path); });
    AddModel(*site.level.itemsSpawn, "Rails", mesh).castShadows = false;
}

/// Rails along a stretch, in lengths that can be culled.
void AddTrackRails(const LevelSite& site, Stretch stretch) {
    constexpr float kRailLength = 24;
    for (float from = stretch.from; from + 1 < stretch.to; from += kRailLength) {
        std::vector<Vec3> path;
        // The end is included, so neighbouring lengths share a point and leave no break: 0 to 24,
        // then 24 to 48. The outer condition ensures at least two points, enough for one segment.
        for (int metre = 0; metre <= kRailLength && from + metre < stretch.to; ++metre) {
            path.push_back(site.track->Above(from + metre));
        }
        AddRails(site, std::move(path));
    }
}

/// A bike that rides into the lowered boom snaps it off.
void SnapBoom(SceneObject& boom) {
    constexpr float kLowered = 0.7f, kReach = 2;  // of its upright, and metres above it
    const Vec3 bike = LevelManager::Instance().currentBikeController->body->Position();
    // On an upright post, 0.7 means a boom within about 46 degrees of level. A raised boom is left
    // alone, as is one that the bike clears by more than 2 m.
    if (boom.Up().y < kLowered || bike.y > boom.Position().y + kReach) return;
    boom.SetActive(false);
    for (const Paint paint : {kDanger, kPaintWhite}) Instantiate(Effects::Debris(paint.color), bike + kUp, kNoRotation);
    // The sound goes on the post, because the boom has just been switched off.
    AudioSource& crack = AddLoop(*boom.Parent(), "ImpactWood", 20);
    crack.loop = false;
    crack.Play();
}

/// Its clip "Close" lowers the boom and flashes the lamps for `seconds`, then raises the boom again.
Animator& AddCrossingGate(const LevelSite& site, float distance, float seconds) {
    SceneObject& post = site.Stand("CrossingGate", distance, 0, 3.3f);
    post.Add<MeshRenderer>(MeshOf<ModelCrossingPost>());
    const Ref<SceneObject> boom = AddModel(post, "Boom", MeshOf<ModelCrossingBoom>(), {-0.32f, 1.05f, 0}).Object();
    const Ref<SceneObject> lamp = AddModel(post, "Lamp", MeshOf<ModelCrossingLamp>()).Object();
    const auto pose = [=](float t) {
        const float time = t * seconds;
        // The boom takes 0.8 s to come down and the last 0.6 s to go up. With `seconds` at 5 this
        // is 1 from 0.8 to 4.4, and 0 at both ends.
        const float lowered = SmoothStep(0, 0.8f, time) - SmoothStep(seconds - 0.6f, seconds, time);
        // The lamp changes sides every 0.3 s, which makes one object look like two flashing in
        // turn.
        const float side = std::fmod(time, 0.6f) < 0.3f ? -0.42f : 0.42f;
        boom->SetLocalEuler({82 * (1 - lowered), 0, 0});
        lamp->SetActive(lowered > 0);
        lamp->SetLocalPosition(AngleAxis(35, kUp) * Vec3(side, 2.7f, -0.2f));
    };
    // Sets the gate open and dark before the clip has ever played.
    pose(0);
    site.AddTrigger(distance - 0.3f, {.onTrigger = [boom] { SnapBoom(*boom); }});
    auto& animator = post.Add<Animator>();
    animator.clips["Close"] = {.seconds = seconds, .pose = pose};
    return animator;
}

/// Height over the track, at a depth, of the chute down which a rockfall comes.
float ChuteHeight(float depth) {
    // Flat up to a depth of 4, then a parabola that leaves the flat without a kink: at 20 it is
    // 0.022 * 16 * 16, about 5.6 m.
    return depth > 4 ? 0.022f * (depth - 4) * (depth - 4) : 0;
}

void ModelChute(MeshBuilder& m, const ThemeLook& look) {
    MeshBuilder::Outline side = {{3.1f, -3}};
    // The top edge follows the same curve as the boulder's path, so the boulder appears to roll on
    // it. The points at -3 close the outline below ground.
    for (float depth = 3.1f; depth < 25; depth += 3) side.push_back({depth, ChuteHeight(depth) + 0.02f});
    side.push_back({32, -3});
    m.Use(look.ground).Extrude(side, Axis::X, -2.6f, 2.6f);
    m.Mirrored(Axis::X, [&] {
        for (int i = 0; i < 6; ++i) {
            const float depth = 6.5f + 3.3f * i, height = ChuteHeight(depth);
            m.Use(look.rock).Rock({3.6f, height / 3, depth}, {1.3f + 0.2f * i, 0.6f + height * 0.6f, 2.3f}, i);
            m.Use(look.ground).Rock({3.6f + 0.3f * i, 0, depth + 0.8f}, {1 + 0.8f * i, 0.2f + height, 3}, i + 6);
        }
    });
}

}  // namespace

void Props::Boulder(LevelSite& site, const PropDef& def) {
    const float speed = def.Number("speed", {3, 25}, 11);
    // A clearance of one radius makes the centre of the boulder run where its surface just meets
    // the track.
    const Chase chase = PlanChase(site, def, kBoulderRadius, 0);
    SplineFollower& boulder = AddBoulder(site, *chase.path, speed);
    boulder.Object().SetActive(false);
    // The Pursuer sits on the boulder itself, so it is off until the chase begins. It stops
    // hurrying at 5.5 m from centre to bike, which leaves 3.5 m in front of the boulder.
    boulder.Object().Add<Pursuer>(std::vector{Ref(boulder)}, speed, kBoulderRadius + 3.5f);
    CueChase(site, chase, [boulder = Ref(boulder)](float along) {
        // The place is set first, so that the boulder is already there when Roll shows it.
        boulder->SetPercent(along / boulder->spline->Length());
        Roll(*boulder);
    });
}

void Props::Rockfall(LevelSite& site, const PropDef& def) {
    constexpr float kTop = 20;
    const float seconds = def.Number("seconds", {0.8f, 8}, 2);
    std::vector<Vec3> course;
    // The course runs from the top of the chute, over the track at depth 0, and on to depth -24,
    // always one radius above the surface.
    for (float depth = kTop; depth > -26; depth -= 2)
        course.push_back(site.track->Above(def.at, ChuteHeight(depth) + kBoulderRadius, depth));
    Spline& path = site.AddPath("RockfallPath", course);
    // The speed is the length of path down to the track divided by `seconds`, so the boulder
    // reaches the track that long after it is let go: 22 m in 2 s would be 11 m/s. It isn't
    // switched off here, and waits in view at the top.
    SplineFollower& boulder =
        AddBoulder(site, path, path.Project(site.track->Above(def.at)).percent * path.Length() / seconds);

    auto& smash = boulder.Object().Add<OnHitBreakableObject>();
    smash.clip = AddLoop(boulder.Object(), "ImpactRock", 30);
    smash.clip->loop = false;
    smash.clip->SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        // Four panels of 1.2 m stand 1.25 m apart, from -1.875 to 1.875 around the crossing point,
        // in the boulder's way.
        SceneObject& panel = site.Stand("Fence", def.at + (i - 1.5f) * 1.25f, 0.82f, 3.3f);
        panel.SetLayer(Layers::kPlane);
        panel.Add<MeshRenderer>(MeshOf<ModelFencePanel>());
        panel.Add<BoxCollider>(Vec3(1.2f, 1.6f, 0.2f));
        panel.Add<RigidBody>(0.5f, true);
    }
    // Captures the theme by value, since the mesh is built later than this call.
    site.Stand("Chute", def.at).Add<MeshRenderer>(Mesh::Deferred([theme = site.theme](MeshBuilder& m) {
        ModelChute(m, LookOf(theme));
    }));
    site.verges.push_back({{def.at - 5, def.at + 5}, Verge::Crossing});
    site.ShowEarly(def.at);
    site.Cue(def.at, def.Number("lead", {5, 150}, 48), [boulder = Ref(boulder)] { Roll(*boulder); });
}

void Props::Train(LevelSite& site, const PropDef& def) {
    constexpr int kCars = 3;
    const float speed = def.Number("speed", {3, 25}, 11);
    // The tail is the whole length of the train, so that its last car still has path under it when
    // the front starts 24 m behind the bike.
    const Chase chase = PlanChase(site, def, 0.1f, kCars * kCarLength);
    TrainMove& train = AddTrain(site, *chase.path, kCars * kCarLength, kCars, speed);
    train.Object().SetActive(false);
    AddTrackRails(site, {def.at - 12, chase.stretch.to});

    std::vector<Ref<SplineFollower>> cars;
    for (const TrainPos& car : train.trainsSplines) cars.push_back(car.spline);
    // The distance is measured from the locomotive's middle, so half a car is added to keep 3.5 m
    // in front of its nose.
    train.Object().Add<Pursuer>(cars, speed, kCarLength / 2 + 3.5f);
    CueChase(site, chase, [train = Ref(train), length = chase.path->Length()](float along) {
        for (TrainPos& car : train->trainsSplines) {
            // `along` is the front of each car in turn, while the follower's place is its middle
            // as a fraction of the path. On a path of 200 m with the front at 22.2, the first two
            // get 0.0925 and 0.0555.
            car.posOnSpline = (along - kCarLength / 2) / length;
            along -= kCarLength;
        }
        train->Object().SetActive(true);
        train->MoveSecondPlace();
    });
}

void Props::Crossing(LevelSite& site, const PropDef& def) {
    constexpr float kApproach = 18;  // from where the train waits to the track
    const int cars = def.Count("cars", {1, 6}, 6);
    const float speed = def.Number("speed", {5, 30}, 13);
    std::vector<Vec3> line;
    for (float depth = kLineBehind; depth > -kLineInFront; --depth)
        line.push_back(site.track->Above(def.at, 0.02f, depth));
    // The path starts at depth 68, so a front 50 m along it waits 18 m from the track. Six cars
    // take 44.4 m and still fit on the line behind it, which a higher limit on `cars` would have
    // to respect.
    TrainMove& train = AddTrain(site, site.AddPath("Railway", line), kLineBehind - kApproach, cars, speed);
    AddRails(site, line);
    site.verges.push_back({{def.at - 5, def.at + 5}, Verge::Crossing});

    Binding close = Bind(train, &TrainMove::MoveTrain);
    // The gate stays busy until the whole train has passed: 6 cars at 13 m/s need (18 + 44.4 +
    // 1.5) / 13 + 0.3, about 5.2 s.
    Animator& gate = AddCrossingGate(site, def.at - 3.6f, (kApproach + cars * kCarLength + 1.5f) / speed + 0.3f);
    // One action starts both train and gate, because the clip's length is reckoned from the moment
    // the train sets off.
    close.Add(Bind(gate, &Animator::SetTrigger, "Close"));
    site.ShowEarly(def.at);
    site.Cue(def.at, def.Number("lead", {10, 150}, 50), close);
}
