/*
 * Builds a small track from a list of ground points, puts a bike on it ready to ride, and steps
 * the engine under a test's control. The constructor lays the ground and its spline first, then
 * the scene objects the game expects, then the bike, which needs that spline. Tests advance time
 * with Run or RunUntil and read the bike back in track terms through Place, Speed and Pitch.
 * ToWorld turns those terms into world positions for both the ground and the spawn.
 */
#include "gameplay/TestTrack.h"

#include "content/bikes/Bikes.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/SceneDataHelper.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/render/PostProcess.h"
#include "platform/scene/Assets.h"
#include "platform/tween/Animator.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kSpawnHeight = 0.45f;
constexpr float kFacet = 1.5f;  ///< metres of ground to a pair of triangles

}  // namespace

TestTrack::TestTrack(const Setup& setup) : setup_(setup) {
    RegisterBikes();
    // Ragdoll parts are made to collide with one another and with the bike.
    if (setup.afterACrash) {
        Physics::IgnoreLayerCollision(Layers::kRagdoll, Layers::kRagdoll, false);
        Physics::IgnoreLayerCollision(Layers::kRagdoll, Layers::kMotorcycle, false);
    }
    LayGround();
    SetScene();

    const Quat facing = FromEuler({0, 180, 0}), tilt = FromEuler({0, 0, setup.startPitch});
    // The height is measured at right angles to the slope. A start pitch of 30 moves the spawn by
    // about 0.39 up and 0.225 back.
    const Vec3 spawn = ToWorld(setup.start) + facing * tilt * kUp * kSpawnHeight;
    SceneObject& root = Instantiate(*Assets::Find(setup.bike), spawn, facing);
    for (SceneObject* part : root.Children()) {  // the root stays level: auto-balance goes by it
        // Position and rotation are both turned, so the parts swing round the root as one piece.
        // With the rotation alone, the wheels would stay at the height they have on level ground.
        part->SetLocalPosition(tilt * part->LocalPosition());
        part->SetLocalRotation(tilt * part->LocalRotation());
    }
    bike_ = root.Get<BikeController>();
    bike_->spline = spline_;
    LevelManager::Instance().currentBikeController = bike_;
    GameManager::Instance().gameStatus = GAMESTATUS::Playing;
}

// The check sits in the destructor so that it covers whatever a test did with the track.
TestTrack::~TestTrack() {
    EXPECT_EQ(Engine::FailureCount(), 0);
}

// A radius of 0 means a straight track and also avoids the division. Otherwise the distance
// becomes an angle on a circle centred at z = -radius: with radius 50, a distance of 78.5 is a
// quarter turn and ends near x = -50, z = -50.
Vec3 TestTrack::ToWorld(Vec2 place, float aside) const {
    const float radius = setup_.bendRadius;
    if (radius == 0) return {-place.x, place.y, aside};
    const float turn = place.x / radius;
    return {-(radius + aside) * std::sin(turn), place.y, (radius + aside) * std::cos(turn) - radius};
}

void TestTrack::LayGround() {
    std::vector<Vec3> vertices, line;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 1; i < setup_.ground.size(); ++i) {
        const Vec2 from = setup_.ground[i - 1], to = setup_.ground[i];
        // Rounding up keeps facets no longer than kFacet: 4 metres become 3 facets of 1.33.
        const float facets = std::ceil(glm::distance(from, to) / kFacet);
        // Segments after the first start at facet 1, because their first edge is already there as
        // the end of the previous segment.
        for (float facet = i > 1; facet <= facets; ++facet) {
            const Vec2 place = Lerp(from, to, facet / facets);
            const auto next = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {ToWorld(place, -3), ToWorld(place, 3)});
            // The new pair is joined to the one before it. For next = 2 the triangles are 0, 1, 2
            // and 1, 3, 2.
            if (next > 0) indices.insert(indices.end(), {next - 2, next - 1, next, next - 1, next + 1, next});
        }
    }
    // The line stays at height 0 whatever the ground does, so distances along it are horizontal.
    // It takes a point every 2 metres and may end short of the last ground point.
    for (float at = setup_.ground.front().x; at <= setup_.ground.back().x; at += 2) line.push_back(ToWorld({at, 0}));

    SceneObject& track = SceneObject::Create("Track");
    track.Add<MeshCollider>(vertices, indices).material.friction = setup_.friction;
    spline_ = track.Add<Spline>();
    spline_->SetPoints(line);
}

void TestTrack::SetScene() {
    SceneObject& level = SceneObject::Create("Level");
    LevelSetting& setting = level.Add<LevelSetting>();
    setting.targetLookAt = level.AddChild("Carrier").AddChild("LookTarget");
    setting.levelTriggers.push_back({.go = level});
    LevelManager::Instance().currentLevelSetting = setting;

    SceneDataHelper& scene = level.Add<SceneDataHelper>();
    scene.SetEnabled(false);
    scene.postVolume = level.Add<PostProcess>();
    GUIManager& hub = GUIManager::Instance();
    hub.nitroEffect = hub.coinEffect = level.Add<Animator>();
    hub.coinBlastEffect = {"CoinBlast", [](SceneObject&) {}};
    hub.frontFlipEffect = {"FrontFlip", [](SceneObject&) {}};
    hub.backFlipEffect = {"BackFlip", [](SceneObject&) {}};
    // Routines already started on the manager are stopped before the constructor sets the status
    // to Playing by hand.
    GameManager::Instance().StopAllRoutines();
    GameManager::Instance().gameSceneData = scene;
}

// Time is rounded to whole frames, so half a second at 60 is 30 ticks. A crash ends the run early,
// though the callback still sees the frame in which it happened.
void TestTrack::Run(float seconds, const Action& eachFrame) {
    for (long frames = std::lround(seconds * setup_.fps); frames > 0 && !bike_->crashed; --frames) {
        Engine::Tick(1.0 / setup_.fps);
        if (eachFrame) eachFrame();
    }
}

bool TestTrack::RunUntil(const std::function<bool()>& holds, float limit) {
    // The condition is tested before the first tick and again after the last one. If it comes true
    // in the same frame as a crash, it counts as met.
    for (long frames = std::lround(limit * setup_.fps); !holds(); --frames) {
        if (frames == 0 || bike_->crashed) return false;
        Engine::Tick(1.0 / setup_.fps);
    }
    return true;
}

// This reverses ToWorld: the spline begins at the first ground point, so its x is added back to
// the distance travelled.
Vec2 TestTrack::Place() const {
    const Vec3 position = bike_->body->Position();
    return {setup_.ground.front().x + spline_->Project(position).percent * spline_->Length(), position.y};
}

// Only motion along the track counts, so a bike rolling backwards gives a negative speed, on a
// bend as well.
float TestTrack::Speed() const {
    return glm::dot(bike_->body->Velocity(), spline_->Project(bike_->body->Position()).forward);
}

// The angle is taken about z, the same axis that startPitch tilts the parts around.
float TestTrack::Pitch() const {
    return AngleBetween(0, ToEuler(bike_->body->Rotation()).z);
}
