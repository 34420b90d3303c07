/*
 * Builds the scenery of each campaign level beside an artificial straight track and inspects it
 * vertex by vertex. GroundAt gives the height of that track, StraightTrack samples it and marks
 * the gap and the crossing, and Offence names the rule that a point breaks. The same pass checks
 * that the bounds known before modelling enclose the finished mesh.
 */
#include "content/scenery/Scenery.h"

#include "content/levels/Campaign.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

constexpr float kLength = 200, kGapFrom = 130, kGapTo = 144, kCrossing = 170;

/// Flat, down into a valley and up again, then a gap and a level crossing.
float GroundAt(float along) {
    // The height is 6 up to 50, 0 between 80 and 85, and 6 again from 120, so the gap and the
    // crossing both lie on level ground.
    return 6 - 6 * SmoothStep(50, 80, along) + 6 * SmoothStep(85, 120, along);
}

std::vector<TrackSample> StraightTrack() {
    std::vector<TrackSample> track;
    for (float along = 0; along <= kLength; along += kTrackSampleStep) {
        TrackSample& sample = track.emplace_back(TrackSample{{-along, GroundAt(along), 0}});
        if (along >= kGapFrom && along <= kGapTo) sample.verge = Verge::Chasm;
        // Marks the samples from 166 to 174.
        if (std::abs(along - kCrossing) <= 4) sample.verge = Verge::Crossing;
    }
    return track;
}

/// Why a point of the scenery may not be there; null when it may.
const char* Offence(Vec3 point) {
    // The track runs towards negative x, so the distance along it is -x. Heights count from the
    // ground at that distance, which lets the same limits hold in the valley.
    const float along = -point.x, above = point.y - GroundAt(along);
    if (along < 0 || along > kLength || above > 12) return nullptr;
    const bool onTrack = std::abs(point.z) < kTrackHalfWidth - 0.6f;
    if (onTrack && above > 0 && above < 5) return "stands on the track";
    // Towards the camera, scenery may rise by a quarter of its distance from the track: at z = 8
    // anything higher than 2 would cover the bike.
    if (point.z > 0 && point.z < 12 && above > point.z * 0.25f) return "hides the bike";
    // One unit at each end of the gap is left out, so the edges of the ground may reach into it.
    if (std::abs(point.z) < 4 && along > kGapFrom + 1 && along < kGapTo - 1 && above > -2 && above < 5)
        return "fills the gap";
    if (std::abs(along - kCrossing) < 1.5f && std::abs(point.z) < 60 && above > 0.3f && above < 4.5f)
        return "blocks the crossing";
    return nullptr;
}

bool Holds(const Bounds& outer, const Bounds& inner) {
    // If the inner box stuck out anywhere, the minimum or maximum would differ from the outer
    // corner. Touching the border is allowed.
    return glm::min(outer.low, inner.low) == outer.low && glm::max(outer.high, inner.high) == outer.high;
}

using SceneryTest = EngineTest;

TEST_F(SceneryTest, KeepsOutOfTheRidersWayAndWithinTheBoundsItIsCulledBy) {
    for (const CampaignLevel& level : Campaign()) {
        SCOPED_TRACE(level.scene);
        SceneObject& root = SceneObject::Create("Scenery");
        BuildScenery(root, {level.theme, PlaceInTheme(level) % kLooksPerTheme, StraightTrack()});

        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
            // Kept as a copy from before the vertices are read, so that it can be compared with
            // the bounds of the modelled mesh afterwards.
            const Bounds promised = renderer->mesh->GetBounds();
            for (const Vertex& vertex : renderer->mesh->Vertices()) {
                const Vec3 point = renderer->Object().ToWorld(vertex.position);
                const char* offence = Offence(point);
                ASSERT_FALSE(offence) << offence << " at " << point.x << ", " << point.y << ", " << point.z;
            }
            const Bounds& modelled = renderer->mesh->GetBounds();
            ASSERT_TRUE(Holds(promised, modelled)) << renderer->Object().name << " would pop into view at "
                                                   << modelled.Centre().x << ", " << modelled.Centre().z;
        }
        // Removes this level's scenery before the next is built, so that they don't pile up.
        root.DestroyNow();
    }
}

}  // namespace
