#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

inline constexpr int kRate = 44100;

/// One channel of samples at `kRate`.
using Signal = std::vector<float>;

inline std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}
float Peak(const Signal& signal);
void Amplify(Signal& signal, float factor);
/// Adds `part` from that second on, growing `mix` to hold it.
void MixInto(Signal& mix, const Signal& part, double at);
/// Cuts off a silent tail and eases both ends to zero.
void TidyEnds(Signal& signal, std::size_t length);
/// How many samples come before the sound has died away.
std::size_t AudibleLength(const Signal& signal);
/// The first `length` samples, with what follows them faded into their start so that they repeat without a seam.
Signal Looped(const Signal& signal, std::size_t length);

/// 16-bit mono.
void WriteWave(const std::string& path, const Signal& signal);
/// IMA ADPCM stereo, a quarter of the size.
void WriteCompressedWave(const std::string& path, const Signal& left, const Signal& right);

/// An oscillator or noise, through filters and an envelope.
Signal RenderTone(const nlohmann::json& layer);
/// A cartoon voice that glides through the layer's speech sounds.
Signal RenderVoice(const nlohmann::json& layer);
