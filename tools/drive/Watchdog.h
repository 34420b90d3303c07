#pragma once

#include <map>
#include <string>

/// Tells when the game has got stuck: it knows the states that are fine for a while, and for how long.
class Watchdog {
public:
    /// Looks at the game, which has run for `seconds` since the last look. Returns what has lasted too long, or
    /// nothing.
    std::string Look(double seconds);

    /// How often each scene and popup has come up.
    const std::map<std::string, int>& Sights() const { return sights_; }

private:
    void Note(const std::string& state, bool holds, double patience);
    void LookAtGame();

    double step_ = 0;
    std::string fault_;
    std::map<std::string, double> lasted_;
    std::map<std::string, int> sights_;
    std::map<std::string, bool> inSight_;
    std::string scene_;
};
