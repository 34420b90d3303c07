#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

ALCdevice* AsDevice(void* handle) {
    return static_cast<ALCdevice*>(handle);
}

/// While it lives, nothing gets through to the standard error stream.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStderr(const MutedStderr&) = delete;

private:
    const int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // Each sound system that is tried prints complaints of its own. The caller gives the one warning.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    const MutedStderr muted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenMemory(int rate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::Open(void* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(AsDevice(device), attributes);
    if (context) return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
    alcCloseDevice(AsDevice(device));
    return nullptr;
}

SoundDevice::SoundDevice(void* device, void* context) : device_(device), context_(context) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context));
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, sources_);
}

SoundDevice::~SoundDevice() {
    alDeleteSources(kVoices, sources_);
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(AsDevice(device_));
}

unsigned SoundDevice::BufferOf(const ClipData& clip) {
    unsigned& buffer = buffers_[clip.name];
    if (buffer) return buffer;
    constexpr ALenum kFormats[2][2] = {{AL_FORMAT_MONO16, AL_FORMAT_STEREO16},
                                       {AL_FORMAT_MONO_IMA4, AL_FORMAT_STEREO_IMA4}};
    const WaveInfo& wave = clip.wave;
    const std::string data = wave.ReadData(clip.path);
    alGenBuffers(1, &buffer);
    alBufferi(buffer, AL_UNPACK_BLOCK_ALIGNMENT_SOFT, wave.framesPerBlock);
    alBufferData(buffer, kFormats[wave.compressed][wave.channels - 1], data.data(), wave.dataBytes, wave.rate);
    return buffer;
}

void SoundDevice::Start(int voice, const ClipData& clip, double fromSecond, const VoiceState& state) {
    alSourcei(sources_[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(sources_[voice], AL_SEC_OFFSET, static_cast<float>(fromSecond));
    Adjust(voice, state);
}

void SoundDevice::Adjust(int voice, const VoiceState& state) {
    const ALuint source = sources_[voice];
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop);
    alSource3f(source, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);  // its z points back
    ALint now = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &now);
    if (state.paused && now == AL_PLAYING) alSourcePause(source);
    if (!state.paused && (now == AL_PAUSED || now == AL_INITIAL)) alSourcePlay(source);
}

void SoundDevice::Stop(int voice) {
    alSourceRewind(sources_[voice]);
    alSourcei(sources_[voice], AL_BUFFER, 0);
}

void SoundDevice::PauseAll() {
    alSourcePausev(kVoices, sources_);
}

void SoundDevice::Unload(const ClipData& clip) {
    const auto found = buffers_.find(clip.name);
    if (found == buffers_.end()) return;
    alGetError();
    alDeleteBuffers(1, &found->second);
    if (alGetError() == AL_NO_ERROR) buffers_.erase(found);
}

void SoundDevice::Mix(int frames, std::vector<float>& out) {
    out.resize(out.size() + frames * 2);
    alcRenderSamplesSOFT(AsDevice(device_), out.data() + out.size() - frames * 2, frames);
}
