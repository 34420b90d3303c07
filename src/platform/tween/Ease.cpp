/*
 * Maps time to progress by picking an "in" curve from a table and mirroring it for the "out" and
 * "in-out" forms.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

namespace {

// Four parabolas that meet at height 1: at t = 1 / 2.75 both the first and the second arc give 1.
float Bounce(float t) {
    constexpr float kHeight = 7.5625f, kSpan = 2.75f;
    const auto arc = [t](float middle, float top) { return kHeight * (t - middle) * (t - middle) + top; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f / kSpan, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f / kSpan, 0.9375f);
    return arc(2.625f / kSpan, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some curves miss them; the exponential one gives 2^-10 at
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // `OutCubic` is 8, so index 7 picks family 2 and form 1. Reordering `Ease` or the table breaks
    // this.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
