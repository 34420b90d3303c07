/*
 * Rides the bikes on small made-up tracks and holds their handling to measured limits: speed,
 * pitch, flips, landings, crashes, boosts and vibration. Each TestTrack sets up a scene with one
 * bike; the tests set the control flags directly, run time and read back the state. ForEachRide
 * repeats a check over the whole catalogue and, for one bike, at other frame rates and after a
 * crash, so the tolerances must hold for all of these. The flags stay as they are until changed,
 * which is why many tests set the gas just once.
 */
#include "content/bikes/BikeCatalog.h"
#include "content/models/RiderSkeleton.h"
#include "drive/TestRider.h"
#include "foundation/GameDatas.h"
#include "foundation/VibrationManager.h"
#include "framework/GameManager.h"
#include "gameplay/BikeTest.h"
#include "gameplay/CheckCrash.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TestTrack.h"
#include "platform/device/Haptics.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

/// Runs `check` on every bike at 60 frames a second, and on the first at other rates and after a crash.
void ForEachRide(TestTrack::Setup setup, const std::function<void(TestTrack&)>& check) {
    const auto ride = [&](const std::string& bike, int fps, bool afterACrash) {
        SCOPED_TRACE(fmt::format("{} at {} fps{}", bike, fps, afterACrash ? " after a crash" : ""));
        setup.bike = bike;
        setup.fps = fps;
        setup.afterACrash = afterACrash;
        // The track lives only as long as this one check, so each ride starts from a fresh scene.
        TestTrack track(setup);
        check(track);
    };
    for (const BikeDef& bike : BikeCatalog::All()) ride(bike.name, 60, false);
    for (const int fps : {30, 144}) ride("Bike_01", fps, false);
    // Repeats the ride after a crash to catch state that survives into the next attempt.
    ride("Bike_01", 60, true);
}

void LetRide(TestTrack& track, TestRider& rider) {
    BikeController& bike = track.Bike();
    const TestRider::Controls controls = rider.Decide(bike);
    // Reversing needs both flags: `brake` only changes the direction of a drive that `accelerate`
    // switches on.
    bike.accelerate = controls.gas || controls.reverse;
    bike.brake = controls.reverse;
    bike.left = controls.left;
    bike.right = controls.right;
}

TEST(BikeFeel, StandsStillThenRunsSmoothlyToTopSpeedThenStopsAndBacksUp) {
    ForEachRide({}, [](TestTrack& track) {
        BikeController& bike = track.Bike();
        // Lets the suspension settle first; only movement after that counts as creeping.
        track.Run(2);
        const Vec2 parked = track.Place();
        track.Run(5);
        EXPECT_LT(glm::distance(track.Place(), parked), 0.02f);

        int framesOffTheGround = 0;
        bike.accelerate = true;
        // Counted per frame, so even a single hop of either wheel on flat ground fails.
        track.Run(6, [&] { framesOffTheGround += !bike.isRearWheelGrounded() || !bike.isFrontWheelGrounded(); });
        EXPECT_EQ(framesOffTheGround, 0);
        EXPECT_NEAR(track.Speed(), 18.5f, 1.5f);

        const float brakedAt = track.Place().x;
        // The gas stays on, and the two flags together mean reverse.
        bike.brake = true;
        // Speed passes through zero on its way to reversing, so this is the moment the bike has
        // stopped, and the distance is measured there.
        ASSERT_TRUE(track.RunUntil([&] { return track.Speed() < 0; }));
        EXPECT_LT(track.Place().x - brakedAt, 25);
        track.Run(2);
        EXPECT_LT(track.Speed(), -3);
    });
}

TEST(BikeFeel, TheRiderKeepsHandsOnTheBarAndFeetOnThePegsThroughBothLeans) {
    for (const BikeDef& row : BikeCatalog::All()) {
        SCOPED_TRACE(row.name);
        TestTrack track({.bike = row.name});
        BikeController& bike = track.Bike();
        float handGap = 0, footGap = 0;
        // Keeps the largest gap seen in any frame, so a hand or foot that lets go briefly is
        // caught as well.
        const auto measure = [&] {
            const auto gap = [&](const char* bone, float length, Vec3 hold) {
                const Vec3 end = bike.hips->Object().FindChild(bone)->ToWorld(-kUp * length);
                // The end of the limb is found by going down the bone's own axis; the hold is
                // given in the bike's drawing coordinates, so its centre is subtracted to make it
                // local to the body.
                return glm::distance(end, bike.body->Object().ToWorld(hold - row.geometry.centre));
            };
            using namespace RiderBuild;
            // The bone's origin lies halfway along the limb, so half the length reaches the wrist.
            handGap = std::max(handGap, gap("LowerArmL", kLowerArm / 2, row.geometry.grip));
            // Limb and peg are both adjusted by the ankle height, so it is the ankle that gets
            // compared, above the peg.
            footGap = std::max(footGap, gap("LowerLegL", kLowerLeg / 2 - kAnkle, row.geometry.peg + kUp * kAnkle));
        };
        track.Run(1);
        for (bool* lean : {&bike.left, &bike.right}) {
            *lean = true;
            track.Run(0.3f, measure);
            *lean = false;
            // Measuring goes on after the release, since swinging back can pull the rider off as
            // much as the lean.
            track.Run(1.5f, measure);
        }
        EXPECT_LT(handGap, 0.06f);
        EXPECT_LT(footGap, 0.06f);
    }
}

TEST(BikeFeel, ClimbsThirtyDegreesFromRestWithoutLoopingOut) {
    const Vec2 uphill{std::cos(Radians(30)), std::sin(Radians(30))};
    // The slope also runs 20 behind the start, and the bike begins at the slope's own angle, so it
    // rests on it from the first frame.
    ForEachRide({.ground = {uphill * -20.0f, uphill * 100.0f}, .startPitch = 30}, [](TestTrack& track) {
        track.Bike().accelerate = true;
        // The slope already accounts for 30 degrees, so this lets the front rise by less than 10
        // more.
        track.Run(4, [&] { ASSERT_LT(track.Pitch(), 40); });
        // At 30 degrees a height of 10 means 20 along the slope.
        EXPECT_GT(track.Place().y, 10);
    });
}

TEST(BikeFeel, KeepsItsSpeedAndItsLineRoundABend) {
    ForEachRide({.ground = {{-4, 0}, {170, 0}}, .bendRadius = 57}, [](TestTrack& track) {
        BikeController& bike = track.Bike();
        bike.accelerate = true;
        track.Run(7);
        EXPECT_GT(track.Speed(), 16.5f);
        const SplineSample line = bike.spline->Project(bike.body->Position());
        // The height is masked out, leaving just the sideways distance from the line.
        EXPECT_LT(glm::length((bike.body->Position() - line.position) * Vec3(1, 0, 1)), 0.05f);
        // The bike's nose points along its local right axis; a dot product of 0.99 allows about 8
        // degrees of error.
        EXPECT_GT(glm::dot(bike.body->Object().Right(), line.forward), 0.99f);
    });
}

TEST(BikeFeel, AFlipTakesAboutASecondAndPaysOnce) {
    const struct {
        bool left, right;
        const char* banner;
    } leans[] = {{true, false, "BackFlip"}, {false, true, "FrontFlip"}, {true, true, "BackFlip"}};
    // With both leans held the bike flips backwards, so left wins.
    for (const auto& lean : leans) {
        // The start is 60 up, so the flip is over long before any ground can interfere.
        ForEachRide({.start{0, 60}}, [&](TestTrack& track) {
            track.Bike().left = lean.left;
            track.Bike().right = lean.right;
            const LevelManager& level = LevelManager::Instance();
            ASSERT_TRUE(track.RunUntil([&] { return level.levelFlipTime > 0; }));
            EXPECT_NEAR(Time::Now(), 1.05, 0.2);
            EXPECT_TRUE(Scenes::FindByName(lean.banner));
            // The payment must still be a single 5 a little later, when a repeated count would
            // have shown.
            track.Run(0.3f);
            EXPECT_EQ(level.LevelMoney(), 5);
        });
    }
}

TEST(BikeFeel, RidesAwayFromATenMetreDrop) {
    for (const float pitch : {0, 25, 50}) {  // the nose drops by about 25 degrees on the way
        ForEachRide({.start{0, 10}, .startPitch = pitch}, [](TestTrack& track) {
            float hardest = 0;
            // Records the strongest shake, to prove that the landing really was a hard one.
            track.Bike().OnShake.Add([&](float strength) { hardest = std::max(hardest, strength); });
            track.Bike().accelerate = true;
            track.Run(5);
            EXPECT_FALSE(track.Bike().crashed);
            EXPECT_GT(track.Speed(), 15);
            EXPECT_GT(hardest, 0.95f);
        });
    }
}

TEST(BikeFeel, AFastLandingIsRiddenAwayUnlessItIsANoseDive) {
    const struct {
        float pitch;
        bool crashes;
    } landings[] = {{-55, true}, {-25, false}, {85, false}};
    for (const auto& [pitch, crashes] : landings) {
        SCOPED_TRACE(pitch);
        ForEachRide({.start{0, 1.5f}, .startPitch = pitch}, [&](TestTrack& track) {
            BikeController& bike = track.Bike();
            track.Run(0.1f);
            // All bodies get the same velocity; pushing the frame alone would tear at the joints
            // to wheels and rider.
            for (const Ref<RigidBody>& part : bike.Object().GetAllInChildren<RigidBody>())
                part->SetVelocity({-16, -9, 0});
            bike.accelerate = true;
            // The wait gives up after 3 s, so its result is false exactly when the bike survived.
            EXPECT_EQ(track.RunUntil([&] { return bike.crashed; }, 3), crashes);
        });
    }
}

TEST(BikeFeel, TheNoseDropsAlikeAtAnyFrameRate) {
    for (const int fps : {15, 30, 60, 144}) {
        TestTrack track({.fps = fps, .start{0, 60}});
        // Free fall without input: after 1.4 s the nose must be between 25 and 37 degrees down at
        // each rate.
        track.Run(1.4f);
        EXPECT_NEAR(track.Pitch(), -31, 6) << fps;
    }
}

TEST(BikeFeel, AFlipOffARampIsLandedAndRiddenAway) {
    // The ramp steepens piece by piece, from 0.2 up in 2 (about 6 degrees) to 2 up in 3 (about
    // 34), then breaks off into a drop to -1.
    const std::vector<Vec2> ramp{{0, 0},     {70, 0},    {72, 0.2f},  {74, 0.8f},
                                 {76, 1.8f}, {79, 3.8f}, {79.1f, -1}, {300, -1}};
    for (const auto kind : {RideHint::Kind::BackFlip, RideHint::Kind::FrontFlip}) {
        ForEachRide({.ground = ramp, .start{5, 0}}, [&](TestTrack& track) {
            // The hint places the flip at the foot of the ramp, at x = 70.
            TestRider rider({{kind, 70}});
            track.Run(10, [&] { LetRide(track, rider); });
            EXPECT_EQ(LevelManager::Instance().levelFlipTime, 1);
            EXPECT_GT(track.Place().x, 130) << rider.Report();
        });
    }
}

TEST(BikeFeel, LandingOnTheHeadCrashesAndTheRiderTumblesInOnePiece) {
    ForEachRide({.start{0, 5}, .startPitch = 190}, [](TestTrack& track) {
        BikeController& bike = track.Bike();
        track.Run(0.1f);
        // Held separately because `bike.hips` is emptied by the crash, while the rider's object is
        // still needed afterwards.
        const SceneObject& hips = bike.hips->Object();
        for (const Ref<RigidBody>& part : bike.Object().GetAllInChildren<RigidBody>()) part->SetVelocity({-17, 0, 0});
        // The bike is almost upside down, so the wheels must stay clear of the ground for the
        // whole 2 s and only the crash can have happened.
        ASSERT_FALSE(track.RunUntil([&] { return bike.isGrounded(); }, 2));
        ASSERT_TRUE(bike.crashed);

        // Ticks by hand for about 0.8 s to look at the limbs in each frame of the tumble.
        for (int frame = 0; frame < 50; ++frame) {
            Engine::Tick(1.0 / 60);
            for (const Ref<LimbJoint>& joint : hips.GetAllInChildren<LimbJoint>()) {
                ASSERT_LT(glm::distance(joint->Object().Position(), joint->connectedBody->Object().Position()), 0.65f);
            }
        }
        // No joint has broken off, so the rider is still in one piece.
        EXPECT_EQ(hips.GetAllInChildren<LimbJoint>().size(), 10u);
        EXPECT_FALSE(bike.hips) << "the rider is still in the saddle";
        EXPECT_GT(hips.Position().y, 0);
    });
}

TEST(BikeFeel, AShortLeanIsAWheelieThatComesDownAgain) {
    ForEachRide({}, [](TestTrack& track) {
        BikeController& bike = track.Bike();
        bike.accelerate = bike.left = true;
        // A quarter of a second is enough to lift the front wheel but not to flip the bike over.
        track.Run(0.25f);
        EXPECT_FALSE(bike.isFrontWheelGrounded());
        bike.left = false;
        EXPECT_TRUE(track.RunUntil([&] { return bike.isFrontWheelGrounded(); }, 2));
    });
}

TEST(BikeFeel, ABoostGivesTheSameSpeedAtAnyFrameRateAndStoresNothingUpDuringAPause) {
    ForEachRide({}, [](TestTrack& track) {
        track.Bike().accelerate = true;
        track.Run(8);
        const float cruising = track.Speed();
        track.Bike().Boost();
        // The boost has just begun when time stops. Any push saved up over these 3 s would show as
        // a larger gain afterwards.
        Time::SetScale(0);
        track.Run(3);
        Time::SetScale(1);
        // The rest of the boost must run out within 1.3 s of normal time.
        ASSERT_TRUE(track.RunUntil([&] { return !track.Bike().isBoosting; }, 1.3f));
        EXPECT_NEAR(track.Speed() - cruising, 1.5f, 0.3f);
    });
}

TEST(BikeFeel, IgnoresTheControlsUnlessTheRaceIsOn) {
    TestTrack track({});
    // The status is put back to before the race, so the flags set next must have no effect, and
    // the level clock must not start.
    GameManager::Instance().gameStatus = GAMESTATUS::Start;
    track.Bike().accelerate = track.Bike().left = true;
    track.Run(3);
    EXPECT_NEAR(track.Place().x, 0, 0.1f);
    EXPECT_NEAR(track.Pitch(), 0, 3);
    EXPECT_EQ(LevelManager::Instance().levelTime, 0);
}

TEST(BikeFeel, InTheAirGasAndReverseBothPushForwardAndLeftWinsOverRight) {
    // Each combination gets its own track and falls for 0.3 s, so the results differ only by the
    // flags that were held.
    const auto fallWith = [](std::initializer_list<bool Motorbike::*> controls) {
        TestTrack track({.start{0, 50}});
        for (const auto control : controls) track.Bike().*control = true;
        track.Run(0.3f);
        return std::pair(track.Speed(), track.Pitch());
    };
    const float gas = fallWith({&Motorbike::accelerate}).first;
    EXPECT_GT(gas, 0.7f);
    // Adding the brake turns the drive into reverse on the ground, but in the air it must leave
    // the push as it was.
    EXPECT_NEAR(fallWith({&Motorbike::accelerate, &Motorbike::brake}).first, gas, 0.2f);
    EXPECT_NEAR(fallWith({&Motorbike::left, &Motorbike::right}).second, fallWith({&Motorbike::left}).second, 5);
}

TEST(BikeFeel, OnlyAHardLandingVibratesAndOnlyIfAllowed) {
    const struct {
        float drop;
        const char* allowed;
        int pulses;
    } cases[] = {{9, "true", 1}, {5, "true", 0}, {9, "false", 0}};
    // A drop of 9 is hard enough to vibrate and one of 5 is not; the third case repeats the 9 with
    // the setting off.
    for (const auto& [drop, allowed, pulses] : cases) {
        TestTrack track({.start{0, drop}, .startPitch = 25});
        SceneObject::Create("Haptics").Add<VibrationManager>();
        // Set anew in each round, as the stored choice would otherwise carry over from the case
        // before.
        GameDatas::SetGUIShake(allowed);
        int felt = 0;
        Haptics::Played().Add([&](HapticPreset) { ++felt; });
        track.Run(3);
        EXPECT_EQ(felt, pulses) << drop << " m, allowed: " << allowed;
    }
}

TEST(BikeFeel, AutoBalanceLevelsTheBikeInTheAirWithoutFlingingIt) {
    for (const float pitch : {-60, 40, 150}) {
        ForEachRide({.start{0, 12}, .startPitch = pitch}, [](TestTrack& track) {
            BikeController& bike = track.Bike();
            bike.LeanMotionSetup(true);
            bike.CantLean();
            bike.left = true;
            // Slow motion matches how the tutorials use the auto balance, so the levelling has to
            // work at reduced speed.
            GameManager::Instance().SlowMotion(true);
            track.Run(1.5f);
            bike.isAutoBalance = false;
            bike.LeanMotionSetup(false);
            GameManager::Instance().SlowMotion(false);
            track.Run(0.2f);
            EXPECT_NEAR(track.Pitch(), 0, 10);
            EXPECT_NEAR(track.Speed(), 0, 2);
            // Nothing here clears the lock by hand; it must go by itself once the bike comes down.
            EXPECT_TRUE(track.RunUntil([&] { return !bike.cantLean; }, 2));
        });
    }
}

TEST(BikeFeel, TheOlderTwinRidesWhateverTheStatusAndCrashesWithoutEndingTheRace) {
    TestTrack track({});
    BikeController& rig = track.Bike();
    track.Run(1);
    // Only one controller may drive the shared wheels and body, so the first is switched off
    // before its twin takes over.
    rig.SetEnabled(false);
    BikeTest& twin = rig.Object().Add<BikeTest>();
    for (const auto part : {&Motorbike::body, &Motorbike::frontWheel, &Motorbike::rearWheel, &Motorbike::frontFork,
                            &Motorbike::rearFork}) {
        twin.*part = rig.*part;
    }
    // Pairs the two lists by position, so a field added to one must be added at the same place in
    // the other.
    std::tie(twin.frontCheck, twin.rearCheck, twin.hips, twin.spline, twin.smokeWheelEffect, twin.exhaustEffect) =
        std::tie(rig.frontCheck, rig.rearCheck, rig.hips, rig.spline, rig.smokeWheelEffect, rig.exhaustEffect);
    twin.accelerationTime = 0.5f;
    // The regular crash sensors are switched off, leaving the one added next as the only one that
    // can report a crash.
    for (const Ref<CheckCrash>& sensor : rig.Object().GetAllInChildren<CheckCrash>()) sensor->SetEnabled(false);
    rig.hips->Object().Add<CheckCrashTest>().timeToKill = 0.03f;

    // The regular controller ignores its controls in this status, while the twin must ride all the
    // same.
    GameManager::Instance().gameStatus = GAMESTATUS::Start;
    twin.accelerate = true;
    track.Run(4);
    EXPECT_GT(track.Speed(), 10);
    // Leaning back with the gas on tips the bike over until the rider hits the ground.
    twin.left = true;
    EXPECT_TRUE(track.RunUntil([&] { return twin.crashed && !twin.hips; }, 3));
    EXPECT_EQ(GameManager::Instance().gameStatus, GAMESTATUS::Start);
}

TEST(BikeFeel, TheGaragesSpeedBarsRankTheBikesAsTheyRide) {
    std::vector<std::pair<float, float>> shownAndMeasured;
    for (const BikeDef& bike : BikeCatalog::All()) {
        TestTrack track({.bike = bike.name});
        track.Bike().accelerate = true;
        track.Run(9);
        shownAndMeasured.emplace_back(bike.Stats().speed, track.Speed());
    }
    // Pairs sort by the shown value and then by the measured one, so bikes with equal bars cannot
    // fail through their order.
    std::ranges::sort(shownAndMeasured);
    // Only the ranking is compared: a bike with a longer bar must not turn out slower on the
    // track.
    EXPECT_TRUE(std::ranges::is_sorted(shownAndMeasured, {}, &std::pair<float, float>::second))
        << testing::PrintToString(shownAndMeasured);
}

}  // namespace
