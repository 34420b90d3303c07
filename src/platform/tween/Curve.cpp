/*
 * Evaluates keyframed numbers and colours by finding the two neighbours of a time and blending
 * between them. Times outside the keys take the nearest end value.
 */
#include "platform/tween/Curve.h"

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2 point : points) {
        Key key{.time = point.x, .value = point.y};
        // Two points at the same time form a jump; skipping the slope there avoids dividing by
        // zero.
        if (!curve.keys.empty() && point.x > curve.keys.back().time) {
            Key& before = curve.keys.back();
            before.outSlope = key.inSlope = (key.value - before.value) / (key.time - before.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time` is found, so `span` is above zero when keys are in
    // order.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    // Cubic Hermite blend: values 0 and 1 with level slopes give 0.15625 at t = 0.25.
    return u * u * (a.value * (1 + 2 * t) + a.outSlope * span * t) +
           t * t * (b.value * (1 + 2 * u) - b.inSlope * span * u);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}
