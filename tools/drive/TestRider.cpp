#include "drive/TestRider.h"

#include <fmt/core.h>

#include "gameplay/BikeController.h"
#include "platform/time/Time.h"

using enum RideHint::Kind;

namespace {

constexpr float kBraking = 4;        ///< m/s² that it counts on
constexpr float kStopWithin = 0.7f;  ///< metres short of a mark
constexpr float kStanding = 0.8f;    ///< m/s
constexpr float kOverSpeed = 0.4f;   ///< m/s above what is allowed at which coasting gives way to braking

constexpr float kJumpSeconds = 0.1f;  ///< off the ground for less is a bump
constexpr float kFlipSeconds = 1.2f;  ///< of flight that a flip needs
constexpr float kOverrun = 0.13f;     ///< seconds for which the bike turns on after a lean is let go
constexpr float kNoseUp = 6;          ///< degrees above the slope: the rear wheel lands first
constexpr float kLandingSlack = 9;
constexpr float kNoseDropRate = 30;  ///< degrees a second, left to itself
constexpr float kHighestCarry = 35;  ///< degrees of extra nose-up that a long flight may start with
constexpr float kFlipMargin = 22;    ///< degrees past level: only a whole turn in the air pays
constexpr float kWheelieSlack = 28;

/// Leans if the bike, left alone, would come to rest more than `slack` away from a pitch that is `error` degrees up.
void LeanTowards(float error, float slack, const TrackSight& sight, TestRider::Controls& controls) {
    const float missedBy = error - sight.pitchRate * (kOverrun + Time::Delta());
    controls.left = missedBy > slack;
    controls.right = missedBy < -slack;
}

}  // namespace

TestRider::TestRider(std::vector<RideHint> hints) {
    std::ranges::stable_sort(hints, {}, &RideHint::at);
    for (const RideHint& hint : hints) tasks_.push_back({hint});
}

TestRider::Controls TestRider::Decide(const BikeController& bike) {
    const TrackSight sight(bike);
    Observe(sight, bike.isGrounded());
    Controls controls;
    Drive(sight, controls);
    if (inAirFor_ > kJumpSeconds) {
        Fly(sight, controls);
    } else if (!bike.isFrontWheelGrounded() || !bike.isRearWheelGrounded()) {
        Balance(sight, controls);
    }
    return controls;
}

std::string TestRider::Report() const {
    return fmt::format("at {:.1f} m, {:.1f} m/s, pitch {:.0f}; {}{}", distance_, speed_, pitch_, lastJump_,
                       lastLanding_);
}

void TestRider::Observe(const TrackSight& sight, bool grounded) {
    distance_ = sight.place.x;
    speed_ = sight.velocity.x;
    const float stillToTurn = flipLeft_ - AngleBetween(pitch_, sight.pitch);
    flipLeft_ = stillToTurn * flipLeft_ > 0 ? stillToTurn : 0;
    pitch_ = sight.pitch;
    if (!std::exchange(started_, true)) {
        for (Task& task : tasks_) task.done = std::max(task.hint.at, task.hint.end) < distance_;  // behind a checkpoint
    }
    stuckFor_ = distance_ > furthest_ + 1 ? 0 : stuckFor_ + Time::Delta();
    if (stuckFor_ == 0) furthest_ = distance_;

    const bool wasJumping = inAirFor_ > kJumpSeconds;
    inAirFor_ = grounded ? 0 : inAirFor_ + Time::Delta();
    if (!wasJumping && inAirFor_ > kJumpSeconds) {
        lastJump_ = fmt::format("took off at {:.1f} m with {:.1f} m/s", distance_ - speed_ * inAirFor_,
                                glm::length(sight.velocity));
        lastLanding_ = " and has not landed";
    } else if (wasJumping && grounded) {
        lastLanding_ = fmt::format(" and landed at {:.1f} m with pitch {:.0f}", distance_, pitch_);
        flipLeft_ = 0;
    }
}

void TestRider::Drive(const TrackSight& sight, Controls& controls) {
    const float allowed = AllowedSpeed(sight);
    controls.gas = speed_ < allowed - kOverSpeed;
    controls.reverse = speed_ > allowed + kOverSpeed;
}

float TestRider::AllowedSpeed(const TrackSight& sight) {
    float allowed = Physics::kUnlimited;
    const auto slowTo = [&](float speed, float at) {
        allowed = std::min(allowed, std::sqrt(speed * speed + 2 * kBraking * std::max(0.0f, at - distance_)));
    };
    for (Task& task : tasks_) {
        const RideHint& hint = task.hint;
        if (task.done || hint.kind == BackFlip || hint.kind == FrontFlip) continue;
        if (hint.kind == Limit) {
            if (distance_ < hint.end) slowTo(hint.value, hint.at);
            continue;
        }
        slowTo(0, hint.at - kStopWithin);
        WaitOn(task, sight);
        break;  // what lies beyond a stop can wait until it is behind
    }
    return allowed;
}

void TestRider::WaitOn(Task& task, const TrackSight& sight) const {
    constexpr float kInSight = 12;  // metres before the mark
    const RideHint& hint = task.hint;
    if (distance_ < hint.at - kInSight) return;
    if (distance_ > hint.at - 2 * kStopWithin && (task.stoodFor > 0 || std::abs(speed_) < kStanding)) {
        task.stoodFor += Time::Delta();
    }
    if (hint.kind == Stop) {
        task.done = task.stoodFor > hint.value;
    } else if (hint.kind == Await) {
        task.done = task.stoodFor > 0 && sight.IsPaved(hint.end) && !sight.IsBlocked(hint.end);
    } else {
        const bool blocked = sight.IsBlocked(hint.end);
        task.sawItCross |= blocked;
        task.done = task.sawItCross && !blocked;
    }
}

void TestRider::Balance(const TrackSight& sight, Controls& controls) const {
    const auto ground = sight.GroundBelow(sight.place + Vec2(0, 1), 3);
    if (ground) LeanTowards(AngleBetween(pitch_, ground->slope), kWheelieSlack, sight, controls);
}

void TestRider::Fly(const TrackSight& sight, Controls& controls) {
    auto landing = sight.PredictLanding(true);
    if (const auto shorter = landing ? std::nullopt : sight.PredictLanding(false)) {
        landing = shorter;
        controls.gas = false;
    }
    controls.reverse = false;  // it would push the bike on all the same
    if (landing) StartHintedFlip(landing->seconds);
    if (flipLeft_ != 0)
        return LeanTowards(flipLeft_ + std::copysign(kFlipMargin, flipLeft_), kLandingSlack, sight, controls);

    // With nowhere to land, the nose is kept up to carry as far as it can.
    const float slope = landing ? landing->ground.slope : 0;
    const float carry = std::min(kHighestCarry, (landing ? landing->seconds : 1) * kNoseDropRate);
    LeanTowards(AngleBetween(pitch_, slope + kNoseUp + carry / 2), kLandingSlack + carry / 2, sight, controls);
}

void TestRider::StartHintedFlip(float secondsOfFlight) {
    for (Task& task : tasks_) {
        const bool isFlip = task.hint.kind == BackFlip || task.hint.kind == FrontFlip;
        if (task.done || !isFlip || distance_ < task.hint.at || secondsOfFlight < kFlipSeconds) continue;
        task.done = true;
        flipLeft_ = (task.hint.kind == BackFlip ? 360 : -360) - pitch_;
    }
}
