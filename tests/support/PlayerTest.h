#pragma once

#include "support/GameTest.h"

/// The whole game, and things that a player does in it with their fingers alone.
class PlayerTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    void Tap(const Names& buttons) {
        for (const std::string& button : buttons) game.Tap(button);
    }

    /// Until nothing has moved for longer than any pause between two steps of a transition.
    void Settle() {
        int stillFrames = 0;
        game.Until(
            "the screen to settle", [&] { return (stillFrames = game.IsIdle() ? stillFrames + 1 : 0) > 120; }, 20);
    }

    void WatchAd(const std::string& button, bool toItsEnd = true) {
        game.Tap(button);
        game.Run(toItsEnd ? "until text Reward earned" : "until button CloseAd\nwait 1");
        game.Tap("CloseAd");
        game.Run("until no button CloseAd");
    }

    /// Flat out and leaning back, until the rider falls off.
    void Crash() {
        game.Run("until status Playing\nuntil button Gas\nwait 1\nhold gas\nhold left");
        game.Run("until no status Playing\nrelease gas\nrelease left");
    }
};
