#include "platform/ui/Contour.h"

Contour Contour::Polygon(const std::vector<Vec2>& corners) {
    Contour contour;
    contour.MoveTo(corners.back());
    for (const Vec2 corner : corners) contour.LineTo(corner);
    return contour;
}

void Contour::LineTo(Vec2 point) {
    const Vec2 span = point - pen_;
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
    LineTo(point);
}

float Contour::Distance(Vec2 point) const {
    float nearest = 1e12f;
    int winding = 0;
    for (const Edge& edge : edges_) {
        const float x = point.x - edge.from.x, y = point.y - edge.from.y;
        const float t = Clamp01((x * edge.span.x + y * edge.span.y) * edge.inverseSquare);
        const float dx = x - edge.span.x * t, dy = y - edge.span.y * t;
        nearest = std::min(nearest, dx * dx + dy * dy);

        const bool startsBelow = y >= 0, endsBelow = y >= edge.span.y;
        const bool isLeftOfEdge = edge.span.x * y > edge.span.y * x;
        if (startsBelow != endsBelow && isLeftOfEdge == startsBelow) winding += startsBelow ? 1 : -1;
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}
