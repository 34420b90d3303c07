/*
 * Stores a shape's outline as straight edges and measures signed distances to it. Edges keep
 * precomputed values for fast projection. The nearest edge gives the size of a distance, and the
 * summed windings give its sign.
 */
#include "platform/ui/Contour.h"

#include <glm/common.hpp>

Contour Contour::Polygon(const std::vector<Vec2>& corners) {
    Contour contour;
    // Starting at the last corner closes the loop. `corners` must not be empty.
    contour.MoveTo(corners.back());
    for (const Vec2 corner : corners) contour.LineTo(corner);
    return contour;
}

void Contour::LineTo(Vec2 point) {
    const Vec2 span = point - pen_;
    // Edges without length are dropped, as their inverse square would divide by zero.
    if (span != Vec2(0)) edges_.push_back({pen_, span, 1 / glm::dot(span, span)});
    pen_ = point;
}

void Contour::CurveTo(Vec2 control, Vec2 point) {
    constexpr int kSteps = 4;
    const Vec2 start = pen_;
    for (int step = 1; step < kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        LineTo(Lerp(Lerp(start, control, t), Lerp(control, point, t), t));
    }
    // The end is added exactly, so rounding leaves no gap in the loop.
    LineTo(point);
}

inline float Contour::Edge::SquareDistance(Vec2 point) const {
    const Vec2 offset = point - from;
    // Clamping the projection to 0..1 measures to an end point when the foot falls beyond the
    // edge.
    const Vec2 away = offset - span * Clamp01(glm::dot(offset, span) * inverseSquare);
    return glm::dot(away, away);
}

inline int Contour::Edge::Winding(Vec2 point) const {
    const Vec2 offset = point - from;
    const bool rises = span.y > 0, isLeftOfEdge = span.x * offset.y > span.y * offset.x;
    // `Spans` includes an edge's lower end but not its upper one, so a corner shared by two rising
    // edges counts once.
    return Spans(point.y) && isLeftOfEdge == rises ? (rises ? 1 : -1) : 0;
}

float Contour::Distance(Vec2 point) const {
    float nearest = 1e12f;
    int winding = 0;
    for (const Edge& edge : edges_) {
        nearest = std::min(nearest, edge.SquareDistance(point));
        winding += edge.Winding(point);
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

std::vector<float> Contour::Distances(Vec2 first, float step, Vec2i count, float reach) const {
    // Squares are compared throughout, so the cap starts as `reach` squared and one root per cell
    // is enough.
    std::vector<float> field(count.x * count.y, reach * reach);
    std::vector<int> windings(field.size());
    const auto cellOf = [&](Vec2 point) {
        return glm::clamp(Vec2i(glm::ceil((point - first) / step)), Vec2i(0), count);
    };
    for (const Edge& edge : edges_) {
        // Only cells within `reach` of the edge's box can get nearer: with step 1 from 0 and reach
        // 2, an edge from x = 5 to 7 touches columns 3 to 8.
        const Vec2i low = cellOf(glm::min(edge.from, edge.from + edge.span) - reach);
        const Vec2i high = cellOf(glm::max(edge.from, edge.from + edge.span) + reach);
        for (int y = low.y; y < high.y; ++y) {
            const auto point = [&](int x) { return first + Vec2(x, y) * step; };
            const int row = y * count.x;
            for (int x = low.x; x < high.x; ++x)
                field[row + x] = std::min(field[row + x], edge.SquareDistance(point(x)));
            if (!edge.Spans(point(0).y)) continue;
            // Windings start at column 0, since an edge counts for every point to its left however
            // far away. Columns from `high.x` on lie to its right and would add 0.
            for (int x = 0; x < high.x; ++x) windings[row + x] += edge.Winding(point(x));
        }
    }
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = std::sqrt(field[i]) * (windings[i] == 0 ? 1 : -1);
    return field;
}
