/*
 * Builds the display models of bikes and riders and measures the meshes they show. Measure adds up
 * the triangles and finds the lowest vertex in the world, and the tests use these figures to check
 * budgets, contact with the ground and props left in a rider's hands.
 */
#include "content/models/BikeModel.h"
#include "content/models/RiderModel.h"
#include "platform/tween/Animator.h"
#include "support/EngineTest.h"

namespace {

struct Shown {
    int triangles = 0;
    // Starts far above any model so that the first vertex replaces it. A model that shows nothing
    // keeps this value and so fails the ground check.
    float lowest = 1e9f;
};

/// Models everything that the object shows.
Shown Measure(SceneObject& object) {
    Shown shown;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
        renderer->ForEachPart([&](const Mesh& mesh, const SceneObject& place) {
            shown.triangles += mesh.TriangleCount();
            for (const Vertex& vertex : mesh.Vertices()) {
                // Vertices are given in their part's own space, so they must be taken to the world
                // before heights can be compared.
                shown.lowest = std::min(shown.lowest, place.ToWorld(vertex.position).y);
            }
        });
    }
    return shown;
}

using Models = EngineTest;

// Runs that draw nothing never model a mesh, so no other test would notice a recipe that throws.
TEST_F(Models, EveryBikeAndRiderStandsOnTheGroundWithinItsBudget) {
    SceneObject& stand = SceneObject::Create("Stand");
    const auto check = [](SceneObject& model, int budget) {
        SCOPED_TRACE(model.name);
        const Shown shown = Measure(model);
        EXPECT_LE(shown.triangles, budget);
        EXPECT_NEAR(shown.lowest, 0, 0.03f);
    };
    for (const BikeDef& bike : BikeCatalog::All()) check(AddDisplayBike(stand, bike), 4600);
    for (const RiderDef& rider : RiderCatalog::All()) check(AddDisplayRider(stand, rider), 2600);
}

TEST_F(Models, GesturesStayAboveTheFloorAndPutTheirPropsAway) {
    SceneObject& rider = AddDisplayRider(SceneObject::Create("Stand"), RiderCatalog::All().front());
    Animator& animator = *rider.Get<Animator>();
    const int emptyHanded = Measure(rider).triangles;
    for (const char* gesture : {"Jump", "Guitar", "Gun", "Insult", "StrechArm"}) {
        SCOPED_TRACE(gesture);
        animator.SetTrigger(gesture);
        // Without this check, a trigger that did nothing would leave the rider in "Idle" and the
        // wait below would end at once, as if the gesture had been played.
        ASSERT_EQ(animator.CurrentClip(), gesture);
        ASSERT_TRUE(AdvanceUntil([&] {
            // Runs with each check of the condition, so the whole movement is measured and not
            // just its final pose.
            EXPECT_GT(Measure(rider).lowest, -0.01f);
            return animator.CurrentClip() == "Idle";
        }));
        // A prop adds triangles while it is shown, so the count returns to the first one only when
        // it is put away.
        EXPECT_EQ(Measure(rider).triangles, emptyHanded);
    }
}

TEST_F(Models, TheShockStaysOnTheSwingArm) {
    const BikeParts parts = AddBikeParts(SceneObject::Create("Bike"), BikeCatalog::All().front());
    const SceneObject& shock = *parts.body.FindChild("Shock");
    // Tilting the fork moves the mount; after two frames the shock must have followed it and
    // become shorter.
    parts.rearFork.SetLocalEuler({0, 0, -15});
    Frames(2);
    EXPECT_LT(glm::distance(shock.Position(), parts.rearFork.FindChild("Shock Mount")->Position()), 0.001f);
    EXPECT_LT(shock.LocalScale().y, 0.9f);
}

}  // namespace
