/*
 * Builds small IMA ADPCM wave files byte by byte and checks how they are read and mixed. Each
 * block holds a constant level that differs from the next block's, so a frame that is lost, or
 * taken from the wrong block, shows as a changed sample. The device mixes into memory, which lets
 * the test look at every frame.
 */
#include "platform/audio/SoundDevice.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

constexpr int kRate = 44100;
// A block starts with 4 bytes for each ear. The other 2040 bytes hold 4-bit codes, 2040 for each
// ear, and the sample in the header makes 2041.
constexpr int kBlockBytes = 2048, kFramesPerBlock = 2041;

// Lowest byte first, as RIFF files want it: 0x11 in two bytes is 11 00.
void Put(std::string& bytes, int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

/// A compressed stereo wave whose blocks each hold one level in each ear: every code says "no change".
std::string SteadyCompressedWave(const std::vector<std::pair<int, int>>& levels, int blockBytes = kBlockBytes) {
    std::string format;
    for (const auto& [value, size] : {std::pair{0x11, 2},
                                      {2, 2},
                                      {kRate, 4},
                                      {kRate * kBlockBytes / kFramesPerBlock, 4},
                                      {blockBytes, 2},
                                      {4, 2},
                                      {2, 2},
                                      {kFramesPerBlock, 2}}) {
        Put(format, value, size);
    }
    std::string data;
    for (const auto& [left, right] : levels) {
        // The mask keeps a negative level out of the step byte: -8000 becomes E0C0 and is written
        // as C0 E0 00 00.
        for (const int level : {left, right}) Put(data, level & 0xffff, 4);  // the first sample, and the smallest step
        data.resize(data.size() + blockBytes - 8, '\0');
    }
    std::string wave = "RIFF";
    Put(wave, static_cast<int>(4 + 8 + format.size() + 8 + data.size()), 4);
    wave += "WAVEfmt ";
    Put(wave, static_cast<int>(format.size()), 4);
    wave += format + "data";
    Put(wave, static_cast<int>(data.size()), 4);
    return wave + data;
}

TEST(SoundDevice, HearsEveryFrameOfACompressedClipUpToTheLastOfEachBlock) {
    const TempDir folder;
    folder.Write("steady.wav", SteadyCompressedWave({{8000, -8000}, {-12000, 4000}}));
    const std::string path = folder.Path() + "/steady.wav";
    const std::optional<WaveInfo> wave = WaveInfo::Read(path);
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->Blocks(), 2);

    const std::unique_ptr<SoundDevice> device = SoundDevice::OpenMemory(kRate);
    ASSERT_TRUE(device);
    device->Start(0, {"steady", path, *wave}, 0, {});
    std::vector<float> heard;
    device->Mix(2 * kFramesPerBlock, heard);
    for (int frame = 0; frame < 2 * kFramesPerBlock; ++frame) {
        // Integer division finds the first frame of the same block: frame 3000 gives 2041.
        const int first = frame / kFramesPerBlock * kFramesPerBlock;
        ASSERT_EQ(heard[2 * frame], heard[2 * first]) << "frame " << frame;
        ASSERT_EQ(heard[2 * frame + 1], heard[2 * first + 1]) << "frame " << frame;
    }
    EXPECT_GT(heard[0], 0);
    EXPECT_LT(heard[2 * kFramesPerBlock], 0);
}

/// Its codes would run past the end of each block.
TEST(SoundDevice, RefusesACompressedBlockThatCodesCannotFill) {
    const TempDir folder;
    // Two bytes short: the 2038 left after the headers hold 4076 codes, but the format still
    // promises 4080.
    folder.Write("odd.wav", SteadyCompressedWave({{8000, -8000}}, kBlockBytes - 2));
    EXPECT_FALSE(WaveInfo::Read(folder.Path() + "/odd.wav"));
}

}  // namespace
