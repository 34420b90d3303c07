/*
 * Makes tones and a cartoon voice out of formulas, each from one JSON layer. Both go sample by
 * sample: the layer's contours and wobbles set the pitch, an oscillator gives the raw wave, and
 * filters that remember earlier samples shape it. Each oscillator starts from the same random
 * seed, so a layer sounds the same every time it is baked.
 */
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "baker/Signal.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// A layer's number, or its list of numbers spread evenly over the layer's length.
class Contour {
public:
    Contour(const nlohmann::json& layer, const char* field, double fallback) {
        const nlohmann::json value = layer.value(field, nlohmann::json(fallback));
        points_ = value.is_array() ? value.get<std::vector<double>>() : std::vector{value.get<double>()};
    }

    // `share` runs from 0 to 1. For points 100, 200, 400 a share of 0.75 lies 1.5 points along,
    // halfway from 200 to 400: 300. An empty list throws.
    double At(double share) const {
        const double along = share * (points_.size() - 1);
        const auto before = static_cast<std::size_t>(along);
        return std::lerp(points_.at(before), points_[std::min(before + 1, points_.size() - 1)], along - before);
    }

private:
    std::vector<double> points_;
};

/// A two-pole state-variable filter, stable while its frequency moves.
struct Filter {
    double low = 0, band = 0;
    // State carried from sample to sample, so each stream needs a filter of its own, fed once for
    // every sample.
    double a = 0, b = 0;

    Filter& Feed(double sample, double hz, double q) {
        // The tangent shoots up towards half the sample rate; the cap holds the frequency at 19845
        // Hz or less.
        const double g = std::tan(std::numbers::pi * std::min(hz / kRate, 0.45));
        const double through = (a + g * (sample - b)) / (1 + g * (g + 1 / q));
        low = b + g * through;
        // Dividing by q lets the centre frequency through at its own strength, however sharp the
        // band.
        band = through / q;
        a = 2 * through - a;
        b = 2 * low - b;
        return *this;
    }
};

class Oscillator {
public:
    double Noise() { return random_() / 1073741823.5 - 1; }

    double Next(const std::string& wave, double hz) {
        const double step = hz / kRate;
        // Takes off one turn at most, so `hz` has to stay below the sample rate. Each new cycle
        // draws a strength from 0.7 to 1.3 for "firing".
        if ((phase_ += step) >= 1) {
            phase_ -= 1;
            strength_ = 1 + 0.3 * Noise();
        }
        if (wave == "sine") return std::sin(kTurn * phase_);
        if (wave == "saw") return Saw(phase_, step);
        // Two saws half a cycle apart cancel each other's slopes: at phase 0.25 they are -0.5 and
        // 0.5, which leaves -1.
        if (wave == "square") return Saw(phase_, step) - Saw(std::fmod(phase_ + 0.5, 1), step);
        if (wave == "noise") return Noise();
        if (wave == "crackle") return std::abs(Noise()) < step ? Noise() : 0;  // `hz` pops a second
        // One uneven, gritty bang each cycle, as from a cylinder.
        if (wave == "firing")
            return strength_ * std::exp(-5 * phase_) * (std::sin(2 * kTurn * phase_) + 0.35 * Noise());
        throw std::runtime_error("there is no wave " + wave);
    }

private:
    /// With its jump rounded over one sample each side, which keeps it from aliasing.
    static double Saw(double phase, double step) {
        // Each term reaches 1 at the jump and is 0 a sample away. At phase 0 the result is -1 + 1
        // = 0, halfway down the drop from 1 to -1.
        const double after = std::max(1 - phase / step, 0.0), before = std::max(1 - (1 - phase) / step, 0.0);
        return 2 * phase - 1 + after * after - before * before;
    }

    std::minstd_rand random_{2024};
    double phase_ = 0, strength_ = 1;
};

/// [times a second, depth], as a factor about 1.
struct Wobble {
    // Without the field the depth is 0 and the factor stays 1. [5, 0.02] swings between 0.98 and
    // 1.02 five times a second.
    Wobble(const nlohmann::json& layer, const char* field) : shape(layer.value(field, std::array{0.0, 0.0})) {}
    double At(double seconds) const { return 1 + shape[1] * std::sin(kTurn * shape[0] * seconds); }
    std::array<double, 2> shape;
};

struct Mouth {
    std::array<double, 3> formants;  ///< Hz
    // Levels of the buzz and of the noise that are sent through the formants.
    double voice, breath;
};

// Glide takes a first formant above 1000 Hz for a hiss, as in "s", "t" and "f", so the other
// sounds keep theirs below that.
const std::map<std::string, Mouth> kSpeechSounds = {
    {"a", {{780, 1220, 2600}, 1, 0.05}},   {"ae", {{720, 1750, 2500}, 1, 0.05}}, {"e", {{560, 1880, 2550}, 1, 0.04}},
    {"i", {{300, 2250, 3000}, 0.8, 0.02}}, {"o", {{520, 880, 2500}, 1, 0.03}},   {"aw", {{640, 980, 2550}, 1, 0.04}},
    {"u", {{330, 780, 2300}, 0.9, 0.02}},  {"uh", {{620, 1200, 2450}, 1, 0.06}}, {"w", {{290, 620, 2200}, 0.45, 0}},
    {"l", {{360, 1000, 2750}, 0.5, 0}},    {"r", {{340, 1080, 1450}, 0.55, 0}},  {"m", {{250, 1000, 2200}, 0.25, 0}},
    {"g", {{220, 1600, 2100}, 0.15, 0.1}}, {"h", {{750, 1350, 2600}, 0, 0.55}},  {"s", {{5200, 6500, 8000}, 0, 0.22}},
    {"t", {{3200, 4400, 6000}, 0, 0.25}},  {"f", {{1800, 4200, 7000}, 0, 0.08}}, {"_", {{600, 1300, 2500}, 0, 0}},
};

/// "g:0.05 o:0.3": speech sounds with their seconds, as one target for each sample.
std::vector<const Mouth*> Spell(const std::string& words) {
    std::vector<const Mouth*> mouths;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        const std::size_t colon = word.find(':');
        // The pointers lead into the constant table, which outlives them. "g:0.05" adds 2205 of
        // them; an unknown sound throws.
        mouths.insert(mouths.end(), SamplesIn(std::stod(word.substr(colon + 1))),
                      &kSpeechSounds.at(word.substr(0, colon)));
    }
    return mouths;
}

void Glide(Mouth& mouth, const Mouth& target) {
    // The part of the remaining way covered in one sample: about 63% of it in 22 milliseconds for
    // the shape and in 12 for the levels.
    constexpr double kLips = 1 / (0.022 * kRate), kBreath = 1 / (0.012 * kRate);
    // The shape jumps while the mouth is silent or hissing: sweeping down from a hiss would whistle.
    const bool hiss = target.formants[0] > 1000 || mouth.formants[0] > 1000;
    for (int i = 0; i < 3; ++i)
        mouth.formants[i] = std::lerp(mouth.formants[i], target.formants[i], hiss ? kLips * 8 : kLips);
    mouth.voice = std::lerp(mouth.voice, target.voice, kBreath);
    mouth.breath = std::lerp(mouth.breath, target.breath, kBreath);
}

}  // namespace

Signal RenderTone(const nlohmann::json& layer) {
    const std::string wave = layer.at("wave");
    // A filter whose contour is at 0, as by default, is bypassed.
    const Contour hz(layer, "hz", 440), swell(layer, "swell", 1), low(layer, "lowpass", 0), band(layer, "bandpass", 0);
    const Wobble vibrato(layer, "vibrato"), tremolo(layer, "tremolo");
    const double q = layer.value("q", 0.7), decay = layer.value("decay", 1e9), drive = layer.value("drive", 0.0);
    Signal signal(SamplesIn(layer.at("seconds")));
    Oscillator oscillator;
    Filter offset, lowFilter, bandFilter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kRate, share = double(i) / signal.size();
        double sample = oscillator.Next(wave, hz.At(share) * vibrato.At(t));
        // Bends the wave towards a square one and keeps it within -1 and 1.
        if (drive > 0) sample = std::tanh(sample * drive);
        sample -= offset.Feed(sample, 6, 0.5).low;  // a lopsided wave would click at its ends
        if (low.At(share) > 0) sample = lowFilter.Feed(sample, low.At(share), q).low;
        if (band.At(share) > 0) sample = bandFilter.Feed(sample, band.At(share), q).band;
        // After `decay` seconds 37% is left; the default is so long that nothing fades.
        signal[i] = static_cast<float>(sample * swell.At(share) * tremolo.At(t) * std::exp(-t / decay));
    }
    return signal;
}

Signal RenderVoice(const nlohmann::json& layer) {
    constexpr double kWeights[] = {1, 1.3, 0.9}, kSharpness[] = {7, 11, 14};
    // The closing silence lets the voice die down, to under 1% of its level, and means that there
    // is a first target even for empty text.
    const std::vector<const Mouth*> targets = Spell(layer.at("say").get<std::string>() + " _:0.06");
    const Contour hz(layer, "hz", 200);
    const Wobble vibrato(layer, "vibrato");
    const double smallness = layer.value("small", 1.08);
    Signal signal(targets.size());
    Oscillator cords;
    Filter unsteadiness, resonances[3];
    // Starts in the first sound's shape but silent, so the voice swells up without sweeping into
    // place.
    Mouth mouth{targets.front()->formants, 0, 0};
    for (std::size_t i = 0; i < signal.size(); ++i) {
        Glide(mouth, *targets[i]);
        // Noise slowed to below about 40 Hz makes the pitch waver as a throat does.
        const double jitter = 1 + 0.5 * unsteadiness.Feed(cords.Noise(), 40, 0.7).low;
        const double pitch = hz.At(double(i) / signal.size()) * vibrato.At(double(i) / kRate) * jitter;
        const double air = cords.Next("saw", pitch) * mouth.voice + cords.Noise() * mouth.breath;
        for (int k = 0; k < 3; ++k) {
            const double ring = resonances[k].Feed(air, mouth.formants[k] * smallness, kSharpness[k]).band;
            // Between two neighbouring formants their filters answer in opposite phase; turning
            // the middle one over keeps them from cancelling there.
            signal[i] += static_cast<float>(ring * kWeights[k] * (k == 1 ? -1 : 1));
        }
    }
    return signal;
}
