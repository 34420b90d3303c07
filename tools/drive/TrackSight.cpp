/*
 * Reduces the bike and the world to a side-on picture along the spline and answers what lies
 * ahead. The constructor takes a snapshot of place, speed and pitch, so an object describes one
 * moment and a new one is needed for the next. Ground and landing queries end in `FirstAlong`,
 * which casts rays in world space and gives the hit back in track coordinates.
 */
#include "drive/TrackSight.h"

#include "gameplay/BikeController.h"
#include "gameplay/TagsAndLayers.h"

namespace {

// How the bike flies, as a player comes to feel it.
constexpr float kFall = 11.2f;    ///< m/s²
constexpr float kGasPush = 3.8f;  ///< m/s², along the bike
constexpr float kAirDrag = 0.22f;

constexpr float kFlightStep = 0.1f, kLongestFlight = 4;  // seconds
constexpr float kSteepestLanding = 65;
constexpr float kHighestStep = 0.35f;
constexpr float kLookStep = 0.5f;

LayerMask Obstacles() {
    return {~LayerMask::Of({Layers::kMotorcycle, Layers::kRagdoll, Layers::kMotorcycleIgnore, Layers::kPlane}).bits};
}

/// Crates and the like, which scatter.
bool IsLoose(const Collider& collider) {
    // Both parts are needed: the tag, and a body that physics can push. A tagged but kinematic
    // thing still counts as an obstacle.
    return collider.Object().tag == Tags::kNoCollison && collider.Body() && !collider.Body()->IsKinematic();
}

}  // namespace

TrackSight::TrackSight(const BikeController& bike)
    : spline_(*bike.spline), wheelRadius_(bike.rearWheel->Object().Get<SphereCollider>()->Radius()) {
    const RigidBody &front = *bike.frontWheel, &rear = *bike.rearWheel;
    const Vec3 middle = (front.Position() + rear.Position()) / 2.0f;
    const SplineSample sample = spline_.Project(middle);
    // Keeps the part along the track and the height, and drops any sideways part.
    const auto sideOn = [&](Vec3 v) { return Vec2(glm::dot(v, sample.forward), v.y); };
    const Vec2 axis = sideOn(front.Position() - rear.Position());
    const Vec2 turning = sideOn(front.Velocity() - rear.Velocity());

    place = {sample.percent * spline_.Length(), middle.y};
    velocity = sideOn(front.Velocity() + rear.Velocity()) / 2.0f;
    pitch = SignedAngle({1, 0}, axis);
    // Cross product over squared length gives radians a second. With the axles 1.4 m apart and
    // level, and the front rising 0.7 m/s faster than the rear, it is 0.98 / 1.96 = 0.5, or about
    // 29 degrees a second.
    pitchRate = Degrees((axis.x * turning.y - axis.y * turning.x) / glm::dot(axis, axis));
}

Vec3 TrackSight::ToWorld(Vec2 point) const {
    const Vec3 onLine = spline_.Evaluate(point.x / spline_.Length()).position;
    return {onLine.x, point.y, onLine.z};
}

std::optional<TrackSight::Ground> TrackSight::FirstAlong(Vec2 from, Vec2 to) const {
    const Vec3 start = ToWorld(from), way = ToWorld(to) - start;
    const float length = glm::length(way);
    // Equal ends give a length of zero, so the loop and its divisions are skipped and nothing is
    // found.
    for (float passed = 0; passed < length;) {
        const auto hit = Physics::Raycast(start + way * (passed / length), way, length - passed, Obstacles());
        if (!hit) break;
        passed += hit->distance;
        if (!IsLoose(*hit->collider)) {
            const Vec2 found = Lerp(from, to, passed / length);
            const Vec3 forward = spline_.Evaluate(found.x / spline_.Length()).forward;
            // The normal leans back on a climb: (-0.5, 0.87) gives a slope of about 30 degrees.
            return Ground{found, SignedAngle({0, 1}, {glm::dot(hit->normal, forward), hit->normal.y})};
        }
        // Goes on half a metre past the loose thing; starting again at the hit itself could find
        // it once more.
        passed += kLookStep;
    }
    return std::nullopt;
}

std::optional<TrackSight::Ground> TrackSight::GroundBelow(Vec2 from, float depth) const {
    return FirstAlong(from, from - Vec2(0, depth));
}

std::optional<TrackSight::Landing> TrackSight::PredictLanding(bool withGas) const {
    // Only the level part of the push is counted, so at a pitch of 60 degrees it is 1.9 m/s².
    const Vec2 push = withGas ? Vec2(std::cos(Radians(pitch)), 0) * kGasPush : Vec2(0);
    const Vec2 tyres{0, -wheelRadius_};
    Vec2 at = place, speed = velocity;
    for (float seconds = 0; seconds < kLongestFlight; seconds += kFlightStep) {
        const Vec2 before = speed;
        speed += (push - Vec2(0, kFall) - speed * kAirDrag) * kFlightStep;
        // Uses the mean of the old and new speed. From (10, 0) without gas, one step changes the
        // speed by (-0.22, -1.12) and moves the bike by about (0.99, -0.06).
        const Vec2 next = at + (before + speed) * (kFlightStep / 2);
        // The first ray starts at axle height, since the tyres may still be touching the ground
        // they are leaving; later ones follow the bottom of the wheels.
        if (const auto ground = FirstAlong(seconds == 0 ? at : at + tyres, next + tyres)) {
            if (std::abs(ground->slope) > kSteepestLanding) return std::nullopt;
            // The hit lies somewhere within the step, so its middle is taken, at most 0.05 s out.
            return Landing{*ground, seconds + kFlightStep / 2};
        }
        at = next;
    }
    return std::nullopt;
}

bool TrackSight::IsBlocked(float end) const {
    // Equal values put the sphere's lowest point at axle height, which keeps level ground out of
    // it.
    constexpr float kRadius = 0.8f, kAboveAxles = 0.8f;
    for (float along = place.x + 1; along < end; along += kLookStep) {
        const auto near = Physics::OverlapSphere(ToWorld({along, place.y + kAboveAxles}), kRadius, Obstacles());
        const auto blocks = [](const Ref<Collider>& collider) { return !collider->IsTrigger() && !IsLoose(*collider); };
        if (std::ranges::any_of(near, blocks)) return true;
    }
    return false;
}

bool TrackSight::IsPaved(float end) const {
    int missed = 0;  // a wheel rolls over a crack
    for (Vec2 last = place - Vec2(0, wheelRadius_); last.x < end;) {
        last.x += kLookStep;
        // Looks from 0.35 m above to 0.35 m below the last ground found, so slopes are followed
        // while a higher step or deeper drop counts as a miss.
        const auto ground = GroundBelow(last + Vec2(0, kHighestStep), 2 * kHighestStep);
        missed = ground ? 0 : missed + 1;
        // One miss is forgiven, two in a row are not; after a miss the search goes on at the old
        // height.
        if (missed > 1) return false;
        if (ground) last = ground->place;
    }
    return true;
}
