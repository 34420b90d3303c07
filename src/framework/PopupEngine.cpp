/*
 * Plays the entrances and exits of a popup group. Walk goes through the elements in order and
 * starts a sound routine and an effect routine for each on the host, so their delays and tweens
 * overlap. A show instantiates the element's template, records its resting state through Adopt and
 * plays the show steps; a close plays the close steps on that instance and then releases it if the
 * steps end in a release. The routines keep references into the group, so it must outlive them and
 * its element list must not be resized while they run.
 */
#include "framework/PopupEngine.h"

#include "foundation/ZorvHelper.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "platform/time/Pending.h"
#include "platform/ui/Canvas.h"

namespace ZorvGame::Ultilities {
namespace {

bool Lists(const Indexes& indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

const std::vector<Settings>& StepsOf(const EffectData& main, const std::vector<EffectData>& alternatives,
                                     std::optional<int> alternative) {
    // Asking for an alternative that the element does not have throws.
    return (alternative ? alternatives.at(*alternative) : main).Effect;
}

/// A close that ends in a loop, or that moves the element to a place of its own, leaves it on screen.
bool EndsInRelease(const std::vector<Settings>& steps) {
    // A custom move anywhere in the list keeps the element, but a loop counts only on the last
    // step. A fade followed by a move out to the left therefore releases it; an empty list never
    // does.
    const auto isCustomMove = [](const Settings& step) {
        return step.type == EFFECT::Move && step.moveType == MOVEEFFECT::Custom;
    };
    if (steps.empty() || std::ranges::any_of(steps, isCustomMove)) return false;
    const Settings& last = steps.back();
    return !(last.loopMove || last.loopRotate || last.loopScale || last.loopShake || last.loopPunch || last.loopFade);
}

/// Ends early when the instance has been replaced or has gone with its parent.
Routine PlaySteps(const std::vector<Settings>& steps, Ref<SceneObject> instance, const PopupData& data, bool closing,
                  bool ignoreTimeScale) {
    for (const Settings& step : steps) {
        // Checked before every step, because the instance can go during the wait that follows the
        // previous one.
        if (!instance) co_return;
        const PopupEffects::Play play{step, *instance, data, ignoreTimeScale};
        const Wait chaining = PopupEffects::PlayStep(play, closing);
        co_await chaining;
    }
}

}  // namespace

Routine PopupEngine::StartPopupSequence(Popups& group, PopupWalk walk) {
    return Walk(group, std::move(walk), /*closing=*/false);
}

Routine PopupEngine::EndPopupSequence(Popups& group, PopupWalk walk) {
    return Walk(group, std::move(walk), /*closing=*/true);
}

Routine PopupEngine::Walk(Popups& group, PopupWalk walk, bool closing) {
    bool ignoreDelay = false;
    for (int index = 0; index < std::ssize(group.popups); ++index) {
        if (Lists(walk.skipped, index)) continue;
        PopupData& data = group.popups[index];
        // Once set, this stays set for the rest of the walk. With index 2 listed in a group of
        // five, elements 2, 3 and 4 take their delays from `newDelays`, which needs an entry for
        // each of them that has steps. A skipped index does not set it.
        ignoreDelay |= Lists(walk.ignoreDelays, index);
        // Started outside the test below, so an element without steps still plays its sound.
        host_.Start(PopupDelaySound(data, closing));

        if (!(closing ? data.endEffect : data.startEffect).Effect.empty()) {
            Turn turn;
            turn.delay = ignoreDelay ? walk.newDelays.at(index) : closing ? data.closeDelay : data.showDelay;
            turn.ignoreTimeScale = walk.ignoreTimeScale;
            if (Lists(walk.alternatives, index)) turn.alternative = walk.alternativeLists.at(index);
            if (Lists(walk.customPlaced, index)) turn.customInitPos = walk.customInitPos;
            host_.Start(closing ? EndEffectSequence(group, data, turn) : StartEffectSequence(data, turn));
        }
        // Keeps the elements in order by starting each at least one frame after the one before.
        // Skipped elements cost no frame.
        co_await NextFrame();
    }
}

Routine PopupEngine::StartEffectSequence(PopupData& data, Turn turn) {
    co_await Seconds(turn.delay, turn.ignoreTimeScale);
    if (data.onShow) GameManager::Instance().DelayFucn(data.delayShowEvent, data.onShow);

    // An instance that is still there goes first, so that it has unregistered itself before the new one registers.
    Assets::Release(data.popupGameObject);
    const Pending<Ref<SceneObject>> made;
    Assets::InstantiateAsync(data.popupPrefab, data.popupSpawnPoint,
                             [host = Ref(host_), &data, turn, made](Ref<SceneObject> instance) {
                                 made(instance);
                                 // The host may have gone while the template was loading, and
                                 // `data` must not be touched then.
                                 if (host && instance) Adopt(data, *instance, turn.customInitPos);
                             });
    co_await made.Arrival();

    const std::vector<Settings>& steps = StepsOf(data.startEffect, data.multpleStartEffect, turn.alternative);
    co_await PlaySteps(steps, made.Answer(), data, /*closing=*/false, turn.ignoreTimeScale);
}

// The order matters: a custom position is applied before the recording and so becomes the resting
// place, while ApplyPreset comes last because it would otherwise have its off-screen position,
// start scale or zero alpha recorded as home.
void PopupEngine::Adopt(PopupData& data, SceneObject& instance, std::optional<Vec2> customInitPos) {
    Assets::Release(std::exchange(data.popupGameObject, instance));  // left by another show in the same frame
    data.onGameObect();
    if (customInitPos) instance.SetLocalPosition(Vec3(*customInitPos, 0));
    data.initPos = instance.LocalPosition();
    data.initScale = instance.LocalScale();
    data.initFade = instance.GetOrAdd<UiGroup>().alpha;
    ApplyPreset(data, instance);
}

Routine PopupEngine::EndEffectSequence(const Popups& group, PopupData& data, Turn turn) {
    const Ref<SceneObject> instance = data.popupGameObject;  // a later show's instance is not this close's to touch
    // Closing an element that is not on show runs neither `onStartClose` nor `onClose`.
    if (!instance) co_return;
    co_await Seconds(turn.delay, turn.ignoreTimeScale);
    data.onStartClose();

    const std::vector<Settings>& steps = StepsOf(data.endEffect, data.multpleEndEffect, turn.alternative);
    co_await PlaySteps(steps, instance, data, /*closing=*/true, turn.ignoreTimeScale);
    if (EndsInRelease(steps)) {
        // An empty list never gets here, so there is a last step to read. For a catalogue its
        // delay is waited out on top of the step's own chaining wait.
        const float linger = TimingOf(steps.back()).delay;
        if (kind_ == Kind::Catalogue) co_await Seconds(linger, turn.ignoreTimeScale);
        DisablePopup(group, instance);
    }

    // Runs even when the element stays on screen. Only a catalogue's timer can follow the walk's
    // `ignoreTimeScale`; the other kind goes through GameManager, in game time.
    if (!data.onClose) co_return;
    if (kind_ == Kind::Catalogue) {
        host_.After(data.delayCloseEvent, data.onClose, turn.ignoreTimeScale);
    } else {
        GameManager::Instance().DelayFucn(data.delayCloseEvent, data.onClose);
    }
}

Routine PopupEngine::PopupDelaySound(const PopupData& data, bool end) {
    if (data.soundTrigger == SOUNDTRIGGER::None) co_return;
    const float popupDelay = end ? data.closeDelay : data.showDelay;
    const float ownDelay = end ? data.soundDelayEnd : data.soundDelayStart;
    // SameAsPopup reads the element's own configured delay; a replacement delay given to the walk
    // does not reach the sound.
    const float delay = data.soundDelayType == SOUNDDELAY::SameAsPopup ? popupDelay : ownDelay;
    co_await Seconds(delay);

    const SoundName ownSound = end ? data.endSound : data.startSound;
    const SoundName sound = data.soundTrigger == SOUNDTRIGGER::Same ? data.startAndEndSound : ownSound;
    SoundManager::Instance().PlaySound(sound, AudioSetting::Default, 1);
}

// The instance can have gone with its parent during the close, in which case only a note is
// logged.
void PopupEngine::DisablePopup(const Popups& group, Ref<SceneObject> instance) const {
    if (instance) return Assets::Release(instance);
    const std::string name = kind_ == Kind::Catalogue ? group.popupName : "Popup";
    ZorvHelper::LogEditor(name + " is null => can't destroy", LOGTYPE::Normal);
}

}  // namespace ZorvGame::Ultilities
