/*
 * Checks tweens, easing, curves and the animator by advancing simulated time and reading the
 * object's transform. The fixture supplies one object and a callback that counts completions, so a
 * test can tell a tween that finished from one that merely ended. Both are member initialisers,
 * which works because the base class has started the engine by then.
 */
#include "platform/tween/Tween.h"

#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Curve.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("thing");
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterItsDelayAndLoops) {
    Tweens::LocalMove(object, {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .SetLoops(2, LoopMode::Yoyo)
        .OnComplete(count);
    // The move comes after the tween was made but within its delay, so the tween must read its
    // start when the delay ends. Samples at 0.5 and 1 second show 2, then halfway from 2 to 10 is
    // 6, then 10, and the second loop runs back.
    object.SetLocalPosition({2, 0, 0});
    for (const float x : {2, 2, 6, 10, 6, 2}) {
        Advance(0.5);
        EXPECT_NEAR(object.LocalPosition().x, x, 1e-3f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndIsNoLongerCounted) {
    Tweens::Scale(object, 2, 1).SetId(1).OnComplete(count);
    EXPECT_EQ(Tweens::CountMoving(1), 1);
    object.DestroyNow();
    // No frame has passed, so the count must drop with the destruction itself.
    EXPECT_EQ(Tweens::CountMoving(1), 0);
    Advance(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveInAPauseAndKillingMayComplete) {
    Time::SetScale(0);
    Tweens::Scale(object, 3, 1).OnComplete(count);
    Tweens::LocalMove(object, {0, 5, 0}, 1).SetRealTime();
    // Frames still pass at time scale 0, but game time stands still: the real-time move ends and
    // the scale has not begun to change.
    Advance(1);
    EXPECT_EQ(object.LocalPosition().y, 5);
    EXPECT_EQ(object.LocalScale().x, 1);
    // Passing true jumps the unfinished scale to its end value and reports it as complete.
    Tweens::Kill(object, true);
    EXPECT_EQ(object.LocalScale().x, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingByIdSparesTheOthers) {
    Tweens::Scale(object, 3, 1).SetId(1);
    Tweens::LocalMove(object, {0, 5, 0}, 1).SetId(2);
    Tweens::KillById(1);
    Advance(1.1);
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_EQ(object.LocalPosition().y, 5);
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
    object.SetLocalPosition({1, 2, 3});
    Tweens::Shake(object, TweenProperty::Position, 1, {.strength = Vec3(5)});
    Tweens::Punch(object, TweenProperty::Scale, 1, {.punch = Vec3(1)});
    Advance(0.1);
    EXPECT_GT(glm::distance(object.LocalPosition(), Vec3(1, 2, 3)), 1);
    EXPECT_GT(object.LocalScale().x, 1.5f);
    Advance(1);
    // The comparison is exact, so no rounding from the offsets may remain at the end.
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump) {
    // The range stops at InOutBounce; an ease declared after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            // A change of 0.03 in a step of 0.001 allows slopes up to 30, enough for steep eases
            // but not for a break between two pieces.
            ASSERT_NEAR(Eased(Ease(ease), step / 1000.0f), Eased(Ease(ease), (step + 1) / 1000.0f), 0.03f) << ease;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // A quarter of the way from 0 to 2 gives 1 + 0.25 * (5 - 1) = 2.
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 1}, {2, 5}, {3, 0}}).Evaluate(0.5f), 2);
}

TEST_F(TweenTest, AnAnimatorPlaysATriggeredClipAndGoesOnToTheNext) {
    float height = 0;
    Animator& animator = object.Add<Animator>();
    animator.clips["Jump"] = {.seconds = 1, .pose = [&](float t) { height = t; }, .next = "Idle"};
    animator.clips["Idle"] = {.pose = [&](float) { height = -1; }, .loop = true};
    animator.SetTrigger("Jump");
    Advance(0.5);
    EXPECT_NEAR(height, 0.5f, 0.01f);
    // Jump lasts one second, so by now Idle has taken over, and its loop keeps it playing.
    Advance(3);
    EXPECT_EQ(height, -1);
}

}  // namespace
