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
    /// The distances of a grid of points, row by row from `first` up, but none further from 0 than `reach`. This is
    /// much faster than asking for each.
    std::vector<float> Distances(Vec2 first, float step, Vec2i count, float reach) const;

private:
    struct Edge {
        Vec2 from, span;
        float inverseSquare;  ///< of its length

        float SquareDistance(Vec2 point) const;
        /// 1 or −1 when it passes to the right of the point, upwards or downwards; else 0.
        int Winding(Vec2 point) const;
        bool Spans(float y) const { return (y - from.y >= 0) != (y - from.y >= span.y); }
    };
    std::vector<Edge> edges_;
    Vec2 pen_{0};
};
