#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/Wave.h"
#include "platform/core/Math.h"

struct ClipData {
    std::string name, path;
    WaveInfo wave;
};

/// How a voice sounds at this moment.
struct VoiceState {
    float gain = 1, pitch = 1;
    bool loop = false, paused = false;
    Vec3 direction{0};  ///< from the listener, in its own axes; zero is heard in both ears alike
};

/// The speakers, or a mix in memory, with a fixed number of voices. Short clips are kept whole; long ones are read a
/// piece at a time, so their voices must be adjusted every frame.
class SoundDevice {
public:
    static constexpr int kVoices = 32;

    /// Null when the device cannot be had.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenMemory(int rate);
    ~SoundDevice();

    void Start(int voice, const ClipData& clip, double fromSecond, const VoiceState& state);
    void Adjust(int voice, const VoiceState& state);
    void Stop(int voice);
    void PauseAll();
    /// Frees the clip's samples, unless a voice still plays them.
    void Unload(const ClipData& clip);
    /// For a device in memory: appends that many frames of interleaved stereo.
    void Mix(int frames, std::vector<float>& out);

private:
    /// A long clip on its way through a voice.
    struct Stream {
        ClipData clip;
        int nextBlock = 0;
        std::deque<unsigned> queued;
    };

    static std::unique_ptr<SoundDevice> Open(void* device, const int* attributes);
    SoundDevice(void* device, void* context);
    unsigned BufferOf(const ClipData& clip);
    void Feed(int voice, bool loop);

    // The library's own handles, whose types differ between its versions.
    void* device_;
    void* context_;
    unsigned sources_[kVoices] = {};
    std::optional<Stream> streams_[kVoices];
    std::map<std::string, unsigned> buffers_;
};
