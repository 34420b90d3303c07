/*
 * Builds the garage scene: the set, three cameras, a model for each bike and rider in the
 * catalogues, and the effects for a celebration. BuildHome is registered under "Home" and collects
 * what it makes in one SceneDataHelper on the scene's root, which is where other code finds the
 * parts. Views and handling figures are worked out here, while prices, skins and the current
 * choice come from the catalogues and the inventory. The cameras must exist before MakeWayFor is
 * called, because it watches their director to decide which models to shrink.
 */
#include "content/scenes/HomeScene.h"

#include "content/bikes/RiderCatalog.h"
#include "content/models/BikeModel.h"
#include "content/models/Garage.h"
#include "content/models/RiderModel.h"
#include "content/screens/EveryFrame.h"
#include "content/screens/ShowroomScreens.h"
#include "content/ui/Palette.h"
#include "economy/HomeUI.h"
#include "economy/ShowroomItem.h"
#include "gameplay/SceneDataHelper.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/audio/Audio.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Ease.h"

using Inventory::Kind;

namespace {

constexpr float kFieldOfView = 34;  // degrees, over 1080 canvas units

/// A camera's place, and the point that it looks at.
struct View {
    Vec3 from, at;
    /// How far the view opens with a taller screen: at 1 it keeps its whole width, at 0 only its height.
    float opening;
};

const View kMainView{{1.0f, 1.6f, 7.1f}, {0.82f, 1.2f, 0}, 1};
const View kBikeView{Garage::kBikeSpot + Vec3(0, 2.55f, 5.15f), Garage::kBikeSpot + Vec3(0, 0.62f, 0), 0};
const View kRiderView{Garage::kRiderSpot + Vec3(0.1f, 0.9f, 5.1f), Garage::kRiderSpot + Vec3(0, 1.15f, 0), 0.6f};

// The stretch is applied to the tangent of the half angle, since the height seen at a given
// distance grows with the tangent and not with the angle. For a stretch of 1.2 and an opening of
// 1, tan 17° = 0.306 becomes 0.367, which gives about 40.3 degrees instead of 34.
float FieldOfView(const View& view) {
    const float stretch = Lerp(1.0f, Screen::CanvasStretch(), view.opening);
    return 2 * Degrees(std::atan(std::tan(Radians(kFieldOfView / 2)) * stretch));
}

VirtualCamera& AddView(SceneObject& root, std::string name, const View& view) {
    // The target's name has to be built first, because the next line moves `name` away. The target
    // is a sibling of the camera, so either can move without carrying the other along.
    SceneObject& target = root.AddChild(name + " Target", view.at);
    VirtualCamera& camera = root.AddChild(std::move(name), view.from).Add<VirtualCamera>();
    camera.fieldOfView = FieldOfView(view);
    // Worked out again on each frame, so that the angle follows a canvas whose stretch changes
    // while the scene is open. The callback has its own copy of `view` and sits on the camera's
    // own object.
    camera.Object().Add<EveryFrame>([&camera, view] { camera.fieldOfView = FieldOfView(view); });
    camera.lookAt = target;
    return camera;
}

/// The rider's camera starts at the boots and looks up to take in the whole figure.
Animator& AnimateRiderTarget(SceneObject& target) {
    // The clips outlive this function, so each pose copies its two end points; only the target is
    // held by reference, and the animator that owns the clips sits on that same target.
    const auto glide = [&target](Vec3 from, Vec3 to) {
        const auto pose = [&target, from, to](float t) {
            target.SetPosition(Lerp(from, to, Eased(Ease::InOutSine, t)));
        };
        return AnimationClip{.seconds = 1.2f, .pose = pose};
    };
    // "ToMain" runs the path of "ToChar" backwards, so each clip starts where the other one ends:
    // 0.85 above the rider's spot at the low end and 1.15 at the high one.
    const Vec3 low = kRiderView.at - Vec3(0, 0.3f, 0);
    Animator& animator = target.Add<Animator>();
    animator.clips = {{"ToChar", glide(low, kRiderView.at)}, {"ToMain", glide(kRiderView.at, low)}};
    return animator;
}

void AddCameras(SceneObject& root, SceneDataHelper& data) {
    SceneObject& eye = root.AddChild("Main Camera");
    data.mainCamera = eye.Add<Camera>();
    eye.Add<CameraDirector>();
    eye.Add<AudioListener>();
    data.vCamMain = AddView(root, "Main View", kMainView);
    data.vCamBike = AddView(root, "Bike View", kBikeView);
    data.vCamChar = AddView(root, "Rider View", kRiderView);
    // Only the main view has its priority set here; the other two keep VirtualCamera's default.
    data.vCamMain->priority = 15;
    // Needs the target that AddView stored in lookAt, so it has to come after the rider's view is
    // made.
    data.charLookAt = AnimateRiderTarget(*data.vCamChar->lookAt);
}

/// Prices the item, gives it its skin buttons and dresses it as the player left it. Only the current one is shown.
template <class Row>
void Stock(ShowroomItem& item, Kind kind, const Row& row) {
    item.priceToBuy = row.price;
    item.watchAds = row.adsToUnlock;
    for (const SkinDef& skin : row.skins) {
        const MaterialRef material = SkinMaterial(skin);
        // The list is empty only for the first skin, because the push comes after this test. The
        // first skin therefore goes on as a fallback, and a later one with the saved name replaces
        // it. With skins A, B, C and B saved, A is put on, then B, and C changes nothing; if no
        // name matches, A stays.
        if (item.skins.empty() || skin.name == Inventory::CurrentSkin(kind, row.name)) item.ChangeSkin(material);
        item.skins.push_back(SkinButtonTemplate(kind, skin, material));
    }
    item.Object().SetActive(row.name == Inventory::Current(kind));
}

// Rounds to one decimal, halves away from zero: 2.34 becomes 23.4, then 23, then 2.3.
float InTenths(float value) {
    return std::round(value * 10) / 10;
}

void DescribeHandling(BikeUIItem& item, const BikeDef& row) {
    const BikeStats stats = row.Stats();
    item.topSpeed = static_cast<int>(std::lround(stats.topSpeed * 3.6f));
    item.lean = InTenths(row.tuning.flipRate);
    // This figure is a time, so a lower one means a quicker bike. The stars below use the separate
    // rating stats.acceleration, where more counts as better.
    item.acceleration = InTenths(stats.sprintSeconds);
    const float overall = (stats.speed + stats.acceleration + stats.agility + stats.grip) / 4;
    // Rounding up lets a started star count as a whole one, and the clamp gives even a bike with
    // an overall of 0 one star. If kBikeStars were 5, an overall of 0.55 would give 2.75 and so 3
    // stars.
    item.stars = std::clamp(static_cast<int>(std::ceil(overall * kBikeStars)), 1, kBikeStars);
}

SceneObject& AddBike(SceneObject& stand, const BikeDef& row) {
    SceneObject& model = AddDisplayBike(stand, row);
    BikeUIItem& item = model.Add<BikeUIItem>();
    item.bikeName = row.displayName;
    // The meshes are handed over before Stock runs, because Stock calls ChangeSkin on the item and
    // may then switch the model off.
    item.skinsMesh = model.GetAllInChildren<MeshRenderer>();
    DescribeHandling(item, row);
    Stock(item, Kind::Bike, row);
    return model;
}

SceneObject& AddRider(SceneObject& stand, const RiderDef& row) {
    SceneObject& model = AddDisplayRider(stand, row);
    CharacterItem& item = model.Add<CharacterItem>();
    item.characterName = row.displayName;
    item.skinMesh = model.GetInChildren<MeshRenderer>();
    Stock(item, Kind::Rider, row);
    return model;
}

// Two bursts make 240 pieces, the second after 0.5 s, so the duration has to stay above that for
// it to fall inside. Nothing plays until it is told to.
ParticleSettings Confetti() {
    return {.shape = ParticleShape::Confetti,
            .playOnEnable = false,
            .duration = 0.6f,
            .bursts = {{0, 130}, {0.5f, 110}},
            .area = {1.6f, 0.2f, 0.8f},
            .spread = 35,
            .startLifetime = 2.6f,
            .startSpeed = 5.5f,
            .startSize = 0.13f,
            .variation = 0.5f,
            .colors = {Palette::kGold, Palette::kCyan, Palette::kOrange, Palette::kGreen, Palette::kRed, kWhite},
            .spin = 400,
            .gravity = 3,
            .drag = 2};
}

/// Photographers' bulbs, which go off twice.
Animator& AddFlashBulbs(SceneObject& root) {
    SceneObject& object = root.AddChild("Flash Bulbs");
    ParticleSystem& bulbs = object.Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Glow,
                                                                        .blend = Blend::Additive,
                                                                        .playOnEnable = false,
                                                                        .duration = 0.6f,
                                                                        .bursts = {{0, 3}, {0.5f, 3}},
                                                                        .area = {3, 1.4f, 0},
                                                                        .startLifetime = 0.18f,
                                                                        .startSpeed = 0,
                                                                        .startSize = 1,
                                                                        .colors = {kWhite.WithAlpha(0.7f)}});
    Animator& animator = object.Add<Animator>();
    // The clip is a named trigger and animates nothing itself: its pose ignores the progress and
    // plays the particle system, whose own 0.6 s hold both flashes.
    animator.clips = {{"FlashLight", {.seconds = 0.1f, .pose = [&bulbs](float) { bulbs.Play(); }}}};
    return animator;
}

HomeUI& AddCelebration(SceneObject& root) {
    // One confetti system and one set of bulbs serve both kinds, so HomeUI gets a place for each
    // kind. Positive z points from the models towards their cameras, which puts the effects in
    // front.
    const Vec3 aboveGround{0, 0.5f, 0.5f}, inFront{0, 1.1f, 1};
    HomeUI& display = root.AddChild("HomeUI").Add<HomeUI>();
    display.conffetiEffect = root.AddChild("Confetti").Add<ParticleSystem>(Confetti());
    display.flashLightEffect = AddFlashBulbs(root);
    display.conffetiBikePos = Garage::kBikeSpot + aboveGround;
    display.conffetiCharacterPos = Garage::kRiderSpot + aboveGround;
    display.flashBikePos = Garage::kBikeSpot + inFront;
    display.flashCharacterPos = Garage::kRiderSpot + inFront;
    return display;
}

/// Shrinks `models` away while the other kind has the stage, where they would stand behind the screen's title or
/// buttons.
void MakeWayFor(Ref<VirtualCamera> view, SceneObject& models, const CameraDirector& director) {
    constexpr float kSeconds = 0.35f;
    models.Add<EveryFrame>([view, &models, &director, shown = 1.0f]() mutable {
        // The comparison turns into 1 or 0 as the goal, and `shown` keeps its value between
        // frames, so a change of view halfway through reverses from the current size.
        shown = MoveTowards(shown, director.ActiveCamera() != view, Time::Delta() / kSeconds);
        // The floor keeps the scale above zero, as a matrix with zero scale has no inverse.
        models.SetLocalScale(Vec3(std::max(Eased(Ease::OutBack, shown), 1e-3f)));
    });
}

void BuildHome() {
    SceneObject& root = SceneObject::Create("Home");
    root.tag = Tags::kSceneDataHome;
    SceneDataHelper& data = root.Add<SceneDataHelper>();
    data.sceneLight = Garage::Build(root.AddChild("Garage Set"));
    data.homeUI = AddCelebration(root);
    AddCameras(root, data);

    SceneObject& bikes = Garage::AddTurntable(root);
    for (const BikeDef& row : BikeCatalog::All()) data.bikesHome.emplace_back(AddBike(bikes, row));
    SceneObject& riders = Garage::AddRiderPodium(root);
    for (const RiderDef& row : RiderCatalog::All()) data.charHome.emplace_back(AddRider(riders, row));

    const CameraDirector& director = *data.mainCamera->Object().Get<CameraDirector>();
    // The pairs are crossed on purpose: the bike's view shrinks the riders and the rider's view
    // shrinks the bikes. For the riders the parent is scaled, so that whatever stands beside them
    // under it shrinks too.
    MakeWayFor(data.vCamBike, *riders.Parent(), director);
    MakeWayFor(data.vCamChar, bikes, director);
}

}  // namespace

void RegisterHomeScene() {
    Scenes::Register("Home", BuildHome);
}
