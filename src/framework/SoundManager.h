#pragma once

#include <map>

#include "foundation/Singleton.h"
#include "framework/SoundName.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectPool.h"

namespace ZorvGame::Ultilities {

enum class AudioType { Sound, Music };

struct AudioSetting {
    bool fade = false;  ///< start silent and fade in
    bool loop = false;
    int priority = 128;
    float pitch = 1;
    float volume = 1;  ///< unread: every play names its own
    AudioType audioType = AudioType::Sound;
    bool noneSeamlessly = false;  ///< keep the audio object after the clip ends

    static const AudioSetting Default, Loop, Music, MusicNoLoop;
};

inline const AudioSetting AudioSetting::Default{};
inline const AudioSetting AudioSetting::Loop{.loop = true};
inline const AudioSetting AudioSetting::Music{.fade = true, .loop = true, .audioType = AudioType::Music};
inline const AudioSetting AudioSetting::MusicNoLoop{
    .fade = true, .audioType = AudioType::Music, .noneSeamlessly = true};

struct SoundData {
    std::string soundName;
    AudioClip clip;
};

/// A clip that is loaded when it is wanted.
struct AssetRefrenceAudioClip {
    std::string key;
};

/// Plays interface sounds, world sounds and the endless chain of music, and keeps the two volumes.
/// Its waits and fades run in game time.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The name under which the mixer exposes a group's level.
    using Level = std::string_view;
    static constexpr Level kMusicLevel = "MusicVolume", kSfxLevel = "SFXVolume";

    AssetKey Icon;
    float Volume = 1;
    MixerGroup SFX = MixerGroup::Effects;
    MixerGroup Music = MixerGroup::Music;
    AudioMixer GameAudioMixer{{{kMusicLevel, Music}, {kSfxLevel, SFX}}};
    Template audioPrefab{"Audio", [](SceneObject& root) { root.Add<AudioSource>(); }};
    int defaultCapacity = 10;
    int maxCapacity = 30;
    ObjectPool pool;
    std::vector<Ref<AudioSource>> allAudio;  ///< in use, in the order they were taken
    std::vector<AssetRefrenceAudioClip> BGMs;
    std::vector<SoundData> listSound;
    std::map<SoundName, SoundData> dicSound;
    int currentBGM = 0;
    RoutineHandle waitBGMCour;
    AudioClip currentAudioOpration;

    void PlaySound(SoundName sound, const AudioSetting& setting = AudioSetting::Default, float volume = 1);
    void PlaySound(AudioClip clip, const AudioSetting& setting, float volume);
    /// With `checkAlotSounb` the sound is dropped while the same clip plays nearby.
    void PlaySound3D(SoundName sound, const AudioSetting& setting, Vec3 pos, float volume, float minDistance,
                     float maxDistance, bool checkAlotSounb);
    void PlaySound3D(AudioClip clip, const AudioSetting& setting, Vec3 pos, float volume, float minDistance,
                     float maxDistance, bool checkAlotSounb);
    void PlaySoundRandomPitch3D(SoundName sound, const AudioSetting& setting, Vec3 pos, float volume,
                                float formPitchRandomMultiplier, float toPitchRandomMultiplier, float minDistance,
                                float maxDistance);
    void PlaySoundRandomPitch3D(AudioClip clip, const AudioSetting& setting, Vec3 pos, float volume,
                                float formPitchRandomMultiplier, float toPitchRandomMultiplier, float minDistance,
                                float maxDistance);
    /// Whether the clip may play there: false while it already plays within 5 units.
    bool CheckAlotSoundInRange3D(AudioClip clip, Vec3 playAudioPos) const;
    void PlayUIClickSound() { PlaySound(SoundName::UIClick); }

    void StopSound(SoundName sound);
    void StopSound(AudioClip clip);
    void StopSoundFade(AudioClip clip);

    /// Starts the chain of tracks, after ending the one that runs.
    void PlayBGM(float volume);
    void StopBGM();

    /// Unmuting returns to the player's stored level.
    void MuteSound(bool mute, bool fade);
    void MuteMusic(bool mute, bool fade);
    void FadeInAudio(Ref<AudioSource> source, float volume);
    void FadeOutAudio(Ref<AudioSource> source);

    /// Slider positions, 0 to 1.
    void SetMusicSliderValue(float value);
    void SetSoundSliderValue(float value);
    /// Decibels.
    void SetMusicValue(float value);
    float CurrentSfxValue() const { return GameAudioMixer.Decibels(kSfxLevel); }
    float CurrentMusicValue() const { return GameAudioMixer.Decibels(kMusicLevel); }

    /// The volume of everything, music included.
    float SoundVolume() const { return Volume; }
    void SetSoundVolume(float volume);

private:
    void OnCreate() override;

    AudioClip ClipOf(SoundName sound) const;
    AudioSource& Take(AudioClip clip, const AudioSetting& setting);
    AudioSource& TakeAt(AudioClip clip, const AudioSetting& setting, Vec3 pos, float minDistance, float maxDistance);
    void Play(AudioSource& source, const AudioSetting& setting, float volume, bool fade);
    void GiveBack(AudioSource& source);
    Ref<AudioSource> SourceOf(AudioClip clip) const;
    void Mute(Level level, bool mute, bool fade);
    static float StoredDecibels(Level level);
    void StartFor(Ref<AudioSource> source, Routine routine);
    void StopFor(Ref<AudioSource> source);

    Routine PlayOut(Ref<AudioSource> source, AudioSetting setting, float volume, bool fade);
    Routine FadeIn(Ref<AudioSource> source, float volume);
    Routine FadeOut(Ref<AudioSource> source);
    Routine FadeOutAndGiveBack(Ref<AudioSource> source);
    Routine FadeLevel(Level level, bool mute);
    Routine PlayTracks(float volume);
    Routine LoadNextTrack();

    /// The one fade or timer of each source: a newer one, or the source's return to the pool, ends it.
    std::vector<std::pair<Ref<AudioSource>, RoutineHandle>> sourceRoutines_;
    std::map<Level, RoutineHandle> levelFades_;
};

}  // namespace ZorvGame::Ultilities
