/*
 * Plays sounds on pooled sources, runs the background music track by track, and sets the mixer's
 * two levels. A sound goes from `Take` or `TakeAt`, which list its source in `allAudio`, to
 * `Play`, whose `PlayOut` routine gives the source back when its time is up. `StartFor` replaces a
 * source's earlier routine, so a fade-out takes over from the pending give-back. `PlayTracks` is a
 * separate loop that plays its tracks through the same path. Levels are in decibels, and muting
 * leaves the values stored in `GameDatas` as they are.
 */
#include "framework/SoundManager.h"

#include "foundation/GameDatas.h"
#include "platform/core/Random.h"
#include "platform/time/Pending.h"
#include "platform/time/Time.h"

namespace ZorvGame::Ultilities {

namespace {

constexpr float kCrowdedWithin = 5;
constexpr float kFadeInSeconds = 1, kFadeOutSeconds = 0.75f;
// A 120 s track starts to fade at 119 s and is silent at about 119.75 s; the next draw comes 2.5 s
// after the fade began, at about 121.5 s.
constexpr float kFadeBeforeTrackEnd = 1, kGapBetweenTracks = 2.5f;
constexpr float kSliderDecibels = 45, kMutedDecibels = -80;

// Maps 0 to -45 dB, 0.5 to -22.5 dB and 1 to 0 dB, clamping positions beyond. The lowest position
// thus stays above the muted level.
float SliderToDecibels(float position) {
    return Clamp01(position) * kSliderDecibels - kSliderDecibels;
}

}  // namespace

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    for (const SoundData& sound : listSound) {
        // A name that does not parse is filed under `None`, for which `ClipOf` answers with an
        // empty clip. Of entries with the same name the first is kept.
        dicSound.emplace(Parse<SoundName>(sound.soundName).value_or(SoundName::None), sound);
    }
    pool = ObjectPool([this]() -> SceneObject& { return Instantiate(audioPrefab, &Object()); }, defaultCapacity,
                      maxCapacity);
    for (const Level level : {kSfxLevel, kMusicLevel}) GameAudioMixer.SetDecibels(level, StoredDecibels(level));
}

AudioClip SoundManager::ClipOf(SoundName sound) const {
    const auto found = dicSound.find(sound);
    return sound == SoundName::None || found == dicSound.end() ? AudioClip() : found->second.clip;
}

void SoundManager::PlaySound(SoundName sound, const AudioSetting& setting, float volume) {
    // Played by name, a sound starts at its full volume even if the setting asks for a fade; the
    // clip overload follows `setting.fade`.
    if (const AudioClip clip = ClipOf(sound)) Play(Take(clip, setting), setting, volume, false);
}

void SoundManager::PlaySound(AudioClip clip, const AudioSetting& setting, float volume) {
    if (clip) Play(Take(clip, setting), setting, volume, setting.fade);
}

void SoundManager::PlaySound3D(SoundName sound, const AudioSetting& setting, Vec3 pos, float volume, float minDistance,
                               float maxDistance, bool checkAlotSounb) {
    PlaySound3D(ClipOf(sound), setting, pos, volume, minDistance, maxDistance, checkAlotSounb);
}

void SoundManager::PlaySound3D(AudioClip clip, const AudioSetting& setting, Vec3 pos, float volume, float minDistance,
                               float maxDistance, bool checkAlotSounb) {
    if (!clip || (checkAlotSounb && !CheckAlotSoundInRange3D(clip, pos))) return;
    Play(TakeAt(clip, setting, pos, minDistance, maxDistance), setting, volume, setting.fade);
}

void SoundManager::PlaySoundRandomPitch3D(SoundName sound, const AudioSetting& setting, Vec3 pos, float volume,
                                          float formPitchRandomMultiplier, float toPitchRandomMultiplier,
                                          float minDistance, float maxDistance) {
    PlaySoundRandomPitch3D(ClipOf(sound), setting, pos, volume, formPitchRandomMultiplier, toPitchRandomMultiplier,
                           minDistance, maxDistance);
}

void SoundManager::PlaySoundRandomPitch3D(AudioClip clip, const AudioSetting& setting, Vec3 pos, float volume,
                                          float formPitchRandomMultiplier, float toPitchRandomMultiplier,
                                          float minDistance, float maxDistance) {
    // A copy, so that the caller's setting keeps its pitch. The multipliers scale that pitch: 0.9
    // and 1.1 turn a pitch of 2 into one between 1.8 and 2.2.
    AudioSetting varied = setting;
    varied.pitch *= Random::Game().Range(formPitchRandomMultiplier, toPitchRandomMultiplier);
    varied.fade = false;
    PlaySound3D(clip, varied, pos, volume, minDistance, maxDistance, true);
}

// Returns true when there is room, that is, when no listed source with this clip is nearer than 5
// units. One at exactly 5 units does not count, nor does another clip at the same spot.
bool SoundManager::CheckAlotSoundInRange3D(AudioClip clip, Vec3 playAudioPos) const {
    return std::ranges::none_of(allAudio, [&](const Ref<AudioSource>& source) {
        return source->clip == clip && glm::distance(source->Object().Position(), playAudioPos) < kCrowdedWithin;
    });
}

AudioSource& SoundManager::Take(AudioClip clip, const AudioSetting& setting) {
    AudioSource& source = *pool.Take().Get<AudioSource>();
    allAudio.push_back(source);
    source.clip = clip;
    source.loop = setting.loop;
    source.priority = setting.priority;
    source.pitch = setting.pitch;
    source.group = setting.audioType == AudioType::Music ? Music : SFX;
    // The source may last have served a 3D sound, so the 2D values are set each time; `TakeAt`
    // then overwrites them.
    source.spatialBlend = 0;
    source.minDistance = 1;
    return source;
}

AudioSource& SoundManager::TakeAt(AudioClip clip, const AudioSetting& setting, Vec3 pos, float minDistance,
                                  float maxDistance) {
    AudioSource& source = Take(clip, setting);
    source.Object().SetPosition(pos);
    source.spatialBlend = 1;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    return source;
}

void SoundManager::Play(AudioSource& source, const AudioSetting& setting, float volume, bool fade) {
    source.volume = fade ? 0 : volume;
    source.Play();
    StartFor(source, PlayOut(source, setting, volume, fade));
}

Routine SoundManager::PlayOut(Ref<AudioSource> source, AudioSetting setting, float volume, bool fade) {
    // Fixed before the fade, so the fade counts towards the playing time: a 10 s clip with a 1 s
    // fade waits about 9 s more.
    const double end = Time::Now() + source->clip.Length();
    if (fade) co_await FadeIn(source, volume);
    // These sounds get no timed end and keep their source until a stop call gives it back.
    if (setting.loop || setting.noneSeamlessly) co_return;
    co_await Seconds(end - Time::Now());
    GiveBack(*source);
}

void SoundManager::StartFor(Ref<AudioSource> source, Routine routine) {
    // The old routine must end first, or its give-back or opposite fade would work on the source
    // alongside the new one.
    StopFor(source);
    const RoutineHandle started = Start(std::move(routine));
    sourceRoutines_.emplace_back(source, started);
}

void SoundManager::StopFor(Ref<AudioSource> source) {
    for (const auto& [owner, routine] : sourceRoutines_) {
        if (owner == source) routine.Stop();
    }
    // This also sweeps out finished routines of other sources; otherwise the list would grow with
    // each sound played.
    std::erase_if(sourceRoutines_, [](const auto& entry) { return !entry.second.IsRunning(); });
}

void SoundManager::GiveBack(AudioSource& source) {
    StopFor(source);
    // Only a source that is still listed goes back, so a second call cannot return it to the pool
    // twice.
    if (std::erase(allAudio, Ref(source)) > 0) pool.GiveBack(source.Object());
}

// Searches from the back, where `Take` appends, so of several sources with the same clip the
// newest is stopped and the others play on.
Ref<AudioSource> SoundManager::SourceOf(AudioClip clip) const {
    const auto latest = std::find_if(allAudio.rbegin(), allAudio.rend(),
                                     [clip](const Ref<AudioSource>& source) { return source->clip == clip; });
    return latest == allAudio.rend() ? nullptr : *latest;
}

void SoundManager::StopSound(SoundName sound) {
    StopSound(ClipOf(sound));
}

void SoundManager::StopSound(AudioClip clip) {
    if (const auto source = SourceOf(clip)) GiveBack(*source);
}

void SoundManager::StopSoundFade(AudioClip clip) {
    if (const auto source = SourceOf(clip)) StartFor(source, FadeOutAndGiveBack(source));
}

// The source need not come from the pool: `StartFor` tracks its routine without listing it in
// `allAudio`.
void SoundManager::FadeInAudio(Ref<AudioSource> source, float volume) {
    StartFor(source, FadeIn(source, volume));
}

void SoundManager::FadeOutAudio(Ref<AudioSource> source) {
    StartFor(source, FadeOut(source));
}

// The bike's engine may go with its scene in the middle of a fade.
Routine SoundManager::FadeIn(Ref<AudioSource> source, float volume) {
    // With a target of 0.8 the volume is 0.4 after half a second. Reaching the target ends the
    // loop, so a target of 0 ends it at once.
    for (float t = 0; source && source->volume < volume;) {
        t += Time::SmoothDelta() / kFadeInSeconds;
        source->volume = volume * Clamp01(t);
        co_await NextFrame();
    }
}

Routine SoundManager::FadeOut(Ref<AudioSource> source) {
    // Each step scales this starting volume, not the current one, which keeps the fall even: from
    // 0.8 it is at 0.4 after 0.375 s and at 0 after 0.75 s.
    const float start = source ? source->volume : 0;
    for (float t = 0; source && source->volume > 0;) {
        t += Time::SmoothDelta() / kFadeOutSeconds;
        source->volume = start * (1 - Clamp01(t));
        co_await NextFrame();
    }
}

Routine SoundManager::FadeOutAndGiveBack(Ref<AudioSource> source) {
    co_await FadeOut(source);
    const AudioClip clip = source->clip;
    GiveBack(*source);
    clip.Release();
}

void SoundManager::PlayBGM(float volume) {
    StopBGM();
    if (!BGMs.empty()) waitBGMCour = Start(PlayTracks(volume));
}

void SoundManager::StopBGM() {
    // The fade runs as the source's own routine, so it goes on after the track loop has been
    // stopped.
    StopSoundFade(currentAudioOpration);
    waitBGMCour.Stop();
}

Routine SoundManager::PlayTracks(float volume) {
    while (true) {
        co_await LoadNextTrack();
        // A failed load leaves an empty clip here and ends the music until the next `PlayBGM`.
        if (!currentAudioOpration) co_return;
        GameDatas::SetLastBGMName(currentAudioOpration.Name());
        PlaySound(currentAudioOpration, AudioSetting::MusicNoLoop, volume);
        co_await Seconds(currentAudioOpration.Length() - kFadeBeforeTrackEnd);
        StopSoundFade(currentAudioOpration);
        co_await Seconds(kGapBetweenTracks);
    }
}

/// Draws until it has a track other than the last one, or one that fails to load.
Routine SoundManager::LoadNextTrack() {
    AudioClip track;
    // With a single track the names are not compared, as the loop could then never end.
    do {
        currentBGM = Random::Game().Index(static_cast<int>(BGMs.size()));
        const Pending<AudioClip> load;
        AudioClip::LoadAsync(BGMs[currentBGM].key, load);
        co_await load.Arrival();
        track = load.Answer();
    } while (BGMs.size() > 1 && track && track.Name() == GameDatas::LastBGMName());
    // Set only once the draw is settled, so a `StopBGM` during loading still fades the previous
    // track.
    currentAudioOpration = track;
}

void SoundManager::MuteSound(bool mute, bool fade) {
    Mute(kSfxLevel, mute, fade);
}

void SoundManager::MuteMusic(bool mute, bool fade) {
    Mute(kMusicLevel, mute, fade);
}

void SoundManager::Mute(Level level, bool mute, bool fade) {
    // A fade still under way would go on writing this level over the new one.
    levelFades_[level].Stop();
    if (fade) {
        levelFades_[level] = Start(FadeLevel(level, mute));
    } else {
        GameAudioMixer.SetDecibels(level, mute ? kMutedDecibels : StoredDecibels(level));
    }
}

Routine SoundManager::FadeLevel(Level level, bool mute) {
    // Starting from the mixer's present level avoids a jump when a mute is reversed halfway. The
    // unmuting target is read anew each frame, so the fade heads for a value stored meanwhile.
    const float start = GameAudioMixer.Decibels(level);
    for (float t = 0; t < 1;) {
        t += Time::SmoothDelta() / (mute ? kFadeOutSeconds : kFadeInSeconds);
        GameAudioMixer.SetDecibels(level, Lerp(start, mute ? kMutedDecibels : StoredDecibels(level), t));
        co_await NextFrame();
    }
}

float SoundManager::StoredDecibels(Level level) {
    return std::clamp(level == kMusicLevel ? GameDatas::MusicValue() : GameDatas::SoundValue(), kMutedDecibels, 0.0f);
}

void SoundManager::SetMusicSliderValue(float value) {
    SetMusicValue(SliderToDecibels(value));
}

void SoundManager::SetSoundSliderValue(float value) {
    GameAudioMixer.SetDecibels(kSfxLevel, SliderToDecibels(value));
    GameDatas::SetSoundValue(SliderToDecibels(value));
}

// Takes decibels, whereas `SetMusicSliderValue` takes a position from 0 to 1.
void SoundManager::SetMusicValue(float value) {
    GameAudioMixer.SetDecibels(kMusicLevel, value);
    GameDatas::SetMusicValue(value);
}

// Acts on the listener, apart from both mixer levels, and is not written to `GameDatas`.
void SoundManager::SetSoundVolume(float volume) {
    Volume = volume;
    Audio::SetListenerVolume(volume);
}

}  // namespace ZorvGame::Ultilities
