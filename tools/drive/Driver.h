#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

#include "drive/RideHints.h"
#include "platform/core/Engine.h"

class SceneObject;
class UiButton;

/// A command that did not hold.
class DriveError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The test rider has crashed or is stuck.
class RideError : public DriveError {
    using DriveError::DriveError;
};

struct DriverOptions {
    std::string dataDir;
    int fps = 60;
    Vec2i size{1280, 720};
    std::uint64_t seed = 1;
    bool playSound = false;
};

/// Both points are in metres from the bike: along the track, up, and towards the side that the player sees.
struct Viewpoint {
    Vec3 from, at;
    float fieldOfView;
};

/// The whole game on a virtual clock, played through real pointer input. Whatever does not hold throws `DriveError`,
/// and so does a frame in which a callback or routine fails.
class Driver {
public:
    /// The game starts with the first frame, so stored values can be set before it.
    explicit Driver(DriverOptions options);

    /// Runs a script: one command a line, as docs/driving.md lists them.
    void Run(const std::string& script);

    void Frame();
    /// Lets real time pass.
    void Wait(double seconds);
    void Until(const std::string& what, const std::function<bool()>& holds, double limit = 180);
    /// Waits for the button to be there and the UI idle, then touches it: in the middle, or at another share of it.
    void Tap(const std::string& button, Vec2 share = Vec2(0.5f));
    /// A finger on "gas", "reverse", "left" or "right", from the next frame on. Holding again is harmless.
    void Hold(const std::string& control, bool held);
    /// The button of such a control; empty while it is not on the screen.
    static Ref<UiButton> ButtonOf(const std::string& control);
    /// The test rider plays, with the level's hints or with these, until the ride ends or is that share of the track
    /// along. Fails on a crash or when stuck.
    void Ride(float toShare = 1);
    void Ride(std::vector<RideHint> hints, float toShare = 1);
    /// The share of the current track that lies that many metres along.
    float ShareAt(float metres) const;
    /// Seeded random touches, holds, pauses and focus changes, and now and then the test rider. Fails when the
    /// `Watchdog` finds the game stuck. Returns how often each scene and popup came up.
    std::map<std::string, int> Monkey(double seconds);

    /// The screen. A picture's file is a JPEG if its name says so, and otherwise a PNG.
    void Shot(const std::string& file);
    /// The race without the UI, from a camera beside the bike.
    void Photo(const std::string& file, const Viewpoint& view);
    /// Lets that much real time pass, and writes twelve small frames of it on one sheet.
    void Film(const std::string& file, double seconds);

    /// The managers of the scene "Loading" are there. Asking for one before that would make an empty one.
    static bool IsGameUp();
    bool HasText(const std::string& part) const;
    bool HasButton(const std::string& name) const;
    /// No panel is moving and touches get through.
    bool IsIdle() const;
    std::string Status() const;
    /// What `dump` prints.
    nlohmann::json State() const;

    /// Minimises the app and brings it back `secondsAway` later.
    void Minimise(double secondsAway);
    /// Quits as a player does; the next frame starts the game again, `secondsAway` later.
    void Restart(double secondsAway = 0);
    /// The same without a word to the game, as when its process is killed.
    void Kill();
    /// From a fresh start, gets past the age gate and the start ads to the scene "Loading".
    void Launch();
    /// From a fresh start, goes straight into that race and runs until it is under way.
    void Level(const std::string& scene, const std::string& bike = "Bike_01");
    /// From a fresh start, goes straight to the main panel, as a player who has ridden the tutorial.
    void Home();

    const DriverOptions& Options() const { return options_; }
    /// Raised after each frame with the processor's real seconds for it, the driver's own work left out.
    Event<double> onFrame;

private:
    void StartEngine(double wallClock);
    void SkipOpening();

    DriverOptions options_;
    std::unique_ptr<Engine> engine_;
    bool launched_ = false;
    std::map<std::string, Ref<SceneObject>> held_;
};
