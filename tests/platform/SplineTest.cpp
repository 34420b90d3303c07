/*
 * Checks splines and their followers against geometry that can be worked out by hand or by brute
 * force. Evaluate turns a share of the length into a place, and Project goes from a place back to
 * a share. The last test drives a follower over such a path through simulated frames.
 */
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/spline/SplineFollower.h"
#include "support/EngineTest.h"

namespace {

class SplineTest : public EngineTest {
protected:
    Spline& Through(const std::vector<Vec3>& points) {
        Spline& spline = SceneObject::Create("Path").Add<Spline>();
        spline.SetPoints(points);
        return spline;
    }
};

TEST_F(SplineTest, IsMeasuredByLengthHoweverItsPointsAreSpaced) {
    // The length is 100, so a share of 0.25 means x = -25; counted by points it would be x = -1.
    // The repeated point adds a segment of zero length, which must not upset the position or the
    // heading.
    const Spline& line = Through({{0, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-10, 0, 0}, {-100, 0, 0}});
    const struct { float percent, x; } cases[] = {{-1, 0}, {0, 0}, {0.25f, -25}, {1, -100}, {2, -100}};
    for (const auto& [percent, x] : cases) {
        const SplineSample sample = line.Evaluate(percent);
        EXPECT_NEAR(sample.position.x, x, 1e-3) << percent;
        // Travel towards -x is a yaw of 270, also at the ends, to which shares of -1 and 2 are
        // clamped.
        EXPECT_NEAR(ToEuler(sample.Rotation()).y, 270, 1e-2) << percent;
    }
    EXPECT_THROW(Through({Vec3(1), Vec3(1)}), std::invalid_argument);
}

TEST_F(SplineTest, ProjectsOntoTheNearestPlaceOfALineThatDoublesBack) {
    const Spline& hairpin = Through({{0, 0, 0}, {-150, 0, 4}, {-200, 0, 12}, {-150, 0, 20}, {0, 5, 14}});
    Random random;
    for (int i = 0; i < 100; ++i) {
        const Vec3 point{random.Range(-220, 20), random.Range(-5, 30), random.Range(-10, 30)};
        float nearest = 1e9f;
        for (float percent = 0; percent <= 1; percent += 0.001f) {
            // A scan in steps of a thousandth gives the distance that Project must match to within
            // 0.001.
            nearest = std::min(nearest, glm::distance(point, hairpin.Evaluate(percent).position));
        }
        const SplineSample found = hairpin.Project(point);
        EXPECT_LE(glm::distance(point, found.position), nearest + 1e-3f);
        EXPECT_LT(glm::distance(hairpin.Evaluate(found.percent).position, found.position), 1e-2f);
    }
}

// The bike takes its projection at every step, so any error here would act on it as a force.
TEST_F(SplineTest, LeavesAPointHighAboveALevelLineWhereItIs) {
    const Spline& line = Through({{0, 0, 0}, {-900, 0, 0}});
    // At height 60 the squared distance is about 3600, where neighbouring floats lie some 0.00024
    // apart. Comparing such distances cannot tell places within about 0.015 from each other, far
    // more than the 0.0002 allowed here.
    for (float x = -800; x > -803; x -= 0.013f) EXPECT_NEAR(line.Project({x, 60, 0}).position.x, x, 2e-4f);
}

TEST_F(SplineTest, AFollowerKeepsItsSpeedAndThenStopsOrStartsOver) {
    const struct {
        bool loop, hasBody;
        float x;
        int arrivals;
    } cases[] = {{false, false, 10, 1}, {true, false, 5, 2}, {false, true, 10, 1}};
    for (const auto& [loop, hasBody, x, arrivals] : cases) {
        SceneObject& object = SceneObject::Create("Follower");
        if (hasBody) object.Add<RigidBody>().useGravity = false;
        auto& follower = object.Add<SplineFollower>();
        follower.spline = Through({{0, 0, 0}, {10, 0, 0}});
        follower.followSpeed = 10;
        follower.loop = loop;
        int arrived = 0;
        follower.onEndReached = [&] { ++arrived; };
        Advance(0.2);
        EXPECT_EQ(object.Position().x, 0);

        follower.follow = true;
        // At speed 10 this covers 25 units of a path of 10: a loop arrives twice and stands at 5,
        // otherwise the follower stops at 10 after one arrival.
        Advance(2.5);
        EXPECT_NEAR(object.Position().x, x, 0.3f);
        EXPECT_EQ(arrived, arrivals);
        // The callback holds a reference to this pass's arrived, so the follower must go before
        // the pass ends.
        object.DestroyNow();
    }
}

}  // namespace
