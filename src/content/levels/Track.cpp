/*
 * Works out a level's shape from its list of pieces. The constructor adds the run-in and the
 * run-out, stacks the pieces to get their starts and heights, and then traces the centre line,
 * which needs those starts and the total length. The queries only read: height comes from the
 * piece at a distance, position and yaw from the two stations around it.
 */
#include "content/levels/Track.h"

namespace {

constexpr float kKickerCurve = 0.7f;   // the share of a kicker that is curved: a straight lip gives no spin
constexpr float kLandingCrest = 0.2f;  // the share of a landing that rounds over into its steepest part
constexpr float kTowardsMinusX = 180;  // the yaw that turns x that way

float EaseInOut(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

/// The share of a piece's rise that is covered at `t`, 0 to 1.
float RiseShare(Shape shape, float t) {
    switch (shape) {
        case Shape::Kicker:
            // A parabola up to 0.7, then a straight line. Both give 0.35 there before the division
            // by 0.65, with the same slope, so they join without a kink.
            return (t < kKickerCurve ? t * t / (2 * kKickerCurve) : t - kKickerCurve / 2) / (1 - kKickerCurve / 2);
        case Shape::Landing:
            return t < kLandingCrest ? t * t / kLandingCrest : 1 - (1 - t) * (1 - t) / (1 - kLandingCrest);
        case Shape::Slope: return EaseInOut(t);
        default: return t;
    }
}

}  // namespace

float Piece::KickerLength(float height, float degrees) {
    return height / (std::tan(Radians(degrees)) * (1 - kKickerCurve / 2));
}

float Piece::HeightAt(float distance) const {
    // A piece without length counts as passed, so a drop is at its lower height and nothing is
    // divided by zero.
    const float t = length > 0 ? Clamp01((distance - start) / length) : 1;
    // The ease goes up and down once for every 2 in its argument: three bumps peak at t = 1/6, 1/2
    // and 5/6, and the last ends at 0.
    return base + rise * RiseShare(shape, t) + bulge * EaseInOut(2 * t * bumps);
}

float Piece::SlopeAt(float distance) const {
    const float from = std::max(start, distance - 0.25f), to = std::min(End(), distance + 0.25f);
    return to > from ? Degrees(std::atan2(HeightAt(to) - HeightAt(from), to - from)) : 0;
}

Track::Track(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    pieces_.insert(pieces_.begin(), {.length = kRunIn});
    pieces_.push_back({.length = kRunOut});
    StackPieces();
    TraceCentreLine();
}

void Track::StackPieces() {
    float distance = 0, height = 0, land = 0, lowest = 0;
    Surface support = Surface::Deck;
    for (Piece& piece : pieces_) {
        piece.start = distance;
        piece.base = height;
        distance += piece.length;
        height += piece.rise;
        // Built pieces, gaps and drops keep the height of the last land, lowered if they dip
        // beneath it.
        land = piece.IsLand() ? height : std::min(land, piece.Lowest());
        piece.floor = land;
        // A ramp leaves the support as it was, so a kicker after containers stands on containers.
        if (piece.IsSolid() && piece.surface != Surface::Ramp) support = piece.IsLand() ? Surface::Deck : piece.surface;
        piece.support = support;
        lowest = std::min(lowest, piece.Lowest());
    }
    for (Piece& piece : pieces_) {
        piece.base -= lowest;
        piece.floor -= lowest;
    }
}

void Track::TraceCentreLine() {
    stations_ = {{Vec3(0), kTowardsMinusX}};
    for (float distance = 1; distance < Length() + 1; ++distance) {
        float yaw = kTowardsMinusX;
        for (const Piece& piece : pieces_) {
            if (piece.turn != 0) yaw -= piece.turn * SmoothStep(piece.start, piece.End(), distance);
        }
        const Station& last = stations_.back();
        // Steps of one metre along the mean of both yaws keep distance equal to the length along
        // the curve.
        stations_.push_back({last.position + AngleAxis((last.yaw + yaw) / 2, kUp) * kRight, yaw});
    }
}

const Piece& Track::PieceAt(float distance) const {
    // Of pieces that start at the same distance the last wins, so a drop, having no length, is
    // never returned.
    return *--std::upper_bound(pieces_.begin() + 1, pieces_.end(), distance,
                               [](float wanted, const Piece& piece) { return wanted < piece.start; });
}

Track::Station Track::StationAt(float distance) const {
    // Only the index is held in range and t is not, so distances beyond either end go on in a
    // straight line.
    const int index = std::clamp(static_cast<int>(distance), 0, static_cast<int>(stations_.size()) - 2);
    const Station &a = stations_[index], &b = stations_[index + 1];
    const float t = distance - index;
    return {a.position + (b.position - a.position) * t, Lerp(a.yaw, b.yaw, t)};
}

Vec3 Track::Point(float distance, float height, float depth) const {
    const Station station = StationAt(distance);
    return station.position + kUp * height + AngleAxis(station.yaw, kUp) * kForward * depth;
}

Vec3 Track::Above(float distance, float up, float depth) const {
    return Point(distance, HeightAt(distance) + up, depth);
}

Quat Track::Heading(float distance) const {
    return AngleAxis(StationAt(distance).yaw, kUp);
}

Quat Track::Tilted(float distance) const {
    return Heading(distance) * AngleAxis(PieceAt(distance).SlopeAt(distance), kForward);
}
