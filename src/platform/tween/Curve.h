#pragma once

#include <vector>

#include "platform/core/Math.h"

/// A smooth function through keyframes, level beyond the first and the last. An empty one is 0.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };
    std::vector<Key> keys;  ///< in order of time

    /// Straight lines between (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);
    float Evaluate(float time) const;
};

/// Colours blended between stops. An empty one is white.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };
    std::vector<Stop> stops;  ///< in order of time

    Color Evaluate(float time) const;
};
