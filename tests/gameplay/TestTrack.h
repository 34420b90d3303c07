#pragma once

#include "gameplay/BikeController.h"
#include "support/EngineTest.h"

/// A bike under starter's orders on a bare track, in a world with no screens. Places are (distance, height).
class TestTrack {
public:
    struct Setup {
        std::string bike = "Bike_01";
        int fps = 60;
        std::vector<Vec2> ground{{-100, 0}, {600, 0}};
        Vec2 start{0, 0};  ///< of the ground under the bike, or as high above it as the bike is to drop
        float startPitch = 0;
        float friction = PhysicsMaterial{}.friction;
        float bendRadius = 0;      ///< of the track seen from above; 0 is straight
        bool afterACrash = false;  ///< with the collisions that a run's first crash switches on
    };

    explicit TestTrack(const Setup& setup);
    ~TestTrack();

    /// Calls `eachFrame`, if given, after every frame. Ends early on a crash.
    void Run(float seconds, const Action& eachFrame = {});
    /// False if it still does not hold after `limit` seconds, or on a crash.
    bool RunUntil(const std::function<bool()>& holds, float limit = 30);

    BikeController& Bike() const { return *bike_; }
    Vec2 Place() const;   ///< of the bike's body
    float Speed() const;  ///< along the track
    float Pitch() const;  ///< degrees, nose up

private:
    Vec3 ToWorld(Vec2 place, float aside = 0) const;
    void LayGround();
    void SetScene();

    Setup setup_;
    TempDir dataDir_;
    LogCapture log_;
    Engine engine_{{.dataDir = dataDir_.Path()}};
    Ref<Spline> spline_;
    Ref<BikeController> bike_;
};
