/*
 * Turns one configured step of a popup element into tweens on its live instance. PlayStep picks
 * the motion by the step's type, starts it and returns the wait after which the caller may play
 * the next step; nothing here blocks. TimingOf hides the separate timing fields of each kind, so
 * Configure and ChainingWait treat all steps alike. ApplyPreset must run once for each new
 * instance, after its resting place has been recorded in `initPos` and before the first step,
 * because entrances start from the state it sets and come to rest relative to `initPos`.
 */
#include "framework/PopupEffects.h"

#include "framework/GUIManager.h"
#include "platform/device/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTweens.h"

namespace ZorvGame::Ultilities {
namespace {

using Play = PopupEffects::Play;

// Added on both axes beyond the edge, so that an element parked there does not peek in.
constexpr float kOffScreenMargin = 100;

/// How far from the middle an instance is out of sight, along each axis. A small window shows more canvas units than
/// it has pixels, so the larger of the two counts.
Vec2 OffScreen(const SceneObject& instance) {
    // An element 200 wide on a canvas and screen 1080 wide is out of sight at 100 + 540 + 100 =
    // 740 from the middle. An instance without a rect counts as having no size.
    const UiRect* rect = instance.Find<UiRect>();
    const Vec2 halfSize = rect ? rect->Size() / 2.0f : Vec2(0);
    const Vec2 halfScreen(Screen::Size() / 2);
    const Vec2 halfCanvas = Screen::CanvasSize() / 2.0f;
    return halfSize + Vec2(std::max(halfScreen.x, halfCanvas.x), std::max(halfScreen.y, halfCanvas.y)) +
           kOffScreenMargin;
}

// Zero for elements that have not opted in, so callers can use the result without asking.
Vec2 SafeAreaOffset(const PopupData& data) {
    if (data.safeArea != SAFREAREA::Yes) return Vec2(0);
    const GUIManager& gui = GUIManager::Instance();
    return {gui.SafeAreaOffsetHorizontal(), gui.SafeAreaOffsetVertical()};
}

float Duration(const Play& play) {
    return PopupEffects::TimingOf(play.effect).seconds;
}

void Configure(const Tween& tween, const Play& play) {
    const PopupEffects::Timing timing = PopupEffects::TimingOf(play.effect);
    // The shared id is what makes buttons and cards ignore presses while the tween plays. The loop
    // count matters only when the step's loop flag is set.
    tween.SetEase(timing.ease).SetId(kBusyTweenId).SetRealTime(play.ignoreTimeScale);
    if (timing.loop) tween.SetLoops(timing.loops);
}

// The instance jumps to `from` before the tween is made, because the tween starts from wherever
// the instance stands. The motion ends at depth 0.
void Slide(const Play& play, Vec3 from, Vec2 to) {
    play.instance.SetLocalPosition(from);
    Configure(Tweens::LocalMove(play.instance, Vec3(to, 0), Duration(play)), play);
}

/// `side` is −1 for the left and +1 for the right.
void SlideInFromSide(const Play& play, float side) {
    const float drop = SafeAreaOffset(play.data).y;
    Slide(play, {side * OffScreen(play.instance).x, play.instance.LocalPosition().y - drop, 0},
          {play.data.initPos.x, play.data.initPos.y - drop});
}

// Starts from the current position and keeps the current height, so an element that has been moved
// since it was shown leaves from where it is.
void SlideOutToSide(const Play& play, float side) {
    const Vec3 here = play.instance.LocalPosition();
    Slide(play, here, {side * OffScreen(play.instance).x, here.y});
}

void Move(const Play& play, bool closing) {
    using E = PopupEffects;
    switch (play.effect.moveType) {
        // A custom move has no entrance or exit of its own: it goes to `moveTo` whether the popup
        // opens or closes.
        case MOVEEFFECT::Custom: return E::DoMoveCustom(play);
        case MOVEEFFECT::FromBelow: return closing ? E::DoMoveBelowOut(play) : E::DoMoveBelowIn(play);
        case MOVEEFFECT::FromAbove: return closing ? E::DoMoveAboveOut(play) : E::DoMoveAboveIn(play);
        case MOVEEFFECT::FromLeft: return closing ? E::DoMoveLeftOut(play) : E::DoMoveLeftIn(play);
        case MOVEEFFECT::FromRight: return closing ? E::DoMoveRightOut(play) : E::DoMoveRightIn(play);
    }
}

/// Moves the instance's home clear of the safe area's insets, and the instance itself out of sight.
void ParkOffScreen(PopupData& data, SceneObject& instance, MOVEEFFECT side) {
    const Vec2 inset = SafeAreaOffset(data);
    const Vec2 away = OffScreen(instance);
    const Vec3 here = instance.LocalPosition();
    const auto park = [&](Vec2 position, Vec2 homeShift) {
        instance.SetLocalPosition(Vec3(position, 0));
        // Without the opt-in, `initPos` stays exactly as recorded, depth included.
        if (data.safeArea == SAFREAREA::Yes) data.initPos = Vec3(Vec2(data.initPos) + homeShift, 0);
    };
    switch (side) {
        // A custom move starts from where the instance was placed, so nothing is parked.
        case MOVEEFFECT::Custom: return;
        case MOVEEFFECT::FromBelow: return park({here.x, -away.y}, {inset.x, 0});
        case MOVEEFFECT::FromAbove: return park({here.x, away.y}, {inset.x, -inset.y});
        case MOVEEFFECT::FromLeft: return park({-away.x, here.y}, {inset.x, -inset.y});
        case MOVEEFFECT::FromRight: return park({away.x, here.y}, {0, -inset.y});
    }
}

// Decides how far a step overlaps the next one. Sequence waits out the whole tween: 0.3 s looped 4
// times gives 1.2 s. Delay waits only for the step's delay, so the tween may still be running when
// the next step starts, and Continuously leaves one frame between them.
Wait ChainingWait(const Play& play) {
    const PopupEffects::Timing timing = PopupEffects::TimingOf(play.effect);
    switch (timing.chaining) {
        case ACTIVATETYPE::Sequence:
            return Seconds(timing.seconds * (timing.loop ? timing.loops : 1), play.ignoreTimeScale);
        case ACTIVATETYPE::Delay: return Seconds(timing.delay, play.ignoreTimeScale);
        case ACTIVATETYPE::Continuously: return NextFrame();
    }
    return {};
}

}  // namespace

// The values are matched to Timing by position. Seconds and delay are both floats, so swapping
// them would compile and go unnoticed. A step of type Nothing gets the defaults: no duration and
// no loop.
PopupEffects::Timing PopupEffects::TimingOf(const Settings& s) {
    switch (s.type) {
        case EFFECT::Move:
            return {s.timeMove, s.moveActivate, s.delayTimeMove, s.easeMove, s.loopMove, s.loopCircleMove};
        case EFFECT::Rotate:
            return {s.timeRotate, s.rotateActivate, s.delayTimeRotate, s.easeRotate, s.loopRotate, s.loopCircleRotate};
        case EFFECT::Scale:
            return {s.timeScale, s.scaleActivate, s.delayTimeScale, s.easeScale, s.loopScale, s.loopCircleScale};
        case EFFECT::Shake:
            return {s.timeShake, s.shakeActivate, s.delayTimeShake, s.easeShake, s.loopShake, s.loopCircleShake};
        case EFFECT::Punch:
            return {s.timePunch, s.punchActivate, s.delayTimePunch, s.easePunch, s.loopPunch, s.loopCirclePunch};
        case EFFECT::Fade:
            return {s.timeFade, s.fadeActivate, s.delayTimeFade, s.easeFade, s.loopFade, s.loopCircleFade};
        case EFFECT::Nothing: break;
    }
    return {};
}

void PopupEffects::ApplyPreset(PopupData& data, SceneObject& instance) {
    // The first show step must exist; an empty list would make this read invalid.
    const Settings& first = data.startEffect.Effect.front();
    // A fade starts from the current alpha, so without this the element would appear at full
    // strength and have nothing to fade in from.
    if (first.type == EFFECT::Fade) instance.GetOrAdd<UiGroup>().alpha = 0;
    if (first.type == EFFECT::Scale) instance.SetLocalScale(Vec3(first.from, 0));
    if (first.type == EFFECT::Move && data.keepPosAtInit == KEEPPOSATINIT::No) {
        ParkOffScreen(data, instance, first.moveType);
    }
}

// The wait is worked out after the tweens have started and comes from the step's settings alone,
// not from the tweens themselves. A step of type Nothing starts none and returns a default wait.
Wait PopupEffects::PlayStep(const Play& play, bool closing) {
    switch (play.effect.type) {
        case EFFECT::Move: Move(play, closing); break;
        case EFFECT::Rotate: DoRotate(play); break;
        case EFFECT::Scale: DoScale(play); break;
        case EFFECT::Shake: DoShake(play); break;
        case EFFECT::Punch: DoPunch(play); break;
        case EFFECT::Fade: DoFade(play); break;
        default: return {};
    }
    return ChainingWait(play);
}

void PopupEffects::DoMoveCustom(const Play& play) {
    Slide(play, Vec3(Vec2(play.instance.LocalPosition()), 0), play.effect.moveTo);
}

void PopupEffects::DoMoveBelowIn(const Play& play) {
    Slide(play, {play.instance.LocalPosition().x, -OffScreen(play.instance).y, 0}, Vec2(play.data.initPos));
}

void PopupEffects::DoMoveAboveIn(const Play& play) {
    Slide(play, {play.instance.LocalPosition().x, OffScreen(play.instance).y, 0},
          {play.data.initPos.x, play.data.initPos.y - SafeAreaOffset(play.data).y});
}

void PopupEffects::DoMoveLeftIn(const Play& play) {
    SlideInFromSide(play, -1);
}

void PopupEffects::DoMoveRightIn(const Play& play) {
    SlideInFromSide(play, 1);
}

void PopupEffects::DoMoveBelowOut(const Play& play) {
    // An exit to below or above first puts the element back at `initPos`, unlike the exits to the
    // sides, which start from the current position.
    Slide(play, play.data.initPos, {play.data.initPos.x, -OffScreen(play.instance).y});
}

void PopupEffects::DoMoveAboveOut(const Play& play) {
    Slide(play, play.data.initPos, {play.data.initPos.x, OffScreen(play.instance).y});
}

void PopupEffects::DoMoveLeftOut(const Play& play) {
    SlideOutToSide(play, -1);
}

void PopupEffects::DoMoveRightOut(const Play& play) {
    SlideOutToSide(play, 1);
}

void PopupEffects::DoRotate(const Play& play) {
    Configure(Tweens::LocalRotate(play.instance, play.effect.rotateTo, Duration(play), /*wholeTurns=*/true), play);
}

void PopupEffects::DoScale(const Play& play) {
    // Each scale step starts from its own `from`, whatever scale the previous step has left
    // behind.
    play.instance.SetLocalScale(Vec3(play.effect.from, 0));
    Configure(Tweens::Scale(play.instance, Vec3(play.effect.scaleTo, 0), Duration(play)), play);
}

// Position, rotation and scale can shake together, each with a tween of its own but the same
// strength, on all three axes. With no flag set nothing moves, yet PlayStep still returns the
// step's wait.
void PopupEffects::DoShake(const Play& play) {
    const Settings& step = play.effect;
    const ShakeDef def{Vec3(step.shakeStrength), step.shakeVibrate, step.shakeRandomness};
    const auto shake = [&](TweenProperty property) {
        Configure(Tweens::Shake(play.instance, property, Duration(play), def), play);
    };
    if (step.shakePosition) shake(TweenProperty::Position);
    if (step.shakeRotation) shake(TweenProperty::Rotation);
    if (step.shakeScale) shake(TweenProperty::Scale);
}

// Works like DoShake, with the flags choosing what is punched, but the push has a direction and
// none in depth.
void PopupEffects::DoPunch(const Play& play) {
    const Settings& step = play.effect;
    const PunchDef def{Vec3(step.punchTo, 0), step.punchVibrate, step.punchElasticity};
    const auto punch = [&](TweenProperty property) {
        Configure(Tweens::Punch(play.instance, property, Duration(play), def), play);
    };
    if (step.punchPostion) punch(TweenProperty::Position);
    if (step.punchRotation) punch(TweenProperty::Rotation);
    if (step.punchScale) punch(TweenProperty::Scale);
}

void PopupEffects::DoFade(const Play& play) {
    // Fades from the alpha the instance has now, so consecutive fades join without a jump. The
    // group is added if the instance lacks one.
    Configure(Tweens::Fade(play.instance.GetOrAdd<UiGroup>(), play.effect.fadeTo, Duration(play)), play);
}

}  // namespace ZorvGame::Ultilities
