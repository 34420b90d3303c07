/*
 * Plays clips through OpenAL on a fixed set of sources, one for each voice. Start picks one of two
 * ways by length: a short clip goes whole into a buffer that voices share by clip name, while a
 * long one becomes a stream whose queue of small pieces is refilled by each Adjust. Start ends in
 * Adjust, which also sets the voice playing. The calls work on the current OpenAL context, which
 * the constructor sets and the destructor clears.
 */
#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace {

constexpr double kLongestKeptSeconds = 15;
constexpr double kPieceSeconds = 0.5;
/// Enough to play on through a frame that stalls.
constexpr std::size_t kQueuedPieces = 4;

// Compressed blocks are decoded here, as they were encoded: the library's own decoder leaves the last frame of each
// block unwritten, and the music then ticks with whatever that memory held.
ALuint LoadBlocks(const ClipData& clip, int first, int count) {
    const WaveInfo& wave = clip.wave;
    const std::vector<std::int16_t> samples = wave.ReadBlocks(clip.path, first, count);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.rate);
    // OpenAL has copied the samples by now, so the vector may go. The caller owns the buffer and
    // has to delete it.
    return buffer;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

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
    // Members are initialised before the constructor's body runs, so this still duplicates the
    // real error stream.
    const int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // Each sound system that is tried prints complaints of its own. The caller gives the one warning.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // It needs a name: a temporary would end with this statement, before the device is opened.
    const MutedStderr muted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenMemory(int rate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it passes to the new object, or is closed here when no context can be
// made for it.
std::unique_ptr<SoundDevice> SoundDevice::Open(void* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(AsDevice(device), attributes);
    if (context) return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
    alcCloseDevice(AsDevice(device));
    return nullptr;
}

SoundDevice::SoundDevice(void* device, void* context) : device_(device), context_(context) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context));
    // The gain that arrives in VoiceState already includes the distance, so OpenAL must not weaken
    // the sound a second time.
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, sources_);
}

SoundDevice::~SoundDevice() {
    // OpenAL refuses to delete a buffer that a source still holds, so the voices let go of theirs
    // first. The context has to outlast all these calls.
    for (int voice = 0; voice < kVoices; ++voice) Stop(voice);
    alDeleteSources(kVoices, sources_);
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(AsDevice(device_));
}

unsigned SoundDevice::BufferOf(const ClipData& clip) {
    unsigned& buffer = buffers_[clip.name];
    // A new entry is 0, which OpenAL gives to no real buffer, so it marks a clip that is not
    // loaded yet.
    if (!buffer) buffer = LoadBlocks(clip, 0, clip.wave.Blocks());
    return buffer;
}

void SoundDevice::Start(int voice, const ClipData& clip, double fromSecond, const VoiceState& state) {
    Stop(voice);
    if (clip.wave.Seconds() > kLongestKeptSeconds) {
        // Rounds down to a whole block, as decoding can begin only there: with blocks of 0.05
        // seconds, 1.12 starts at block 22, which is 1.10.
        streams_[voice] = {clip, static_cast<int>(fromSecond / clip.wave.BlockSeconds())};
    } else {
        alSourcei(sources_[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(sources_[voice], AL_SEC_OFFSET, static_cast<float>(fromSecond));
    }
    Adjust(voice, state);
}

/// Swaps the pieces that have been played for the next ones.
void SoundDevice::Feed(int voice, bool loop) {
    const ALuint source = sources_[voice];
    auto& [clip, nextBlock, queued] = *streams_[voice];
    const bool ranDry = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played, queued.pop_front()) {
        alSourceUnqueueBuffers(source, 1, &queued.front());
        alDeleteBuffers(1, &queued.front());
    }
    // Adjust plays voices in the initial state but leaves stopped ones alone, so a stream that ran
    // out during a stall needs this to go on.
    if (ranDry) alSourceRewind(source);  // so that it starts again
    while (queued.size() < kQueuedPieces && (loop || nextBlock < clip.wave.Blocks())) {
        if (nextBlock >= clip.wave.Blocks()) nextBlock = 0;
        // With 1017 frames a block at 44100 Hz, half a second rounds up to 22 blocks. The clip's
        // last piece may be shorter, and a loop then continues from block 0.
        const int count =
            std::min<int>(std::ceil(kPieceSeconds / clip.wave.BlockSeconds()), clip.wave.Blocks() - nextBlock);
        alSourceQueueBuffers(source, 1, &queued.emplace_back(LoadBlocks(clip, nextBlock, count)));
        nextBlock += count;
    }
}

void SoundDevice::Adjust(int voice, const VoiceState& state) {
    const ALuint source = sources_[voice];
    if (streams_[voice]) Feed(voice, state.loop);
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    // A stream loops by queueing its first blocks again. With this flag set, OpenAL would repeat
    // the queue and report no piece as finished.
    alSourcei(source, AL_LOOPING, state.loop && !streams_[voice]);
    alSource3f(source, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);  // its z points back
    const ALint now = Query(source, AL_SOURCE_STATE);
    if (state.paused && now == AL_PLAYING) alSourcePause(source);
    // A stopped voice is not played again, so a short clip that has ended stays quiet.
    if (!state.paused && (now == AL_PAUSED || now == AL_INITIAL)) alSourcePlay(source);
}

void SoundDevice::Stop(int voice) {
    // A source's buffer can be changed only while it is not playing. Setting it to 0 also empties
    // the queue, after which the pieces can be deleted.
    alSourceRewind(sources_[voice]);
    alSourcei(sources_[voice], AL_BUFFER, 0);
    if (const std::optional<Stream> stream = std::exchange(streams_[voice], std::nullopt)) {
        for (const ALuint buffer : stream->queued) alDeleteBuffers(1, &buffer);
    }
}

void SoundDevice::PauseAll() {
    // The next Adjust whose state is not paused resumes these voices.
    alSourcePausev(kVoices, sources_);
}

void SoundDevice::Unload(const ClipData& clip) {
    const auto found = buffers_.find(clip.name);
    if (found == buffers_.end()) return;
    // Clears any earlier error, so that the check below speaks of this deletion alone. A buffer
    // still attached to a voice is not deleted and keeps its entry.
    alGetError();
    alDeleteBuffers(1, &found->second);
    if (alGetError() == AL_NO_ERROR) buffers_.erase(found);
}

void SoundDevice::Mix(int frames, std::vector<float>& out) {
    out.resize(out.size() + frames * 2);
    alcRenderSamplesSOFT(AsDevice(device_), out.data() + out.size() - frames * 2, frames);
}
