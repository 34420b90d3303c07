#include "content/levels/CameraFraming.h"

#include "framework/GUIManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/audio/Audio.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcess.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

/// One way to frame the look target.
struct Shot {
    Vec3 offset;  ///< from the target: towards the viewer, up, and along the track
    Vec2 place;   ///< of the target on the screen
};

const Shot kRiding{{8.4f, 2.3f, -0.5f}, {-0.4f, -0.14f}};
const Shot kChase{{10.8f, 2.6f, 0.6f}, {0.04f, -0.16f}};
const Shot kWide{{11.0f, 3.5f, -3.0f}, {-0.34f, -0.22f}};
const Shot kCloseUp{{6.8f, 0.5f, -0.5f}, {-0.36f, 0.14f}};

Shot Mix(const Shot& from, const Shot& to, float share) {
    return {Lerp(from.offset, to.offset, share), Lerp(from.place, to.place, share)};
}

constexpr float kLookHeight = 0.6f;  // above the bike's body
constexpr float kLookAhead = 18;     // to where a jump is likely to come down
constexpr float kHop = 1.2f;         // lower jumps leave the framing alone
constexpr float kMaxAltitude = 8;    // from higher up the landing is so far ahead that it shows anyway

// For each metre of altitude. The camera sinks with its target, so that a flying bike shows against the sky. It also
// drops behind: the landing then lies deeper in the picture, and fits in while the bike stays large.
constexpr float kTargetSink = 0.45f;
const Shot kFlight{{0.26f, 0, -0.08f}, {0, 0.006f}};
constexpr float kLeastEyeHeight = 2.6f;  // over the track beside it: any lower and a downhill is seen edge on

/// Height over the likely landing. Land that falls away ahead counts fully only in flight, or a ride downhill would be
/// spent looking at the ground.
float Altitude(const Track& track, float distance, float height) {
    constexpr float kFallPerMetreOfAir = 3;
    const float air = std::max(0.0f, height - track.HeightAt(distance));
    const float fall = track.HeightAt(distance) - track.HeightAt(distance + kLookAhead);
    return air + std::clamp(fall, 0.0f, kFallPerMetreOfAir * air) - kHop;
}

float Approach(float value, float goal, float seconds, float passed = Time::Delta()) {
    return Lerp(value, goal, 1 - std::exp(-passed / seconds));
}

VirtualCamera& AddFollowCamera(LevelSite& site) {
    auto& camera = SceneObject::Create("FollowCamera").Add<VirtualCamera>();
    camera.dolly.path = site.level.spline;
    camera.followDamping = {0.35f, 1.1f};
    camera.lookDamping = 0.3f;
    site.level.allCameras.push_back({camera, CAMERASET::Both, CAMERATARGET::TargetLookat});
    return camera;
}

}  // namespace

float BikeDistance() {
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    return bike && bike->spline ? LevelSite::kSplineStart + bike->PlayerPosOnSpline() * bike->spline->Length() : 0;
}

void CameraFraming::OnLateUpdate() {
    const float distance = BikeDistance();
    const float altitude = distance > 0 ? Altitude(*track, distance, Object().Parent()->Position().y) : 0;
    const auto isHere = [distance](Stretch stretch) { return stretch.Contains(distance); };
    altitude_ = Approach(altitude_, std::clamp(altitude, 0.0f, kMaxAltitude), 0.3f);
    chase_ = Approach(chase_, std::ranges::any_of(chases, isHere), 0.6f);
    wide_ = Approach(wide_, std::ranges::any_of(wides, isHere), 0.6f);
    closeUp_ = Approach(closeUp_, GUIManager::Instance().IsTeachingLean(), 0.35f, Time::RealDelta());
    Apply();
}

void CameraFraming::Apply() {
    const float altitude = altitude_ * (1 - closeUp_);
    Object().SetLocalPosition(kUp * (kLookHeight - altitude * kTargetSink));
    // In the air, the landing matters more than the pursuer.
    const float chase = chase_ * (1 - altitude / kMaxAltitude);
    const Shot shot = Mix(Mix(Mix(kRiding, kChase, chase), kWide, wide_), kCloseUp, closeUp_);
    const float narrowness = std::sqrt(Screen::CanvasStretch());
    camera->followOffset = shot.offset * narrowness + kFlight.offset * altitude;
    const float lowest = track->HeightAt(BikeDistance()) + kLeastEyeHeight - Object().Position().y;
    camera->followOffset.y = std::max(camera->followOffset.y, lowest);
    camera->screenPosition = shot.place + kFlight.place * altitude;
}

void AddCameras(LevelSite& site) {
    SceneObject& main = SceneObject::Create("MainCamera");
    site.sceneData.mainCamera = main.Add<Camera>();
    site.sceneData.postVolume = main.Add<PostProcess>();
    main.Add<CameraDirector>();
    main.Add<AudioListener>();

    SceneObject& lookTarget = SceneObject::Create("BikeTracker").AddChild("LookTarget");
    lookTarget.Parent()->SetPosition(site.level.SpawnPoint());
    site.level.targetLookAt = lookTarget;
    site.framing = lookTarget.Add<CameraFraming>();
    site.framing->track = site.track;
    site.framing->camera = AddFollowCamera(site);
    site.framing->Apply();
    site.sceneData.followCam = site.framing->camera->Object();

    auto& startUp = SceneObject::Create("StartUpCamera").Add<VirtualCamera>();
    startUp.priority = site.framing->camera->priority + 1;
    startUp.Object().SetPosition(site.level.SpawnPoint() + Vec3(1, 5, 11));
    startUp.Object().SetEuler({14, 205, 0});
    site.sceneData.startUpCam = startUp.Object();
}
