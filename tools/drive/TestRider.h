#pragma once

#include "drive/RideHints.h"
#include "drive/TrackSight.h"

/// Rides as a good player does: by what can be seen, and with nothing but the four controls.
class TestRider {
public:
    struct Controls {
        bool gas = false, reverse = false, left = false, right = false;
    };

    explicit TestRider(std::vector<RideHint> hints = {});

    /// What to hold during the next frame. Call it once a frame.
    Controls Decide(const BikeController& bike);

    /// Seconds since the bike last got any further.
    float SecondsStuck() const { return stuckFor_; }
    /// Where the bike is and how it came to be there, for a failure's message.
    std::string Report() const;

private:
    struct Task {
        RideHint hint;
        bool done = false;
        bool sawItCross = false;
        float stoodFor = 0;
    };

    void Observe(const TrackSight& sight, bool grounded);
    void Drive(const TrackSight& sight, Controls& controls);
    float AllowedSpeed(const TrackSight& sight);
    void WaitOn(Task& task, const TrackSight& sight) const;
    void Balance(const TrackSight& sight, Controls& controls) const;
    void Fly(const TrackSight& sight, Controls& controls);
    void StartHintedFlip(float secondsOfFlight);

    std::vector<Task> tasks_;
    bool started_ = false;
    float distance_ = 0, furthest_ = 0;
    float stuckFor_ = 0;
    float inAirFor_ = 0;
    float speed_ = 0, pitch_ = 0;
    float flipLeft_ = 0;  ///< degrees that the running flip has yet to turn
    std::string lastJump_ = "no jump yet";
    std::string lastLanding_;
};
