#pragma once

#include <vector>

#include "platform/core/Math.h"

/// A flat shape bounded by closed loops of straight lines. A loop that runs the other way round cuts a hole.
class Contour {
public:
    static Contour Polygon(const std::vector<Vec2>& corners);

    void MoveTo(Vec2 point) { pen_ = point; }
    void LineTo(Vec2 point);
    /// A quadratic curve, as a few lines.
    void CurveTo(Vec2 control, Vec2 point);

    /// To the nearest edge; negative inside.
    float Distance(Vec2 point) const;

private:
    struct Edge {
        Vec2 from, span;
        float inverseSquare;  ///< of its length
    };
    std::vector<Edge> edges_;
    Vec2 pen_{0};
};
