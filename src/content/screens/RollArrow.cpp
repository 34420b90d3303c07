/*
 * Models a pair of curved arrows once and makes a template that spins them endlessly around a
 * bike. Both directions share the mesh; the right-hand one is only turned round.
 */
#include "content/screens/RollArrow.h"

#include "content/ui/Palette.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// Metres.
constexpr float kRadius = 1.75f;
constexpr float kHalfWidth = 0.13f, kRim = 0.06f;
const Vec3 kCentre{0, 0.55f, 0};

// With the 22 degrees of its head an arrow spans 137 of its half circle's 180, so a gap of 43
// parts it from the other.
constexpr float kSweep = 115;  ///< degrees

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

/// Points counter-clockwise. `margin` widens it all round.
MeshBuilder::Outline ArrowOutline(float margin) {
    // The slanted edges of the head need more than the plain margin at the barbs and the tip,
    // hence the factor 2 there. `extra` is the margin as an angle at the middle radius: 0.06 /
    // 1.75 is about 2 degrees.
    const float shaft = kHalfWidth + margin, barb = 3 * kHalfWidth + 2 * margin, extra = Degrees(margin / kRadius);
    MeshBuilder::Outline outline = Arc(Vec2(0), kRadius + shaft, -extra, kSweep - extra, 12);
    outline.push_back(Polar(kRadius + barb, kSweep - extra));
    outline.push_back(Polar(kRadius, kSweep + 22 + 2 * extra));
    outline.push_back(Polar(kRadius - barb, kSweep - extra));
    // Runs back from head to tail along the inner side, which closes the outline in one direction.
    std::ranges::copy(Arc(Vec2(0), kRadius - shaft, kSweep - extra, -extra, 12), std::back_inserter(outline));
    return outline;
}

void ModelArrows(MeshBuilder& m) {
    m.Around(Axis::Z, 2, [&] {
        m.Use(Paint(Palette::kYellow).Glowing()).Extrude(ArrowOutline(0), Axis::Z, -0.04f, 0.04f);
        // Wider but thinner than the yellow, so the ink shows only as a rim around it.
        m.Use(Palette::kInk).Extrude(ArrowOutline(kRim), Axis::Z, -0.01f, 0.01f);
    });
}

}  // namespace

Template RollArrow(bool left) {
    const auto build = [left](SceneObject& root) {
        static const MeshRef mesh = Mesh::Deferred(ModelArrows);
        root.SetLocalPosition(kCentre);
        // Half a turn about the upright axis reverses both the way the arrows point and the way
        // they spin, so the heads lead on either side.
        root.SetLocalEuler({0, left ? 0 : 180, 0});
        MeshRenderer& arrows = AddModel(root, "Arrows", mesh);
        arrows.castShadows = false;
        // 0 and 360 degrees are the same orientation, so the turn has to be asked for as a whole
        // one. The linear ease keeps the pace even across each restart.
        Tweens::LocalRotate(arrows.Object(), {0, 0, 360}, 1.6f, /*wholeTurns=*/true)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetRealTime();
    };
    return {left ? "RollArrowLeft" : "RollArrowRight", build};
}
