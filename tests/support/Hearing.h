#pragma once

#include <cmath>
#include <numeric>
#include <vector>

/// The mean level of a recording in dBFS; −200 for silence.
inline double Loudness(const std::vector<float>& samples) {
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
    return 10 * std::log10(power + 1e-20);
}
