/*
 * Turns short descriptions of screen elements into the data that the popup framework plays. A
 * motion is a pair of step lists, one for arriving and one for leaving, put together from slides,
 * fades and scalings. `Element` registers a template that places and then fills the element, and
 * passes those steps on with the sound, the delays and the show action. The group functions gather
 * such entries in the order given.
 */
#include "content/ui/PopupKit.h"

using namespace ZorvGame::Ultilities;

namespace {

/// Leaving takes this share of the time that arriving does.
constexpr float kLeaving = 0.7f;

// Both ways use the same side, so the element goes back out where it came in. Arriving in 0.3 s
// means leaving in 0.21 s.
Motion Slide(MOVEEFFECT side, float seconds) {
    const auto step = [side](float time, Ease ease) {
        return Settings{.type = EFFECT::Move, .moveType = side, .timeMove = time, .easeMove = ease};
    };
    return {{step(seconds, Ease::OutCubic)}, {step(seconds * kLeaving, Ease::InCubic)}};
}

Settings FadeStep(float to, float seconds, ACTIVATETYPE chaining) {
    return {.type = EFFECT::Fade, .fadeTo = to, .timeFade = seconds, .fadeActivate = chaining};
}

Settings ScaleStep(float from, float to, float seconds, Ease ease) {
    return {.type = EFFECT::Scale, .from = Vec2(from), .scaleTo = Vec2(to), .timeScale = seconds, .easeScale = ease};
}

/// The fade comes first, which keeps a new instance unseen until it moves.
Motion Zoom(float from, float seconds) {
    // At 0.3 s the fade in takes 0.15 s and the scaling the full 0.3 s, while both leaving steps
    // take 0.21 s. Leaving shrinks to 0.8 whatever `from` was, so a stamp does not grow again on
    // its way out.
    const float leaving = seconds * kLeaving;
    return {{FadeStep(1, seconds / 2, ACTIVATETYPE::Continuously), ScaleStep(from, 1, seconds, Ease::OutBack)},
            {FadeStep(0, leaving, ACTIVATETYPE::Continuously), ScaleStep(1, 0.8f, leaving, Ease::InQuad)}};
}

}  // namespace

Motion Motion::FromAbove(float seconds) {
    return Slide(MOVEEFFECT::FromAbove, seconds);
}

Motion Motion::FromBelow(float seconds) {
    return Slide(MOVEEFFECT::FromBelow, seconds);
}

Motion Motion::FromLeft(float seconds) {
    return Slide(MOVEEFFECT::FromLeft, seconds);
}

Motion Motion::FromRight(float seconds) {
    return Slide(MOVEEFFECT::FromRight, seconds);
}

Motion Motion::Pop(float seconds) {
    return Zoom(0.6f, seconds);
}

Motion Motion::Stamp(float seconds) {
    return Zoom(2.2f, seconds);
}

Motion Motion::Fade(float seconds) {
    return {{FadeStep(1, seconds, ACTIVATETYPE::Sequence)}, {FadeStep(0, seconds, ACTIVATETYPE::Sequence)}};
}

PopupData Element(SceneObject& spawnPoint, const ElementDef& def) {
    // The definition is captured by value because the builder runs at later showings, when the
    // caller's list may be gone.
    const AssetKey key = Assets::Register(def.name, [def](SceneObject& root) {
        // The rectangle is set before `build` runs, since pieces such as a titled panel can
        // measure their parents while they are being made.
        const Ui ui = Ui(root).Place(def.anchor, def.at, def.size);
        if (def.build) def.build(ui);
    });
    return {.soundTrigger = def.sound == SoundName::None ? SOUNDTRIGGER::None : SOUNDTRIGGER::Seperate,
            .soundDelayType = SOUNDDELAY::SameAsPopup,
            .startSound = def.sound,
            .showDelay = def.showDelay,
            .popupPrefab = key,
            .popupSpawnPoint = spawnPoint,
            .startEffect = {def.motion.in},
            .onShow = def.onShow ? Binding(def.onShow) : Binding(),
            .closeDelay = def.closeDelay,
            .endEffect = {def.motion.out}};
}

Popups PopupGroup(SceneObject& spawnPoint, const std::vector<ElementDef>& elements) {
    Popups group;
    for (const ElementDef& def : elements) group.popups.push_back(Element(spawnPoint, def));
    return group;
}

Popups PopupGroup(POPUP popup, SceneObject& spawnPoint, const std::vector<ElementDef>& elements) {
    Popups group = PopupGroup(spawnPoint, elements);
    group.popupName = ToString(popup);
    return group;
}

ElementDef DimmerElement(std::string name) {
    // The element keeps the default fade and place; the dimmer brings its own size, which does not
    // depend on them.
    return {.name = std::move(name), .build = [](Ui ui) { ui.Dimmer(); }};
}
