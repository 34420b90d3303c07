/*
 * Keeps a list of the sources that play and, once a frame, sorts it by priority and gives the
 * device's voices to the first ones. The rest go on keeping time unheard, so that they can join in
 * at the right place when a voice comes free. Each update sounds the sources, then mixes the
 * recording, then advances the clocks. Clips, voices and mixer levels are state of the run,
 * reached through PerRun.
 */
#include "platform/audio/Audio.h"

#include <array>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace {

// At this level the gain becomes exactly 0, where the formula for decibels would still give
// 0.0001.
constexpr float kSilentDecibels = -80;

// An entry without data records a key that was not found, so that it is neither read nor warned
// about again. Clips point into this map, whose entries stay in place as others are added.
struct Library {
    std::map<std::string, std::optional<ClipData>> clips;
};

// The clock and the device both take the pitch from here, so the counted position keeps up with
// what is heard. The lower bound keeps every clip moving towards its end.
float PitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, 0.01f, 4.0f);
}

}  // namespace

/// Keeps the time of every source that plays, and lends the device's voices to the most important ones.
class Voices {
public:
    Voices() {
        if (Engine::Options().playSound) {
            device = SoundDevice::OpenSpeakers();
            if (!device) Log::Warning("There is no sound device: the game plays silently");
        }
        Engine::Hook(Phase::Audio, [this] { Update(); });
        Engine::Hook(Phase::Pause, [this] {
            if (device) device->PauseAll();
        });
    }

    void Add(AudioSource& source) {
        // A source that is played again gives up its voice, so the next update starts it from the
        // beginning instead of only adjusting it.
        Remove(source);
        playing_.push_back(source);
    }

    void Remove(AudioSource& source) {
        std::erase(playing_, Ref(source));
        if (const int voice = VoiceOf(source); voice >= 0) Silence(voice);
    }

    void Record() {
        voices_ = {};
        // The old device has to go before the new one opens, because its destructor leaves no
        // sound context current. With the voices cleared above, playing sources start on the new
        // device from where they are.
        device.reset();
        device = SoundDevice::OpenMemory(Audio::kRecordingRate);
        if (!device) throw std::runtime_error("sound cannot be mixed in memory here");
        recording.emplace();
    }

    std::unique_ptr<SoundDevice> device;
    std::optional<std::vector<float>> recording;
    Ref<AudioListener> listener;
    std::array<float, 2> decibels{};
    float listenerVolume = 1;
    bool paused = false;

private:
    void Update() {
        // Sounding a source reads its clip's data, and a length of 0 would break the wrapping of
        // loops, so dead sources and emptied clips leave the list first.
        std::erase_if(playing_, [](const auto& source) { return !source || !source->clip; });
        if (device) Sound();
        if (recording)
            device->Mix(static_cast<int>(std::lround(Time::RealDelta() * Audio::kRecordingRate)), *recording);
        // Advancing comes last, so a source that was just played is started at 0 and not a frame
        // into its clip.
        if (!paused) Advance();
    }

    void Advance() {
        // Walks a copy, because Stop removes the source from the list itself.
        for (const auto& source : std::vector(playing_)) {
            source->position_ += Time::RealDelta() * PitchOf(*source);
            if (source->position_ < source->clip.Length()) continue;
            if (source->loop) {
                // Keeps the overshoot: a clip of 2 seconds that has reached 2.1 goes on at 0.1.
                source->position_ = std::fmod(source->position_, source->clip.Length());
            } else {
                source->Stop();
            }
        }
    }

    void Sound() {
        // Being stable, the sort leaves equal priorities in the order in which they were played,
        // so voices do not change hands from frame to frame.
        std::ranges::stable_sort(playing_, {}, [](const auto& source) { return source->priority; });
        // Sources beyond the last voice let go first, so that the loop below finds free voices for
        // those that moved up.
        for (std::size_t i = voices_.size(); i < playing_.size(); ++i) {
            if (const int voice = VoiceOf(playing_[i]); voice >= 0) Silence(voice);
        }
        for (std::size_t i = 0; i < std::min(playing_.size(), voices_.size()); ++i) {
            const AudioSource& source = *playing_[i];
            if (const int voice = VoiceOf(playing_[i]); voice >= 0) {
                device->Adjust(voice, StateOf(source));
                continue;
            }
            const int free = VoiceOf(nullptr);
            voices_[free] = playing_[i];
            // A source that waited 3 seconds for a voice at normal pitch comes in 3 seconds into
            // its clip.
            device->Start(free, *source.clip.data_, source.position_, StateOf(source));
        }
    }

    // Given null, it finds a free voice. The answer is -1 when there is no match.
    int VoiceOf(Ref<AudioSource> source) const {
        const auto found = std::ranges::find(voices_, source);
        return found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
    }

    void Silence(int voice) {
        device->Stop(voice);
        voices_[voice] = nullptr;
    }

    VoiceState StateOf(const AudioSource& source) const {
        const float level = decibels[static_cast<int>(source.group)];
        // Decibels to a factor: -20 gives 0.1 and 0 gives 1.
        const float groupGain = level <= kSilentDecibels ? 0 : std::pow(10.0f, level / 20);
        VoiceState state{Clamp01(source.volume) * groupGain * listenerVolume, PitchOf(source), source.loop, paused};
        if (source.spatialBlend <= 0 || !listener) return state;

        const SceneObject& ears = listener->Object();
        state.direction = glm::conjugate(ears.Rotation()) * (source.Object().Position() - ears.Position());
        const float near = std::max(source.minDistance, 0.01f);
        const float distance = std::clamp(glm::length(state.direction), near, std::max(source.maxDistance, near));
        // With a near distance of 2, a source 8 away has a quarter of its volume; at a blend of
        // 0.5 that becomes 0.625.
        state.gain *= Lerp(1.0f, near / distance, source.spatialBlend);
        return state;
    }

    std::vector<Ref<AudioSource>> playing_;
    std::array<Ref<AudioSource>, SoundDevice::kVoices> voices_;
};

AudioClip AudioClip::Find(const std::string& key) {
    const auto [entry, isNew] = PerRun<Library>().clips.try_emplace(key);
    if (isNew) {
        const std::string path = Engine::AssetPath("sounds/" + key + ".wav");
        const auto wave = key.find('/') == key.npos ? WaveInfo::Read(path) : std::nullopt;
        if (wave) entry->second = ClipData{key, path, *wave};
        if (!wave) Log::Warning("There is no sound \"{}\"", key);
    }
    return entry->second ? AudioClip(&*entry->second) : AudioClip();
}

void AudioClip::LoadAsync(const std::string& key, std::function<void(AudioClip)> done) {
    Engine::Post([key, done = std::move(done)] { done(Find(key)); });
}

void AudioClip::Release() const {
    if (data_ && PerRun<Voices>().device) PerRun<Voices>().device->Unload(*data_);
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::Length() const {
    return data_ ? static_cast<float>(data_->wave.Seconds()) : 0;
}

void AudioSource::Play() {
    if (!IsLive() || !clip) return;
    playing_ = true;
    position_ = 0;
    PerRun<Voices>().Add(*this);
}

// Stopping twice is harmless, as only the first call finds the source playing.
void AudioSource::Stop() {
    if (std::exchange(playing_, false)) PerRun<Voices>().Remove(*this);
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    PerRun<Voices>().listener = this;
}

float AudioMixer::Decibels(std::string_view name) const {
    return PerRun<Voices>().decibels[static_cast<int>(exposed.at(name))];
}

void AudioMixer::SetDecibels(std::string_view name, float decibels) const {
    // The upper bound of 0 means that a group can be turned down but not amplified.
    PerRun<Voices>().decibels[static_cast<int>(exposed.at(name))] = std::clamp(decibels, kSilentDecibels, 0.0f);
}

void Audio::SetListenerVolume(float volume) {
    PerRun<Voices>().listenerVolume = Clamp01(volume);
}

bool Audio::IsPaused() {
    return PerRun<Voices>().paused;
}

void Audio::SetPaused(bool paused) {
    PerRun<Voices>().paused = paused;
}

void Audio::StartRecording() {
    PerRun<Voices>().Record();
}

std::vector<float> Audio::TakeRecording() {
    // Throws unless a recording was started. An empty vector stays behind, so the recording goes
    // on.
    return std::exchange(PerRun<Voices>().recording.value(), {});
}
