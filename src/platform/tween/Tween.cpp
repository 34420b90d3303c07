/*
 * Runs the tweens of a run and implements the handles that control them. `Tweens::Custom` puts a
 * shared `RunningTween` in the per-run `Player`, whose hook advances the list in the tween phase
 * and then drops what has ended. A `Tween` handle holds only a weak pointer, so its setters and
 * `Kill` do nothing once the tween is gone. Progress runs from `Advance` through `Show`, which
 * starts the tween on first use, eases the time and applies it.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

struct RunningTween {
    Lifetime target;
    float seconds = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;  ///< set once the delay is over
    std::function<float(float)> ease = [](float t) { return Eased(kDefaultEase, t); };
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    std::optional<int> id;
    bool realTime = false;
    Action onStart, onUpdate, onComplete;

    std::int64_t firstFrame = Time::Frame();
    double elapsed = 0;
    bool over = false;

    // An empty slot means the tween was made without a target, so no object's end can stop it.
    bool IsPlaying() const { return !over && (!target.slot || target.IsAlive()); }

    void Advance() {
        // The frame in which it was made has passed already, as far as the tween is concerned.
        if (Time::Frame() > firstFrame) elapsed += realTime ? Time::RealDelta() : Time::Delta();
        // The tolerance keeps rounding in the summed frame times from delaying a start or an end
        // by a frame.
        const double played = elapsed - delay + Clock::kTolerance;
        if (played < 0) return;
        // A negative loop count doesn't end by time, but a tween without duration completes at
        // once, which also avoids dividing by zero below.
        if (seconds <= 0 || (loops >= 0 && played >= double{seconds} * loops)) return Complete();
        // With 2 s a round and 3 s played this gives 1.5: round 1, halfway through. The lower
        // limit removes the slight negative that the tolerance lets past.
        const double rounds = std::max(elapsed - delay, 0.0) / seconds;
        Show(static_cast<int>(rounds), static_cast<float>(rounds - std::floor(rounds)));
    }

    void Show(int round, float t) {
        // An empty `apply` marks a tween that hasn't started. `onStart` runs before `begin`, so it
        // can still change the starting value; it may also destroy the target, hence the check
        // between them.
        if (!apply) {
            if (onStart) onStart();
            if (target.slot && !target.IsAlive()) return;
            apply = begin();
        }
        const bool back = loopMode == LoopMode::Yoyo && round % 2 == 1;
        apply(ease(back ? 1 - t : t));
        if (onUpdate) onUpdate();
    }

    void Complete() {
        // Set before the callbacks, so a `Kill` with `complete` from inside one can't complete the
        // tween twice.
        over = true;
        // The last round decides the final pose: two yoyo loops end in round 1, played backwards,
        // and so at the start value.
        Show(std::max(loops, 1) - 1, 1);
        if (onComplete) onComplete();
    }

    void Kill(bool complete) {
        if (complete && IsPlaying()) Complete();
        over = true;
    }
};

namespace {

class Player {
public:
    Player() {
        Engine::Hook(Phase::Tweens, [this] { AdvanceAll(); });
    }

    void KillWhere(const std::function<bool(const RunningTween&)>& matches, bool complete) {
        // The list is copied because completing a tween runs callbacks that may add tweens and
        // move the list's storage.
        for (const auto& tween : std::vector(tweens)) {
            if (matches(*tween)) tween->Kill(complete);
        }
    }

    std::vector<std::shared_ptr<RunningTween>> tweens;

private:
    void AdvanceAll() {
        // The count is fixed first, so tweens added by callbacks wait for the next pass. Indexing
        // survives the list's growth, and the tween itself stays put behind its shared pointer.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            RunningTween& tween = *tweens[i];
            try {
                if (tween.IsPlaying()) tween.Advance();
            } catch (const std::exception& error) {
                // A tween that throws is ended and reported, and the others still advance.
                tween.over = true;
                Engine::ReportFailure("a tween", error);
            }
        }
        // Erasing waits until the loop is done, so indices stay valid. Tweens with a dead target
        // go here without `onComplete`.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    }
};

template <class Field, class Value>
Tween With(const std::weak_ptr<RunningTween>& running, Field RunningTween::*field, Value value) {
    if (const auto tween = running.lock()) (*tween).*field = std::move(value);
    return Tween(running);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    return With(running_, &RunningTween::ease, std::move(ease));
}

Tween Tween::SetDelay(float seconds) const {
    return With(running_, &RunningTween::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    With(running_, &RunningTween::loopMode, mode);
    // A count of 0 is taken as 1.
    return With(running_, &RunningTween::loops, count == 0 ? 1 : count);
}

Tween Tween::SetId(int id) const {
    return With(running_, &RunningTween::id, id);
}

Tween Tween::SetRealTime(bool realTime) const {
    return With(running_, &RunningTween::realTime, realTime);
}

Tween Tween::OnStart(Action action) const {
    return With(running_, &RunningTween::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(running_, &RunningTween::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(running_, &RunningTween::onComplete, std::move(action));
}

bool Tween::IsPlaying() const {
    const auto tween = running_.lock();
    return tween && tween->IsPlaying();
}

void Tween::Kill(bool complete) const {
    if (const auto tween = running_.lock()) tween->Kill(complete);
}

Tween Tweens::Custom(const Referable* target, float seconds, std::function<std::function<void(float)>()> begin) {
    const auto tween = std::make_shared<RunningTween>();
    if (target) tween->target = target->Life();
    tween->seconds = seconds;
    tween->begin = std::move(begin);
    PerRun<Player>().tweens.push_back(tween);
    return Tween(tween);
}

void Tweens::Kill(const Referable& target, bool complete) {
    PerRun<Player>().KillWhere([life = target.Life()](const auto& tween) { return tween.target == life; }, complete);
}

void Tweens::KillById(int id, bool complete) {
    PerRun<Player>().KillWhere([id](const auto& tween) { return tween.id == id; }, complete);
}

int Tweens::CountMoving(int id) {
    const auto moves = [id](const auto& tween) {
        return tween->id == id && tween->IsPlaying() && (tween->realTime || Time::Scale() > 0);
    };
    return static_cast<int>(std::ranges::count_if(PerRun<Player>().tweens, moves));
}
