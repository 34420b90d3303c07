/*
 * Exercises the physics layer through small scenes: forces and limits, contact events, moving
 * platforms, rolling, joints, queries and explosions. Helpers build floors, crates and weightless
 * bodies, and Listener records the events an object receives as one string, so that their order
 * and number can be compared at once. Time passes only through Advance, Frames, AdvanceUntil or
 * Engine::Tick, and the expected values are worked out from steps of 0.02 s.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Joint.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

/// Writes down what it hears, but for stays, which it counts.
struct Listener : Component {
    std::string heard;
    // Stays come once and again while a contact lasts, so their number depends on the time and is
    // kept out of the string.
    int stays = 0;
    float hitSpeed = 0;

    void OnCollisionEnter(const Contact& contact) override {
        heard += "hit " + contact.other.Object().name + ";";
        hitSpeed = contact.relativeSpeed;
    }
    void OnCollisionStay(const Contact&) override { ++stays; }
    void OnCollisionExit(const Contact& contact) override { heard += "left " + contact.other.Object().name + ";"; }
    void OnTriggerEnter(const Collider& other) override { heard += "in " + other.Object().name + ";"; }
    void OnTriggerExit(const Collider& other) override { heard += "out " + other.Object().name + ";"; }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& At(const char* name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object;
    }
    /// Its top is at height 0.
    static BoxCollider& Floor() { return At("Floor", {0, -1, 0}).Add<BoxCollider>(Vec3(200, 2, 200)); }
    static RigidBody& Crate(Vec3 position) {
        SceneObject& crate = At("Crate", position);
        crate.Add<BoxCollider>();
        return crate.Add<RigidBody>();
    }
    static RigidBody& Floating(Vec3 position, float mass = 1) {
        RigidBody& body = At("Floating", position).Add<RigidBody>(mass);
        // Without sleep, a body at rest still answers when a test changes its drives, gravity or
        // joints.
        body.useGravity = body.canSleep = false;
        return body;
    }
};

TEST_F(PhysicsTest, ForcesLastAStepImpulsesActAtOnceAndFrozenAxesHold) {
    RigidBody& body = Floating(Vec3(0), 2);
    body.SetInertia(Vec3(1));
    body.SetConstraints(Freeze::PositionZ | Freeze::RotationX);
    body.AddImpulse({4, 0, 4});
    // 4 / 2 = 2 along x before any step has run; the same push along z is lost to the constraint.
    EXPECT_EQ(body.Velocity(), Vec3(2, 0, 0));
    body.AddForce({0, 100, 0});
    body.AddTorqueImpulse({5, 0, 50});
    body.angularDrag = 0;
    Advance(0.5);
    // The force works for a single step: 100 * 0.02 / 2 = 1. Had it lasted the whole half second,
    // the speed would be 25.
    EXPECT_NEAR(body.Velocity().y, 100 * 0.02 / 2, 1e-4);
    // The impulse of 50 on an inertia of 1 is cut to the body's maximum, and the part about x is
    // frozen.
    EXPECT_LT(glm::distance(body.AngularVelocity(), Vec3(0, 0, body.maxAngularVelocity)), 0.01f);

    body.drag = body.angularDrag = Physics::kUnlimited;
    Frames(2);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_EQ(body.AngularVelocity(), Vec3(0));
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyBetweenStepsAndCanBePutElsewhereWithItsChildren) {
    RigidBody& body = Floating(Vec3(0));
    RigidBody& child = Floating({0, 5, 0});
    child.Object().SetParent(&body.Object());
    body.SetVelocity({6, 0, 0});
    // Lets the shown position get into its even motion before it is measured.
    Frames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Object().Position().x;
        Frames();
        // Frames and physics steps differ in length, so showing the raw position of the last step
        // would give uneven moves.
        EXPECT_NEAR(body.Object().Position().x - before, 6 * kFrame, 1e-4);
        EXPECT_NEAR(child.Object().Position().x, 0, 1e-4) << "a body does not ride on its parent";
    }
    // Moving the object by hand, unlike the simulation, does take the child along, from height 5
    // to 15.
    body.Object().SetPosition(body.Object().Position() + kUp * 10.0f);
    Frames(3);
    EXPECT_NEAR(body.Position().y, 10, 1e-4);
    EXPECT_NEAR(child.Position().y, 15, 1e-4);
}

TEST_F(PhysicsTest, ContactsAndTriggersReachTheColliderAndItsBodyAndSleepersAreQuiet) {
    const Listener& floor = Floor().Object().Add<Listener>();
    SceneObject& gate = At("Gate", {0, 3, 0});
    gate.Add<BoxCollider>(Vec3(4, 0.15f, 4)).SetTrigger();
    const Listener& trigger = gate.Add<Listener>();
    RigidBody& body = At("Body", {0, 6.5f, 0}).Add<RigidBody>();
    // The box hangs 1 below its body, so it starts with its underside at height 5 and comes to
    // rest with the body at 1.5. The fall of 5 gives the impact speed expected below.
    SceneObject& part = body.Object().AddChild("Part", {0, -1, 0});
    part.Add<BoxCollider>();
    const Listener &onBody = body.Object().Add<Listener>(), &onPart = part.Add<Listener>();

    ASSERT_TRUE(AdvanceUntil([&] { return body.IsSleeping(); }));
    EXPECT_NEAR(body.Position().y, 1.5f, 0.01f);
    EXPECT_NEAR(floor.hitSpeed, std::sqrt(2 * Physics::kGravity * 5), 0.3f);
    const int stays = floor.stays;
    Advance(1);
    EXPECT_GT(stays, 0);
    // The number must not grow while the body sleeps.
    EXPECT_EQ(floor.stays, stays);

    // At mass 1 this lifts the body at 2 m/s, enough to end the contact within the 0.2 s.
    body.AddImpulse({0, 2, 0});
    Advance(0.2);
    EXPECT_EQ(onBody.heard, "in Gate;out Gate;hit Floor;left Floor;");
    EXPECT_EQ(onPart.heard, onBody.heard);
    // The floor hears the name of the collider's object, not that of the body it belongs to.
    EXPECT_EQ(floor.heard, "hit Part;left Part;");
    EXPECT_EQ(trigger.heard, "in Part;out Part;");
}

TEST_F(PhysicsTest, AContactEndsOnceHoweverTheOtherColliderGoes) {
    const Action ways[] = {
        [] { Scenes::FindByName("Floor")->Destroy(); },
        [] { Scenes::FindByName("Floor")->Get<Collider>()->DestroyNow(); },
        [] { Scenes::FindByName("Floor")->SetActive(false); },
    };
    for (const Action& takeFloorAway : ways) {
        // Each way needs a new scene, since the one before has lost its floor.
        Restart();
        Floor();
        const Listener& crate = Crate({0, 0.5f, 0}).Object().Add<Listener>();
        Advance(0.2);
        takeFloorAway();
        Advance(0.2);
        // The exit must still be able to name the floor after it has gone, and must come exactly
        // once.
        EXPECT_EQ(crate.heard, "hit Floor;left Floor;") << &takeFloorAway - ways;
    }
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsFallThroughAlsoFromRest) {
    const BoxCollider& floor = Floor();
    RigidBody &solid = Crate({0, 0.5f, 0}), &byLayer = Crate({3, 0.5f, 0}), &byPair = Crate({6, 0.5f, 0});
    Physics::IgnoreLayerCollision(Layer("Ghost"), Layer());
    // The crates come to rest on the floor first, so contacts that already exist have to be given
    // up. The untouched crate shows that the floor still holds the rest.
    Advance(0.3);
    byLayer.Object().SetLayer(Layer("Ghost"));
    Physics::IgnoreCollision(floor, *byPair.Object().Get<Collider>());
    Advance(1);
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.01f);
    // One second of free fall is about 4.9, from 0.5 down to roughly -4.4.
    EXPECT_LT(byLayer.Position().y, -3);
    EXPECT_LT(byPair.Position().y, -3);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesItsLoadSmoothlyHoweverItIsMoved) {
    struct Mover : Component {
        Action move;
        void OnFixedUpdate() override { move(); }
    };
    const Vec3 velocity{1, 1.5f, 0};
    // The deck moves by a tween of its own, by a tween of its parent, or by MovePosition in each
    // fixed step. All come to the same velocity, as 9 seconds cover 9 times its distance.
    const std::function<void(RigidBody&)> ways[] = {
        [&](RigidBody& deck) { Tweens::LocalMove(deck.Object(), velocity * 9.0f, 9).SetEase(Ease::Linear); },
        [&](RigidBody& deck) { Tweens::LocalMove(*deck.Object().Parent(), velocity * 9.0f, 9).SetEase(Ease::Linear); },
        [&](RigidBody& deck) {
            deck.Object().Add<Mover>().move = [&] { deck.MovePosition(deck.Position() + velocity * Time::Delta()); };
        },
    };
    for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        for (const auto& start : ways) {
            SCOPED_TRACE(fmt::format("way {} at {} s a frame", &start - ways, frame));
            Restart();
            SceneObject& platform = At("Crane", Vec3(0)).AddChild("Deck");
            platform.Add<BoxCollider>(Vec3(6, 1, 6));
            RigidBody &deck = platform.Add<RigidBody>(1.0f, true), &load = Crate({0, 1, 0});
            // The load is asleep when the deck sets off, so the motion also has to wake it.
            ASSERT_TRUE(AdvanceUntil([&] { return load.IsSleeping(); }));
            start(deck);
            for (double time = 0; time < 3; time += frame) {
                Engine::Tick(frame);
                // The first half gives the load time to take on the deck's speed.
                if (time < 1.5) continue;
                ASSERT_LT(glm::distance(load.Velocity(), velocity), 0.05f);
            }
            // The leeway of 0.15 is about 0.08 s of travel, room for the deck to lag by a frame or
            // a step.
            EXPECT_LT(glm::distance(platform.Position(), velocity * 3.0f), 0.15f);
        }
    }
}

TEST_F(PhysicsTest, ABallRollsOverSeamsWithoutHoppingAndRestsInACorner) {
    // Boxes and flat meshes take turns, each 1 long with its top at height 0, so the ball crosses
    // a seam at every metre up to 40.
    for (float x = 0; x < 40; x += 2) {
        At("Plank", {x + 0.5f, -0.1f, 0}).Add<BoxCollider>(Vec3(1, 0.2f, 4));
        At("Sheet", {x + 1, 0, 0})
            .Add<MeshCollider>(std::vector<Vec3>{{0, 0, -2}, {0, 0, 2}, {1, 0, 2}, {1, 0, -2}},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }
    At("Corner", {40, 0, 0})
        .Add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {3, 0, -9}, {3, 0, 9}, {3, 9, 0}},
                           std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3});
    SceneObject& object = At("Ball", {0.5f, 0.4f, 0});
    object.Add<SphereCollider>(0.4f);
    RigidBody& ball = object.Add<RigidBody>();
    // Rolling at 22 with a radius of 0.4 means 55 radians per second.
    ball.maxAngularVelocity = 100;
    ball.SetVelocity({22, 0, 0});
    while (ball.Position().x < 38 && Time::Now() < 5) {
        Frames();
        ASSERT_NEAR(ball.Position().y, 0.4f, 0.005f) << "at " << ball.Position().x;
    }
    ball.SetVelocity({3, 0, 0});
    ball.angularDrag = Physics::kUnlimited;
    // The push is renewed each frame because a force lasts only one step.
    for (int i = 0; i < 200; ++i, Frames()) ball.AddForce({30, 0, 0});
    // The wall stands at 40 + 3, so the centre stops one radius before it, at 42.6.
    EXPECT_LT(glm::distance(ball.Position(), Vec3(42.6f, 0.4f, 0)), 0.01f);
}

TEST_F(PhysicsTest, JointsFollowTheirDrivesWithinLimitsThatChangeAndLetGoWhenEitherEndGoes) {
    RigidBody& frame = At("Frame", Vec3(0)).Add<RigidBody>(1.0f, true);
    RigidBody &arm = Floating({1, 0, 0}), &slider = Floating({0, 0, 5});
    HingeJoint& hinge = arm.Object().Add<HingeJoint>();
    hinge.connectedBody = frame;
    // Seen from the arm at x = 1, this puts the pivot at the origin. An angle of 30 degrees then
    // brings the arm to (cos 30°, 0.5).
    hinge.anchor = -kRight;
    hinge.axis = kForward;
    hinge.useSpring = true;
    hinge.spring = {100, 20};
    hinge.targetAngle = 30;
    ConfigurableJoint& slide = slider.Object().Add<ConfigurableJoint>();
    slide.connectedBody = frame;
    slide.yMotion = JointMotion::Limited;
    slide.linearLimit = 1;
    slide.yDrive = {100, 20};
    // Only y is free to move, so the target of 0.5 along x must have no effect.
    slide.targetPosition = {0.5f, 0.5f, 0};
    Advance(3);
    EXPECT_LT(glm::distance(arm.Position(), Vec3(std::cos(Radians(30)), 0.5f, 0)), 0.02f);
    EXPECT_LT(glm::distance(slider.Position(), Vec3(0, 0.5f, 5)), 0.01f);

    hinge.useLimits = true;
    // The new limit lies below the angle already reached, so the arm has to be driven back to 10
    // although its target is still 30. The slider is held at 0.25 in the same way.
    hinge.limits = {-80, 10};
    slide.linearLimit = 0.25f;
    Advance(2);
    EXPECT_NEAR(arm.Object().Euler().z, 10, 0.5f);
    EXPECT_NEAR(slider.Position().y, 0.25f, 0.01f);

    arm.useGravity = slider.useGravity = true;
    hinge.Destroy();
    Advance(1);
    EXPECT_LT(arm.Position().y, -3);
    // The slider keeps its joint, which carries it against gravity until the frame itself goes.
    EXPECT_GT(slider.Position().y, 0);
    frame.Object().Destroy();
    Advance(1);
    EXPECT_LT(slider.Position().y, -3);
}

TEST_F(PhysicsTest, QueriesSeeNewCollidersByLayerAndRaysPassThroughTriggers) {
    const Ref<Collider> floor = Floor();
    SceneObject& roof = At("Roof", {0, 3, 0});
    roof.SetLayer(Layer("Roof"));
    roof.SetLocalScale(Vec3(2));
    const Ref<Collider> roofBall = roof.Add<SphereCollider>(0.5f), zone = At("Zone", {0, 6, 0}).Add<BoxCollider>();
    zone->SetTrigger();

    const Vec3 above{0, 10, 0};
    // No step has run since the colliders were made. The ball's radius of 0.5 doubles with the
    // scale, so its top is at 4, a distance of 6; the zone above it is a trigger and is passed
    // through.
    EXPECT_NEAR(Physics::Raycast(above, -kUp).value().distance, 6, 0.01f);
    EXPECT_FALSE(Physics::Raycast(above, -kUp, 5.9f));
    const RayHit hit = Physics::Raycast(above, -kUp, Physics::kUnlimited, LayerMask::Of({Layer()})).value();
    EXPECT_EQ(hit.collider, floor);
    EXPECT_LT(glm::length(hit.point) + glm::distance(hit.normal, kUp), 0.01f);
    // Overlaps, unlike rays, do report triggers: the sphere reaches from 3.7 to 5.7, into the
    // ball's top and the underside of the zone at 5.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 4.7f, 0}, 1), (std::vector{roofBall, zone}));

    roof.SetActive(false);
    EXPECT_EQ(Physics::Raycast(above, -kUp).value().collider, floor);
}

TEST_F(PhysicsTest, AnExplosionThrowsAReleasedBodyLessTheFurtherItIs) {
    // The force falls off evenly to zero at the radius of 5 and acts for one step: 500 * (1 - 1/5)
    // * 0.02 = 8, and at a distance of 4 it is 500 * 0.2 * 0.02 = 2.
    const struct { float distance, speed; } cases[] = {{1, 8}, {4, 2}, {6, 0}};
    for (const auto& [distance, speed] : cases) {
        RigidBody& body = At("Barrel", {distance, 0, 0}).Add<RigidBody>(1.0f, true);
        Frames(3);
        // The body has been kinematic for some frames and must respond to the force right after
        // its release.
        body.SetKinematic(false);
        body.AddExplosionForce(500, Vec3(0), 5);
        Frames(3);
        EXPECT_NEAR(body.Velocity().x, speed, 0.01f);
    }
}

}  // namespace
