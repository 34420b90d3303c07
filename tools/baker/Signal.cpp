/*
 * Shapes and mixes buffers of samples and writes them as WAVE files, plain or compressed. Samples
 * stay floats without a limit while they are mixed and scaled, and are clipped to 16 bits as they
 * are read for a file. Headers and data are built in memory, low byte first, and written in one
 * go.
 */
#include "baker/Signal.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/Adpcm.h"

namespace {

constexpr int kBlockBytes = 2048;
// Each channel has 1024 bytes of a block: 4 of header, which hold one sample, and 1020 with two
// codes each, so 2041 frames.
constexpr int kFramesPerBlock = (kBlockBytes / 2 - 4) * 2 + 1;

void Put(std::string& bytes, std::size_t value, int size) {
    // Negative samples work too, as their low bytes are kept in two's complement: -2 becomes FE
    // FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

int SampleAt(const Signal& signal, std::size_t index) {
    // Zero past the end fills up the last compressed block.
    return index < signal.size() ? static_cast<int>(std::lround(std::clamp(signal[index], -1.0f, 1.0f) * 32767)) : 0;
}

// Every body built here has an even length, so RIFF's padding byte is not needed.
std::string Chunk(const std::string& name, const std::string& body) {
    std::string chunk = name;
    Put(chunk, body.size(), 4);
    return chunk + body;
}

std::string Format(int kind, int channels, int blockBytes, int framesPerBlock, int bits) {
    std::string format;
    Put(format, kind, 2);
    Put(format, channels, 2);
    Put(format, kRate, 4);
    // Bytes a second: 44100 * 2 / 1 = 88200 for plain samples, 44100 * 2048 / 2041 = 44251 for
    // compressed ones.
    Put(format, kRate * blockBytes / framesPerBlock, 4);
    Put(format, blockBytes, 2);
    Put(format, bits, 2);
    return format;
}

void WriteFile(const std::string& path, const std::string& format, const std::string& data) {
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that a full disk is noticed here.
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path);
}

/// One channel's encoder, which follows what the decoder will make of its codes.
struct Adpcm : AdpcmChannel {
    int Encode(int sample) {
        const int error = sample - predicted;
        // Three bits of size in quarter steps, then a sign bit. With a step of 16, an error of -10
        // gives 40 / 16 = 2, and with the sign 10.
        const int code = std::min(std::abs(error) * 4 / Step(), 7) | (error < 0 ? 8 : 0);
        Apply(code);
        return code;
    }

    void PutHeader(std::string& data, int sample) {
        // The block starts from the exact sample, while the step size carries over from the block
        // before.
        predicted = sample;
        Put(data, sample, 2);
        Put(data, stepIndex, 2);
    }

    void PutEight(std::string& data, const Signal& signal, std::size_t from) {
        std::size_t codes = 0;
        for (int i = 0; i < 8; ++i) codes |= static_cast<std::size_t>(Encode(SampleAt(signal, from + i))) << 4 * i;
        Put(data, codes, 4);
    }
};

}  // namespace

float Peak(const Signal& signal) {
    // Not zero even for silence, because callers divide by it.
    float peak = 1e-9f;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float factor) {
    for (float& sample : signal) sample *= factor;
}

void MixInto(Signal& mix, const Signal& part, double at) {
    const std::size_t start = SamplesIn(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

// Finds the last sample above 0.4% of the peak, about 48 dB down; silence gives 0.
std::size_t AudibleLength(const Signal& signal) {
    const float quiet = Peak(signal) * 0.004f;
    return signal.rend() - std::find_if(signal.rbegin(), signal.rend(), [=](float s) { return std::abs(s) > quiet; });
}

void TidyEnds(Signal& signal, std::size_t length) {
    signal.resize(length);
    // The fade-out takes 0.15 seconds or a fifth of a short sound: 2000 of 10000 samples.
    const float in = SamplesIn(0.001), out = std::min<float>(SamplesIn(0.15), length / 5.0f);
    for (std::size_t i = 0; i < length; ++i) signal[i] *= std::min({1.0f, i / in, (length - 1 - i) / out});
}

Signal Looped(const Signal& signal, std::size_t length) {
    if (signal.size() <= length) throw std::runtime_error("a loop needs layers that outlast it");
    Signal loop(signal.begin(), signal.begin() + length);
    const std::size_t overlap = std::min(signal.size() - length, length);
    // The loop opens with the very sample that follows its last one, then blends back into its own
    // start.
    for (std::size_t i = 0; i < overlap; ++i) loop[i] = std::lerp(signal[length + i], loop[i], float(i) / overlap);
    return loop;
}

void WriteWave(const std::string& path, const Signal& signal) {
    std::string data;
    for (std::size_t i = 0; i < signal.size(); ++i) Put(data, SampleAt(signal, i), 2);
    WriteFile(path, Format(1, 1, 2, 1, 16), data);
}

void WriteCompressedWave(const std::string& path, const Signal& left, const Signal& right) {
    std::string data;
    Adpcm leftCoder, rightCoder;
    for (std::size_t block = 0; block < left.size(); block += kFramesPerBlock) {
        leftCoder.PutHeader(data, SampleAt(left, block));
        rightCoder.PutHeader(data, SampleAt(right, block));
        for (std::size_t frame = block + 1; frame < block + kFramesPerBlock; frame += 8) {
            leftCoder.PutEight(data, left, frame);
            rightCoder.PutEight(data, right, frame);
        }
    }
    std::string format = Format(0x11, 2, kBlockBytes, kFramesPerBlock, 4);
    // The format's extension: its size in bytes, then the frames in a block.
    Put(format, 2, 2);
    Put(format, kFramesPerBlock, 2);
    WriteFile(path, format, data);
}
