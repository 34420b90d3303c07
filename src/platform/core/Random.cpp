/*
 * Produces the random streams: each draw steps the state by a constant and returns a scrambled
 * copy.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

Random& Random::Game() {
    struct Stream {
        // Passes the seed in, since `PerRun` constructs its type without arguments.
        Random random{Engine::Options().seed};
    };
    return PerRun<Stream>().random;
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Value() {
    // Dividing by the largest 24-bit number, which a float holds exactly, lets the result reach 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 40) / kLargest;
}
