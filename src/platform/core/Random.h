#pragma once

#include <cstdint>

/// A seeded stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// The run's stream, for the game's own decisions. Whatever is only seen (scenery, particles) makes its own, so
    /// that drawing cannot change a run.
    static Random& Game();

    std::uint64_t Bits();
    /// 0 to 1, both included.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// 0 to `count` − 1; 0 when there is nothing to choose from.
    int Index(int count) { return count > 0 ? static_cast<int>(Bits() % count) : 0; }
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t state_;
};
