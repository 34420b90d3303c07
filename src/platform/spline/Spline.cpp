/*
 * Turns a few points into a smooth line and finds places on it. SetPoints joins neighbouring
 * points with cubic arcs, cuts these into short straight segments and notes each node's distance
 * from the start; MakeBlocks then wraps runs of segments in spheres. Evaluate picks a segment by
 * distance and Project by nearness, and both leave it to Between to blend the segment's two nodes.
 * Until points are set, both return a default sample.
 */
#include "platform/spline/Spline.h"

#include <limits>

namespace {

constexpr float kNodeSpacing = 1;  // metres: the curve is kept as straight segments no longer than about this
constexpr int kBlockSegments = 24;
constexpr float kSamePoint = 1e-4f;

/// The curve's direction at a point, as that of the parabola through it and its neighbours.
Vec3 DirectionAt(const std::vector<Vec3>& points, std::size_t i) {
    if (i == 0) return glm::normalize(points[1] - points[0]);
    const Vec3 in = points[i] - points[i - 1];
    if (i + 1 == points.size()) return glm::normalize(in);
    const Vec3 out = points[i + 1] - points[i];
    // Each side is weighted by the other's length, so the nearer neighbour counts for more: 1 m in
    // along x and 3 m out along z blend to (3, 0, 1).
    const Vec3 blend = glm::normalize(in) * glm::length(out) + glm::normalize(out) * glm::length(in);
    // When the line doubles straight back over an equal length, the two sides cancel, and a zero
    // vector cannot be normalized.
    return glm::normalize(glm::length(blend) > kSamePoint ? blend : in);
}

/// A cubic from the origin to `chord`, leaving and arriving with the given velocities.
struct Arc {
    Vec3 chord, leave, arrive;

    // At 0 every term vanishes and at 1 only `chord` is left, so arcs meet at the points. Velocity
    // is the derivative of this: `leave` at 0, `arrive` at 1.
    Vec3 At(float t) const { return chord * (t * t * (3 - 2 * t)) + (leave * (1 - t) - arrive * t) * (t * (1 - t)); }
    Vec3 Velocity(float t) const {
        return chord * (6 * t * (1 - t)) + leave * ((1 - t) * (1 - 3 * t)) + arrive * (t * (3 * t - 2));
    }
};

}  // namespace

struct Spline::Nearest {
    double squared = std::numeric_limits<double>::infinity();  ///< of the distance
    int node = 0;
    float t = 0;
};

void Spline::SetPoints(const std::vector<Vec3>& points) {
    std::vector<Vec3> apart;
    for (const Vec3& point : points) {
        if (apart.empty() || glm::distance(apart.back(), point) > kSamePoint) apart.push_back(point);
    }
    // Thrown before any field changes, so a former line survives.
    if (apart.size() < 2) throw std::invalid_argument("a spline needs two points that lie apart");

    nodes_ = {{apart[0], DirectionAt(apart, 0), 0}};
    for (std::size_t i = 0; i + 1 < apart.size(); ++i) {
        const float span = glm::distance(apart[i], apart[i + 1]);
        // Scaling the directions by the span keeps the speed even: on a straight stretch At(t)
        // comes to `chord * t`.
        const Arc arc{apart[i + 1] - apart[i], DirectionAt(apart, i) * span, DirectionAt(apart, i + 1) * span};
        // A span of 2.6 m gets 3 steps, and one of 0.3 m still gets 1.
        const int steps = std::max(1, static_cast<int>(std::lround(span / kNodeSpacing)));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 position = apart[i] + arc.At(t);
            const float distance = nodes_.back().distance + glm::distance(nodes_.back().position, position);
            nodes_.push_back({position, glm::normalize(arc.Velocity(t)), distance});
        }
    }
    length_ = nodes_.back().distance;
    MakeBlocks();
}

void Spline::MakeBlocks() {
    blocks_.clear();
    const int lastNode = static_cast<int>(nodes_.size()) - 1;
    for (int first = 0; first < lastNode; first += kBlockSegments) {
        // Neighbouring blocks share a node, so no segment is lost between them: 61 nodes give 0 to
        // 24, 24 to 48 and 48 to 60.
        const int last = std::min(first + kBlockSegments, lastNode);
        Block block{(nodes_[first].position + nodes_[last].position) / 2.0f, 0, first, last};
        for (int i = first; i <= last; ++i) {
            block.radius = std::max(block.radius, glm::distance(block.centre, nodes_[i].position));
        }
        blocks_.push_back(block);
    }
}

SplineSample Spline::Evaluate(float percent) const {
    if (nodes_.empty()) return {};
    const float distance = Clamp01(percent) * length_;
    // Leaving the first and last nodes out of the search keeps a valid node on both sides, even at
    // 0 and 1. With nodes at 0, 1, 2 and 3 m, 0.5 means 1.5 m: `next` is node 2, and the place is
    // halfway there from node 1.
    const auto next = std::upper_bound(nodes_.begin() + 1, nodes_.end() - 1, distance,
                                       [](float wanted, const Node& node) { return wanted < node.distance; });
    const auto node = static_cast<int>(next - nodes_.begin()) - 1;
    return Between(node, InverseLerp(nodes_[node].distance, next->distance, distance));
}

SplineSample Spline::Project(Vec3 point) const {
    if (nodes_.empty()) return {};
    // Nothing in the block is nearer than this. It is negative inside the sphere.
    const auto gap = [&](const Block& block) { return glm::distance(block.centre, point) - block.radius; };
    const Block* likeliest = &blocks_.front();
    float least = gap(*likeliest);
    for (const Block& block : blocks_) {
        if (const float away = gap(block); away < least) least = away, likeliest = &block;
    }

    Nearest nearest;
    // Starting with the likeliest block sets a low limit early: once 5 m is found, a block 40 m
    // away with a radius of 12 has a gap of 28 and is skipped.
    Search(*likeliest, point, nearest);
    for (const Block& block : blocks_) {
        if (&block != likeliest && gap(block) < std::sqrt(nearest.squared)) Search(block, point, nearest);
    }
    return Between(nearest.node, nearest.t);
}

void Spline::Search(const Block& block, Vec3 point, Nearest& nearest) const {
    // In doubles: from high above the line, floats cannot tell neighbouring segments apart, and the result would jump.
    for (int i = block.first; i < block.last; ++i) {
        const Vec3 along = nodes_[i + 1].position - nodes_[i].position;
        const Vec3 toPoint = point - nodes_[i].position;
        const float t = Clamp01(glm::dot(toPoint, along) / glm::dot(along, along));
        const glm::vec<3, double> away(toPoint - along * t);
        const double squared = glm::dot(away, away);
        if (squared < nearest.squared) nearest = {squared, i, t};
    }
}

SplineSample Spline::Between(int node, float t) const {
    const Node& a = nodes_[node];
    const Node& b = nodes_[node + 1];
    const Vec3 forward = glm::normalize(Lerp(a.forward, b.forward, t));
    // Removes the part of kUp that runs along the line, leaving `up` square to `forward`. On a
    // vertical stretch almost nothing remains, hence the fallback.
    const Vec3 up = kUp - forward * forward.y;
    return {.position = Lerp(a.position, b.position, t),
            .up = glm::length(up) > kSamePoint ? glm::normalize(up) : kForward,
            .forward = forward,
            .percent = Lerp(a.distance, b.distance, t) / length_};
}
