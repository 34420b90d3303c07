#pragma once

#include <map>
#include <string_view>

#include "platform/scene/SceneObject.h"

struct ClipData;

/// A baked sound, by value: cheap to copy and compare, and false when it is empty.
class AudioClip {
public:
    AudioClip() = default;
    /// The clip baked under that key ("Engine", "Coin"). An unknown key gives one warning and an empty clip.
    static AudioClip Find(const std::string& key);
    /// Answers at the start of the next frame.
    static void LoadAsync(const std::string& key, std::function<void(AudioClip)> done);
    /// Frees the samples until the clip is next played.
    void Release() const;

    const std::string& Name() const;
    float Length() const;  ///< seconds
    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    friend class Voices;
    explicit AudioClip(ClipData* data) : data_(data) {}
    ClipData* data_ = nullptr;
};

enum class MixerGroup { Effects, Music };

/// Plays one clip at its object's place. The fields may change while it plays; values out of range are clamped.
class AudioSource : public Component {
public:
    AudioClip clip;
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playWhenEnabled = false;
    /// 0 is the most important: when voices run out, the least important source goes unheard.
    int priority = 128;
    /// 0 is heard everywhere alike, 1 from the object's place.
    float spatialBlend = 0;
    float minDistance = 1;    ///< full volume within this
    float maxDistance = 500;  ///< no quieter beyond this

    /// From the clip's start. Does nothing unless the source is live.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

private:
    friend class Voices;
    void OnEnable() override;
    void OnDisable() override;

    bool playing_ = false;
    double position_ = 0;  ///< seconds into the clip
};

/// The ears: world sounds are heard from the object of the listener that was enabled last.
class AudioListener : public Component {
    void OnEnable() override;
};

/// The levels of the mixer groups, each under a name of the game's choosing. An unknown name throws.
struct AudioMixer {
    std::map<std::string_view, MixerGroup> exposed;

    float Decibels(std::string_view name) const;
    /// −80 or less is silence.
    void SetDecibels(std::string_view name, float decibels) const;
};

namespace Audio {

void SetListenerVolume(float volume);
bool IsPaused();
/// Holds every source where it is.
void SetPaused(bool paused);

/// Mixes into memory instead of a device from now on, so that tests and tools can hear the game.
void StartRecording();
/// What was mixed since the last call: interleaved stereo, −1 to 1.
std::vector<float> TakeRecording();
inline constexpr int kRecordingRate = 44100;

}  // namespace Audio
