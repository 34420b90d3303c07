/*
 * Builds the ready-made tweens for numbers and for an object's local position, rotation and scale.
 * Each one hands `Tweens::Custom` a function that runs when the tween starts, reads the starting
 * value then, and returns the function that applies progress. Shakes and punches first work out a
 * list of offsets, which `Swing` plays around the object's resting value.
 */
#include "platform/core/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

// A tween ends with its target, so the functions below may hold the object by its address.

namespace {

struct Accessors {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

Accessors AccessorsOf(TweenProperty property) {
    switch (property) {
        case TweenProperty::Position: return {&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
        case TweenProperty::Rotation: return {&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
        default: return {&SceneObject::LocalScale, &SceneObject::SetLocalScale};
    }
}

Tween Change(SceneObject& object, Accessors of, Vec3 to, float seconds) {
    return Tweens::To(
        object, [&object, of] { return (object.*of.get)(); }, [&object, of](Vec3 value) { (object.*of.set)(value); },
        to, seconds);
}

/// Passes through `offsets` from the starting value, and back to it.
Tween Swing(SceneObject& object, TweenProperty property, float seconds, std::vector<Vec3> offsets) {
    // The added zeros make the first leg leave the resting value and the last one return to it.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.push_back(Vec3(0));
    const Accessors of = AccessorsOf(property);
    // The overall ease is linear because `SmoothStep` already eases each leg; another curve would
    // crowd the swings together.
    return Tweens::Custom(
               &object, seconds,
               [&object, of, offsets]() -> std::function<void(float)> {
                   // `rest` is read once at the start, so repeated loops swing about the same
                   // value and don't drift.
                   return [&object, of, offsets, rest = (object.*of.get)()](float t) {
                       // Four offsets make three legs: t = 0.5 gives 1.5, halfway along leg 1.
                       const float along = Clamp01(t) * (offsets.size() - 1);
                       // At t = 1 `along` equals the last index, and the limit keeps `leg + 1`
                       // inside the list.
                       const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
                       (object.*of.set)(rest + Lerp(offsets[leg], offsets[leg + 1], SmoothStep(0, 1, along - leg)));
                   };
               })
        .SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // The product is cut to a whole number, so 10 a second for 0.35 s gives 3 swings; two is the
    // least.
    return std::max(2, static_cast<int>(vibrato * seconds));
}

}  // namespace

Tween Tweens::Number(const Referable* target, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(target, seconds, [=]() -> std::function<void(float)> {
        // The end value is set directly, so rounding can't leave the number just short of it.
        return [=](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return Change(object, AccessorsOf(TweenProperty::Position), position, seconds);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 degrees, float seconds, bool wholeTurns) {
    return Custom(&object, seconds, [&object, degrees, wholeTurns]() -> std::function<void(float)> {
        Vec3 from = object.LocalEuler(), turn;
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = AngleBetween(0, from[axis]);
            // From 0 to 360 degrees, `wholeTurns` gives a full turn of 360, while the short way
            // gives none.
            turn[axis] = wholeTurns ? degrees[axis] - from[axis] : AngleBetween(from[axis], degrees[axis]);
        }
        return [&object, from, turn](float t) { object.SetLocalEuler(from + turn * t); };
    });
}

Tween Tweens::Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Change(object, AccessorsOf(TweenProperty::Scale), scale, seconds);
}

Tween Tweens::Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween Tweens::Shake(SceneObject& object, TweenProperty property, float seconds, const ShakeDef& shake) {
    Random random(Time::Frame());
    const int count = SwingCount(shake.vibrato, seconds);
    std::vector<Vec3> offsets;
    float angle = random.Range(0, 360);
    for (int i = 0; i < count; ++i) {
        // Half a turn plus a stray sends each swing roughly back across the centre. With
        // `harmonic` the stray has a lower bound of 0, so it doesn't change direction.
        angle += 180 + random.Range(shake.harmonic ? 0 : -shake.randomness, shake.randomness);
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i) / count : 1;
        const Vec3 direction(std::cos(Radians(angle)), std::sin(Radians(angle)), i % 2 ? 1 : -1);
        offsets.push_back(direction * shake.strength * fade);
    }
    return Swing(object, property, seconds, std::move(offsets));
}

Tween Tweens::Punch(SceneObject& object, TweenProperty property, float seconds, const PunchDef& punch) {
    const int count = SwingCount(punch.vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i) / count;
        // Odd swings go backwards, scaled by elasticity: four swings at 0.5 have the factors 1,
        // −0.375, 0.5 and −0.125.
        offsets.push_back(punch.punch * fade * (i % 2 ? -Clamp01(punch.elasticity) : 1));
    }
    return Swing(object, property, seconds, std::move(offsets));
}
