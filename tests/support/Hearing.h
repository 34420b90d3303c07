#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <vector>

#include "platform/audio/Audio.h"

/// The mean level of a recording in dBFS; −200 for silence.
inline double Loudness(const std::vector<float>& samples) {
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
    return 10 * std::log10(power + 1e-20);
}

/// How many times higher a stereo recording sounds than another of the same clip, from 0.25 to 4: the stretch at which
/// their spectra agree best.
inline double PitchRatio(const std::vector<float>& higher, const std::vector<float>& lower) {
    constexpr int kStepsPerOctave = 48, kOctaves = 7, kWidestShift = 2 * kStepsPerOctave;
    const auto spectrumOf = [](const std::vector<float>& samples) {
        std::vector<double> strengths;
        for (int step = 0; step < kOctaves * kStepsPerOctave; ++step) {
            const double hertz = 20 * std::exp2(1.0 * step / kStepsPerOctave);
            const std::complex turn = std::polar(1.0, 2 * std::numbers::pi * hertz / Audio::kRecordingRate);
            const double kept = std::exp(-2 * hertz / kStepsPerOctave / Audio::kRecordingRate);  // a band a step wide
            std::complex<double> ringing;
            double power = 0;
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                ringing = ringing * turn * kept + samples[i] * (1 - kept);
                power += std::norm(ringing);
            }
            strengths.push_back(power);
        }
        return strengths;
    };
    const std::vector<double> a = spectrumOf(higher), b = spectrumOf(lower);
    const auto agreement = [&](int shift) {
        const int inA = std::max(shift, 0), inB = std::max(-shift, 0);
        return std::inner_product(a.begin() + inA, a.end() - inB, b.begin() + inB, 0.0);
    };
    int best = 0;
    for (int shift = -kWidestShift; shift <= kWidestShift; ++shift) {
        if (agreement(shift) > agreement(best)) best = shift;
    }
    return std::exp2(1.0 * best / kStepsPerOctave);
}
