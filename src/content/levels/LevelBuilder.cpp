/*
 * Builds a whole level into the scene that is loading, and registers each campaign level so that
 * this happens on demand. BuildLevel makes the root with its spline first, wraps it in a LevelSite
 * and hands that site from step to step. The steps share it: the verges noted there are read by
 * the scenery, which therefore comes last. Level files are read when their scene loads, so their
 * errors surface then and not at registration.
 */
#include "content/levels/LevelBuilder.h"

#include "content/levels/CameraFraming.h"
#include "content/levels/TrackColliders.h"
#include "content/levels/TrackModel.h"
#include "content/props/Effects.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/render/Light.h"
#include "platform/scene/Scenes.h"
#include "platform/spline/Spline.h"

namespace {

constexpr float kTrackDrawDistance = 230, kCoinDrawDistance = 105;

LevelSetting& AddLevelRoot(const Track& track) {
    SceneObject& root = SceneObject::Create("Level");
    auto& level = root.Add<LevelSetting>();
    level.triggerSpawn = root.AddChild("Triggers");
    level.itemsSpawn = root.AddChild("Items");
    level.deadZoneSpawn = root.AddChild("DeadZones");
    level.prefabSpawn = root.AddChild("Coins");

    // One point a metre, all at height 0, from 44 - 12 = 32 m on. Triggers placed on this flat
    // line have to add their own height.
    std::vector<Vec3> centreLine;
    for (float distance = LevelSite::kSplineStart; distance < track.FinishLine() + LevelSite::kSplineOverrun;
         ++distance) {
        centreLine.push_back(track.Point(distance, 0));
    }
    level.spline = root.Add<Spline>();
    level.spline->SetPoints(centreLine);
    return level;
}

SceneDataHelper& AddSceneData(LevelSetting& level) {
    SceneObject& object = SceneObject::Create("SceneData");
    object.tag = Tags::kSceneDataGame;
    auto& sceneData = object.Add<SceneDataHelper>();
    sceneData.lvSetting = level;
    return sceneData;
}

TrackSample SampleAt(const LevelSite& site, float distance) {
    const Piece& piece = site.track->PieceAt(distance);
    TrackSample sample{site.track->Point(distance, piece.LandAt(distance))};
    for (const auto& [stretch, verge] : site.verges) {
        // Where stretches overlap, the verge with the highest enum value wins, so the order in
        // which they were added does not matter.
        if (stretch.Contains(distance)) sample.verge = std::max(sample.verge, verge);
    }
    if (piece.shape == Shape::Gap) sample.verge = Verge::Chasm;
    return sample;
}

void AddScenery(const LevelSite& site, const CampaignLevel& level) {
    // Looks repeat within a theme once its levels outnumber them.
    SceneryPlan plan{level.theme, PlaceInTheme(level) % kLooksPerTheme};
    for (float distance = 0; distance < site.track->Length(); distance += kTrackSampleStep) {
        plan.track.push_back(SampleAt(site, distance));
    }
    site.sceneData.sceneLight = BuildScenery(SceneObject::Create("Scenery"), plan);
}

/// Or a camera that turns to look up the track would draw the whole level, in pieces smaller than a pixel.
void LimitDrawDistance(const SceneObject& root, float metres) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        renderer->drawDistance = std::min(renderer->drawDistance, metres);
    }
}

void SeparateLayers() {
    using namespace Layers;
    for (const Layer ghost : {kMotorcycleIgnore, kPlane}) {
        for (const Layer rider : {kMotorcycle, kRagdoll}) Physics::IgnoreLayerCollision(ghost, rider);
    }
    for (const Layer passed : {kDefault, kHazard}) Physics::IgnoreLayerCollision(kHazard, passed);
    Physics::IgnoreLayerCollision(kPlane, kPlane);  // debris would only jam against itself
    Physics::IgnoreLayerCollision(kBikeStop, kRagdoll);
}

}  // namespace

void BuildLevel(const CampaignLevel& level, const LevelFile& file) {
    SeparateLayers();
    LevelSetting& setting = AddLevelRoot(*file.track);
    LevelSite site{file.track, level.theme, setting, AddSceneData(setting)};
    AddStart(site);
    AddCameras(site);
    AddTrackColliders(site);
    AddTrackModel(site);
    // ShowEarly needs the site's framing, which is empty when the site is made, so props come
    // after the steps that can set it.
    AddProps(site, file.props);
    AddFinish(site);
    // Only renderers that exist by now are limited, so this follows the steps that add them. The
    // coins hang under the root too and get both limits, of which the smaller, 105 m, holds.
    LimitDrawDistance(setting.Object(), kTrackDrawDistance);
    LimitDrawDistance(*setting.prefabSpawn, kCoinDrawDistance);
    if (level.theme == ZorvGame::Ultilities::LEVELTHEME::Port) AddSea(site);
    AddScenery(site, level);
}

void RegisterLevels() {
    RegisterEffects();
    for (const CampaignLevel& level : Campaign()) {
        // Capturing by reference works because the level is a row of the campaign's static table.
        Scenes::Register(std::string(level.scene), [&level] { BuildLevel(level, LevelFile::Load(level.scene)); });
    }
}
