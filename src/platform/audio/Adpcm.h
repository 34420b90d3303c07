#pragma once

#include <algorithm>

/// One channel of IMA ADPCM, as the baker writes the game's sounds and the game plays them: a prediction that each
/// code of four bits moves by a number of eighths of the step, and a step that grows with large codes and shrinks
/// with small ones. Both sides follow the same prediction, so the sound comes back as it was encoded.
struct AdpcmChannel {
    static constexpr int kLastStep = 88;

    int predicted = 0, stepIndex = 0;

    int Step() const { return kSteps[stepIndex]; }

    /// The lower three bits are the size, the fourth the sign.
    void Apply(int code) {
        const int size = code & 7, change = (2 * size + 1) * Step() / 8;
        predicted = std::clamp(predicted + (code & 8 ? -change : change), -32768, 32767);
        stepIndex = std::clamp(stepIndex + (size < 4 ? -1 : 2 * (size - 3)), 0, kLastStep);
    }

private:
    static constexpr int kSteps[kLastStep + 1] = {
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
};
