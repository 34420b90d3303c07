/*
 * Places level objects along a straight track 100 units long and checks where they land and how
 * they then behave. The fixture lends its spline to the records under test and its camera to the
 * CameraManager singleton. A record is worked in two steps: SetPercent puts its object at a share
 * of the spline plus an offset, then TriggerBy or SpacingCoins goes on from that position. The
 * later tests cover records whose object is gone and the reuse of a ragdoll.
 */
#include "gameplay/CameraManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/PoolingManager.h"
#include "gameplay/TagsAndLayers.h"
#include "gameplay/Trigger.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class LevelLayoutTest : public EngineTest {
protected:
    // Both members are declared below but initialised before this body runs, so they can be used
    // here. The track runs towards negative x, which makes a share of 0.3 come out at x = -30.
    LevelLayoutTest() {
        spline.SetPoints({{0, 0, 0}, {-100, 0, 0}});
        CameraManager::Instance().vCamera = camera;
    }

    Spline& spline = SceneObject::Create("Track").Add<Spline>();
    VirtualCamera& camera = SceneObject::Create("Camera").Add<VirtualCamera>();
};

TEST_F(LevelLayoutTest, APlacedTriggerFiresAsOftenAsItsTypeAndCycleAllow) {
    using enum TRIGGERTYPE;
    // The order of the rows matters: autoFollow carries over from one row to the next, so
    // StopCamera must come before StartCamera to leave it something to switch back on. The Dead
    // row is marked Once and still expects 3, because a dead zone keeps firing whatever its cycle.
    const struct {
        TRIGGERTYPE type;
        TRIGGERCYCLE cycle;
        const char* tag;
        int fired;
        bool cameraTravels;
    } cases[] = {
        {Event, TRIGGERCYCLE::Once, Tags::kTrigger, 1, true},
        {StopCamera, TRIGGERCYCLE::Once, Tags::kTrigger, 1, false},
        {StartCamera, TRIGGERCYCLE::Always, Tags::kTrigger, 3, true},
        {Dead, TRIGGERCYCLE::Once, Tags::kDeadZone, 3, true},
    };
    for (const auto& [type, cycle, tag, expected, cameraTravels] : cases) {
        int fired = 0;
        LevelTrigger record{.triggerType = type,
                            .onTrigger = [&] { ++fired; },
                            .go = SceneObject::Create("Trigger"),
                            .spline = spline,
                            .percent = 0.3f,
                            .postionOffset = {0, 2, 0},
                            .triggerCylce = cycle};
        record.SetPercent();
        record.TriggerBy();
        EXPECT_LT(glm::distance(record.go->Position(), Vec3(-30, 2, 0)), 1e-3f);
        EXPECT_EQ(record.go->tag, tag);

        const Ref<Trigger> trigger = record.go->Get<Trigger>();
        trigger->InvokeTrigger();
        trigger->InvokeTrigger();
        Frames();
        // The Ref turns null once its component is destroyed, so a spent trigger is skipped here
        // and one that is still alive fires a third time.
        if (trigger) trigger->InvokeTrigger();
        EXPECT_EQ(fired, expected);
        EXPECT_EQ(camera.dolly.autoFollow, cameraTravels);

        // Applying the same record again with another kind of trigger has to strip what the first
        // call added, components and tag alike.
        record.triggerBy = TRIGGERBY::Other;
        record.TriggerBy();
        EXPECT_TRUE(record.go->Components().empty());
        EXPECT_EQ(record.go->tag, Tags::kUntagged);
    }
}

TEST_F(LevelLayoutTest, ASwitchOfTargetFollowsAsItsModeSays) {
    SceneObject &before = SceneObject::Create("Before"), &sight = SceneObject::Create("Sight");
    const std::pair<FOLLOWMODE, Ref<SceneObject>> cases[] = {
        {FOLLOWMODE::Stop, nullptr}, {FOLLOWMODE::FollowTarget, sight}, {FOLLOWMODE::FollowLastTarget, before}};
    for (const auto& [mode, followed] : cases) {
        camera.follow = camera.lookAt = before;
        CameraManager::Instance().SwitchTargetLookAt(sight, mode);
        EXPECT_EQ(camera.lookAt, Ref(sight));
        EXPECT_EQ(camera.follow, followed);
    }
}

TEST_F(LevelLayoutTest, CoinsAreLinedUpAndSeatedOverTheGroundOrUnderARoof) {
    // Two slabs, 2 thick and centred at heights 2 and 12, leave a gap between 3 and 11. They reach
    // from x = -57 to x = -43.
    for (const float height : {2, 12}) {
        SceneObject& slab = SceneObject::Create("Slab");
        slab.SetPosition({-50, height, 0});
        slab.Add<BoxCollider>(Vec3(14, 2, 4));
    }
    // A coin sits 1.25 clear of the surface it finds: 3 + 1.25 = 4.25 looking down, 11 - 1.25 =
    // 9.75 looking up. Coins step 3 along the track from x = -50, so the second is at -56, still
    // between the slabs. The third, at -59, finds no surface and ends at height 0, not at the
    // offset of 7.
    for (const auto& [direction, height] : {std::pair(CHECKDISTANCE::Down, 4.25f), {CHECKDISTANCE::Up, 9.75f}}) {
        PrefabPlacer placer{.checkDirection = direction,
                            .go = SceneObject::Create("Coins"),
                            .spline = spline,
                            .percent = 0.5f,
                            .postionOffset = {0, 7, 0},
                            .spacing = 3};
        for (int i = 0; i < 3; ++i) placer.Coins.push_back(placer.go->AddChild("Coin"));
        placer.SetPercent();
        placer.SpacingCoins();
        EXPECT_LT(glm::distance(placer.Coins[1]->Position(), Vec3(-56, height, 0)), 0.02f);
        EXPECT_LT(glm::distance(placer.Coins[2]->Position(), Vec3(-59, 0, 0)), 0.02f) << "beyond the slabs";
    }
}

TEST_F(LevelLayoutTest, UpkeepDropsOnlyTheRecordsWhoseObjectHasGone) {
    auto& level = SceneObject::Create("Level").Add<LevelSetting>();
    level.levelTriggers = {{}, {.go = spline.Object()}};
    level.deadZoneTriggers = {{}};
    level.prefabePlacers = {{}};
    level.InitGUICheckGO();
    EXPECT_EQ(level.levelTriggers.size(), 1u);
    EXPECT_TRUE(level.deadZoneTriggers.empty() && level.prefabePlacers.empty());
}

TEST_F(LevelLayoutTest, ARagdollThatWasGivenBackIsUsedAgain) {
    PoolingManager& pools = PoolingManager::Instance();
    pools.ragdollPrefab = {"Ragdoll", [](SceneObject&) {}};
    pools.maxCapacityRagdoll = 1;
    Frames();
    SceneObject& first = pools.MakeRagDoll({1, 0, 0}, kNoRotation);
    // With a capacity of one, the next request has to return this same object, moved to the new
    // position.
    pools.poolRagdoll.GiveBack(first);
    EXPECT_EQ(&pools.MakeRagDoll({2, 0, 0}, kNoRotation), &first);
    EXPECT_EQ(first.Position().x, 2);
}

}  // namespace
