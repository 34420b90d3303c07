#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

struct RunningTween;

enum class LoopMode { Restart, Yoyo };

/// A value on its way to another. It starts by itself, reads its starting value when its delay is over, and ends
/// silently with its target. The handle is safe to keep and use at any time.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : running_(std::move(running)) {}

    Tween SetEase(Ease ease) const;
    /// An ease of one's own, from time 0..1 to the share of the way.
    Tween SetEase(std::function<float(float)> ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; −1 is for ever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetId(int id) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Started and not yet over; a tween in its delay counts.
    bool IsPlaying() const;
    /// Stops it where it is or, with `complete`, at its end, calling `OnComplete`.
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<RunningTween> running_;
};

enum class TweenProperty { Position, Rotation, Scale };

struct ShakeDef {
    Vec3 strength{1};
    int vibrato = 10;       ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may stray from straight back
    bool fadeOut = true;
    bool harmonic = false;  ///< every swing strays the same way round, which looks calmer
};

struct PunchDef {
    Vec3 punch{0};
    int vibrato = 10;      ///< swings a second
    float elasticity = 1;  ///< how far it swings back past the start, 0 to 1
};

namespace Tweens {

/// The general form: `begin` is called when the tween starts and returns what applies a share of the way.
/// A null `target` lets the tween run whatever is destroyed.
Tween Custom(const Referable* target, float seconds, std::function<std::function<void(float)>()> begin);

Tween Number(const Referable* target, float from, float to, float seconds, std::function<void(float)> set);

/// From whatever `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween To(const Referable& target, Get get, Set set, T to, float seconds) {
    return Custom(&target, seconds, [=]() -> std::function<void(float)> {
        return [=, from = T(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
/// Each Euler angle goes the short way round or, with `wholeTurns`, all the way to the given number.
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, bool wholeTurns = false);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
/// Both act on the local placement and end where they began.
Tween Shake(SceneObject& object, TweenProperty property, float seconds, const ShakeDef& shake);
Tween Punch(SceneObject& object, TweenProperty property, float seconds, const PunchDef& punch);

void Kill(const Referable& target, bool complete = false);
void KillById(int id, bool complete = false);
/// Those that stand still because game time does are left out.
int CountMoving(int id);

}  // namespace Tweens
