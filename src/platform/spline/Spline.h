#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// A place on a spline, in the world.
struct SplineSample {
    Vec3 position{0};
    Vec3 up = kUp;
    Vec3 forward = kForward;
    float percent = 0;  ///< share of the spline's length, 0 to 1

    /// Its z axis points along the spline.
    Quat Rotation() const { return LookRotation(forward, up); }
};

/// A smooth line through points in the world, measured by length. It does not move with its object.
class Spline : public Component {
public:
    /// The line passes through every point, in order. Throws unless at least two of them lie apart.
    void SetPoints(const std::vector<Vec3>& points);

    float Length() const { return length_; }
    /// `percent` is held within 0 to 1.
    SplineSample Evaluate(float percent) const;
    /// The place nearest to `point`, over the whole spline.
    SplineSample Project(Vec3 point) const;

private:
    struct Node {
        Vec3 position, forward;
        float distance;  ///< from the start
    };
    /// A sphere around a run of segments, which lets a projection pass over most of them.
    struct Block {
        Vec3 centre;
        float radius;
        int first, last;  ///< nodes
    };
    struct Nearest;

    void MakeBlocks();
    void Search(const Block& block, Vec3 point, Nearest& nearest) const;
    SplineSample Between(int node, float t) const;

    std::vector<Node> nodes_;
    std::vector<Block> blocks_;
    float length_ = 0;
};
