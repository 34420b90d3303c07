/*
 * Exercises moving platforms, collision rules, breakable parts, explosives and small ambient
 * motions on bare scene objects, without loading a level. Ball supplies the bodies that most tests
 * need. Touch hands a made-up contact straight to an object's components, so filters and
 * thresholds can be tested at exact speeds, while the striker test lets the physics produce real
 * contacts. Tests of collision rules must first set the game status, since the rules depend on it.
 */
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/Explosive.h"
#include "gameplay/MoveRigibody.h"
#include "gameplay/OnCollision.h"
#include "gameplay/OnHit.h"
#include "gameplay/OnPlatformFalling.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/physics/Physics.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/UiImage.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

class ObstacleTest : public EngineTest {
protected:
    // Gravity is off, so a ball stays where it is put unless something pushes it or a test gives
    // it a velocity.
    static RigidBody& Ball(Vec3 position, bool kinematic = false) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition(position);
        ball.Add<SphereCollider>();
        auto& body = ball.Add<RigidBody>(1.0f, kinematic);
        body.useGravity = false;
        return body;
    }

    // Both objects need a collider, because the contact is built from references to them. Only the
    // speed carries information; the two fields before it are left empty.
    static void Touch(SceneObject& object, const RigidBody& other, float speed = 0) {
        const Contact contact{*object.Get<Collider>(), *other.Object().Get<Collider>(), {}, {}, speed};
        object.Notify("touch", [&](Component& component) { component.OnCollisionEnter(contact); });
    }

    static int SoundsPlaying() { return static_cast<int>(SoundManager::Instance().allAudio.size()); }
};

TEST_F(ObstacleTest, APlatformGoesExactlyAsFarAsItsTimeTakesIt) {
    using enum MOVETYPE;
    using enum ROTATEDIRECTION;
    // Moves run at 10 units and turns at 60 degrees a second. A time is rounded up to whole
    // physics steps of 0.02: 0.03 seconds becomes 0.04 and gives 0.4. The custom direction is not
    // normalised, so {0, 2, -1} for half a second gives {0, 10, -5}. Left is positive about z but
    // negative about x.
    const struct {
        MOVETYPE type;
        ROTATEDIRECTION direction;
        float seconds;
        Vec3 position, euler;
    } cases[] = {
        {PosX, Right, 1, {10, 0, 0}, {}},
        {PosY, Right, 0.03f, {0, 0.4f, 0}, {}},
        {PosZ, Right, 0, {}, {}},
        {CustomDirection, Right, 0.5f, {0, 10, -5}, {}},
        {RotZ, Left, 0.5f, {}, {0, 0, 30}},
        {RotZ, Right, 0.5f, {}, {0, 0, -30}},
        {RotX, Left, 0.5f, {}, {-30, 0, 0}},
    };
    for (const auto& [type, direction, seconds, position, euler] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        SceneObject& platform = Ball(Vec3(0), true).Object();
        auto& motor = platform.Add<MoveRigibody>();
        motor.moveType = type;
        motor.rotateDirection = direction;
        motor.customDirection = {0, 2, -1};
        std::string events;
        motor.onStartMove = [&] { events += "start "; };
        motor.onDoneMove = [&] { events += "done"; };
        motor.Move(seconds);
        // This is longer than the longest move in the table, so a platform that failed to stop in
        // time would have gone too far.
        Advance(1.2);

        EXPECT_LT(glm::distance(platform.Position(), position), 1e-3f);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared.
        EXPECT_GT(std::abs(glm::dot(platform.Rotation(), FromEuler(euler))), 0.99999f);
        // Even the row of zero seconds must report both a start and an end.
        EXPECT_EQ(events, "start done");
        // The next row puts its platform at the same spot, so this one must be gone at once and
        // not at the end of the frame.
        platform.DestroyNow();
    }
}

TEST_F(ObstacleTest, APlatformFallsSilentWhenItsLevelEndsInMidMove) {
    auto& motor = Ball(Vec3(0), true).Object().Add<MoveRigibody>();
    motor.sound = AudioClip::Find("PlatformMove");
    motor.Move(10);
    Advance(1);
    EXPECT_EQ(SoundsPlaying(), 1);
    motor.Object().Destroy();
    Frames(2);
    EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(ObstacleTest, CollisionRulesFireOnlyForWhatPassesTheirFilterDuringTheRace) {
    SceneObject& wall = Ball(Vec3(0), true).Object();
    std::string fired;
    // The rules share one tag, layer and name, so only the check type decides which of them a
    // touch passes. The letter is copied into the callback, while the log is captured by
    // reference.
    const auto rule = [&](char letter, CHECKCOLLIDE check, TRIGGERCYCLE cycle) {
        return CollisionObject{.onCollision = [&fired, letter] { fired += letter; },
                               .trigerCycle = cycle,
                               .checkType = check,
                               .collideTag = Tags::kPlayer,
                               .collideLayer = LayerMask::Of({Layers::kMotorcycle}),
                               .nameCollision = "Named"};
    };
    using enum CHECKCOLLIDE;
    wall.Add<OnCollision>().collisionObjects = {
        rule('a', None, TRIGGERCYCLE::Always), rule('o', Tag, TRIGGERCYCLE::Once),
        rule('l', Layer, TRIGGERCYCLE::Always), rule('b', TagAndLayer, TRIGGERCYCLE::Always),
        rule('n', Name, TRIGGERCYCLE::Always)};
    using GAMESTATUS::Start, GAMESTATUS::Playing, GAMESTATUS::Lose, GAMESTATUS::Finish;
    // Letters appear in the order of the rule list. In the last row the tag matches again but 'o'
    // is missing, because its single firing was used up one row earlier; the touches during Start
    // and Lose did not use it up. The layer type is written with :: because the using enum above
    // brings in an enumerator of the same name.
    const struct {
        GAMESTATUS status;
        const char *name, *tag;
        ::Layer layer;
        const char* expected;
    } touches[] = {
        {Start, "Named", Tags::kPlayer, Layers::kMotorcycle, ""},
        {Lose, "Named", Tags::kPlayer, Layers::kMotorcycle, ""},
        {Playing, "Named", Tags::kUntagged, Layers::kMotorcycle, "aln"},
        {Playing, "Other", Tags::kPlayer, Layers::kDefault, "ao"},
        {Finish, "Other", Tags::kPlayer, Layers::kMotorcycle, "alb"},
    };
    RigidBody& other = Ball({9, 0, 0});
    for (const auto& [status, name, tag, layer, expected] : touches) {
        GameManager::Instance().gameStatus = status;
        other.Object().name = name;
        other.Object().tag = tag;
        other.Object().SetLayer(layer);
        Touch(wall, other);
        // The exchange empties the log as it reads it, so each row sees only its own letters.
        EXPECT_EQ(std::exchange(fired, ""), expected);
    }
}

TEST_F(ObstacleTest, OnlyAHitHarderThanTheThresholdIsHeardAndOnlyTheBikeIsSeenOff) {
    GameManager::Instance().gameStatus = GAMESTATUS::Playing;
    SceneObject& wall = Ball(Vec3(0), true).Object();
    int hits = 0, partings = 0;
    wall.Add<OnCollision>().collisionObjects = {{.onCollision = [&] { ++hits; },
                                                 .onBikeStopCollision = [&] { ++partings; },
                                                 .sound = AudioClip::Find("ImpactWood"),
                                                 .playWhenHitWithForce = true,
                                                 .forceThreshold = 5,
                                                 .trigerCycle = TRIGGERCYCLE::Always}};
    RigidBody& other = Ball({9, 0, 0});
    // A speed equal to the threshold stays silent, and 5.1 is heard. The threshold governs the
    // sound alone: both touches count as hits.
    Touch(wall, other, 5);
    EXPECT_EQ(SoundsPlaying(), 0);
    Touch(wall, other, 5.1f);
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_EQ(hits, 2);

    for (const Layer layer : {Layers::kRagdoll, Layers::kMotorcycle}) {
        other.Object().SetLayer(layer);
        // The rule component was added last, so it is the back of the list. A ragdoll leaving the
        // wall must not count as the bike parting from it.
        wall.Components().back()->OnCollisionExit({*wall.Get<Collider>(), *other.Object().Get<Collider>()});
    }
    EXPECT_EQ(partings, 1);
}

TEST_F(ObstacleTest, APlatformFallsForTheRiderAloneAllAtOnceOrPartByPart) {
    for (const BREAKTYPE type : {BREAKTYPE::Instance, BREAKTYPE::Slow}) {
        auto& platform = SceneObject::Create("Platform").Add<OnPlatformFalling>();
        platform.breakType = type;
        platform.noColission = type == BREAKTYPE::Slow;
        for (const float x : {10, 20, 30}) platform.rbs.push_back(Ball({x, 0, 0}, true));
        const auto fallen = [&] {
            return std::ranges::count_if(platform.rbs, [](auto part) { return !part->IsKinematic(); });
        };

        SceneObject& visitor = Ball(Vec3(0)).Object();
        static_cast<Component&>(platform).OnTriggerEnter(*visitor.Get<Collider>());
        // An untagged visitor must leave the platform standing; the same visitor counts as soon as
        // it carries the player tag.
        EXPECT_EQ(fallen(), 0);
        visitor.tag = Tags::kPlayer;
        static_cast<Component&>(platform).OnTriggerEnter(*visitor.Get<Collider>());
        // The slow kind drops one part in the call itself and the others over the following
        // frames, whereas the instant kind drops the three together.
        EXPECT_EQ(fallen(), type == BREAKTYPE::Slow ? 1 : 3);
        Frames(3);
        EXPECT_EQ(fallen(), 3);
        EXPECT_EQ(platform.rbs.back()->Object().GetLayer() == Layers::kPlane, platform.noColission);
    }
}

TEST_F(ObstacleTest, TntThrowsWhatIsInReachButNotVehicles) {
    // One body is within the reach of 5, one is outside it at 9, and the vehicle is close enough
    // but spared for its tag.
    RigidBody &near = Ball({2, 0, 0}, true), &far = Ball({-9, 0, 0}, true), &vehicle = Ball({0, 2, 0}, true);
    vehicle.Object().tag = Tags::kVehicle;
    SceneObject& item = SceneObject::Create("Item");
    const Ref<Explosive> tnt = item.AddChild("TNT").Add<Explosive>();
    tnt->tntEffect = {"Fire", [](SceneObject&) {}};
    tnt->Explode();
    // The second call in the same frame must change nothing. Otherwise the speed below would
    // double and a second fire would appear under the item.
    tnt->Explode();
    Frames(3);

    // The push fades with distance: 500 * (1 - 2/5) * 0.02 = 6 for a body of mass 1.
    EXPECT_NEAR(near.Velocity().x, 500 * (1 - 2.0f / 5) * 0.02f, 1.1f);
    EXPECT_TRUE(far.IsKinematic());
    EXPECT_TRUE(vehicle.IsKinematic());
    ASSERT_EQ(item.ChildCount(), 1);
    EXPECT_EQ(item.Child(0).name, "Fire");
}

TEST_F(ObstacleTest, AStrikerBreaksLooseWhatItHitsAndAOneShotObjectFiresOnce) {
    RigidBody& striker = Ball(Vec3(0));
    auto& smash = striker.Object().Add<OnHitBreakableObject>();
    smash.clip = striker.Object().Add<AudioSource>();
    smash.clip->SetEnabled(false);
    RigidBody& piece = Ball({3, 0, 0}, true);

    SceneObject& sensor = SceneObject::Create("Sensor");
    sensor.SetPosition({1.5f, 0, 0});
    sensor.Add<BoxCollider>(Vec3(5, 1, 1)).SetTrigger();
    int entries = 0;
    sensor.Add<OnHitObject>().onTrigger = [&] { ++entries; };
    // This ball falls into the sensor about a second later. With the striker that makes two bodies
    // in the sensor, yet the single-shot object may report only one entry.
    Ball({1, 5, 0}).SetVelocity({0, -5, 0});

    striker.SetVelocity({10, 0, 0});
    Advance(1.5);
    EXPECT_FALSE(piece.IsKinematic());
    EXPECT_TRUE(smash.clip->IsEnabled());
    EXPECT_EQ(entries, 1);
}

TEST_F(ObstacleTest, RotorsAndScrollingImagesKeepTheirSpeeds) {
    SceneObject& object = SceneObject::Create("Both");
    // Tilting the object first makes its forward axis vertical. A turn about world up would leave
    // it there, while a quarter turn about the object's own up axis brings it to the right.
    object.SetLocalEuler({90, 0, 0});
    object.Add<Rotor>().rotorSpeed = 90;
    const UiImage& image = object.Add<UiImage>();
    object.Add<ScrollEffect>().y = -2;
    Advance(1);
    EXPECT_LT(glm::distance(object.Forward(), kRight), 0.05f);
    EXPECT_NEAR(image.uvRect.y, -2, 0.05f);
    EXPECT_EQ(image.uvRect.height, 1);
}

TEST_F(ObstacleTest, WindLinesStopAtTheThirdCycleAndGoWhenSwitchedOff) {
    const Ref<SceneObject> gust = SceneObject::Create("Gust");
    auto& lines = gust->Add<LineEffect>();
    for (Ref<SplineFollower>* line : {&lines.line1, &lines.line2, &lines.line3}) {
        *line = gust->Add<SplineFollower>();
        (*line)->follow = true;
    }
    // The first two cycles leave the third line running and the third cycle stops it.
    for (const bool following : {true, true, false}) {
        lines.UpdateCycle();
        EXPECT_EQ(lines.line3->follow, following);
    }
    lines.SetEnabled(false);
    Frames();
    // Switching the effect off destroys the whole object, so from here on the plain reference to
    // the component must not be used.
    EXPECT_FALSE(gust);
}

}  // namespace
