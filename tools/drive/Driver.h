#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

/// A command that did not hold.
class DriveError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::string dataDir;
    int fps = 60;
    Vec2i size{1280, 720};
    std::uint64_t seed = 1;
};

/// The whole game on a virtual clock, played through real pointer input. Whatever does not hold throws `DriveError`.
class Driver {
public:
    /// Starts the game as a player does.
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Runs a script: one command a line, as docs/driving.md lists them.
    void Run(const std::string& script);

    void Frame();
    /// Lets real time pass.
    void Wait(double seconds);
    void Until(const std::string& what, const std::function<bool()>& holds, double limit = 180);
    void Tap(const std::string& button);
    /// A finger on "gas", "reverse", "left" or "right".
    void Hold(const std::string& control, bool held);
    void Shot(const std::string& file);

    bool HasText(const std::string& part) const;
    bool HasButton(const std::string& name) const;

    /// Quits as a player does, and starts again `secondsAway` later.
    void Restart(double secondsAway = 0);
    /// From a fresh start, goes straight into that race and runs until it is under way.
    void Level(const std::string& scene, const std::string& bike = "Bike_01");
    /// From a fresh start, goes straight to the main panel, as a player who has ridden the tutorial.
    void Home();

private:
    DriverOptions options_;
    std::unique_ptr<Engine> engine_;
};
