#include "content/screens/RollArrow.h"

#include "content/ui/Palette.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// Metres.
constexpr float kRadius = 1.9f;
constexpr float kHalfWidth = 0.12f;
const Vec3 kCentre{0, 0.55f, 0};

constexpr float kSweep = 115;  ///< degrees

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

/// Points counter-clockwise.
MeshBuilder::Outline ArrowOutline() {
    MeshBuilder::Outline outline = Arc(Vec2(0), kRadius + kHalfWidth, 0, kSweep, 12);
    outline.push_back(Polar(kRadius + 3 * kHalfWidth, kSweep));
    outline.push_back(Polar(kRadius, kSweep + 22));
    outline.push_back(Polar(kRadius - 3 * kHalfWidth, kSweep));
    std::ranges::copy(Arc(Vec2(0), kRadius - kHalfWidth, kSweep, 0, 12), std::back_inserter(outline));
    return outline;
}

void ModelArrows(MeshBuilder& m) {
    m.Use(Paint(Palette::kYellow).Glowing());
    for (const float turn : {0.0f, 180.0f}) {
        m.At({.euler = {0, 0, turn}}, [&] { m.Extrude(ArrowOutline(), Axis::Z, -0.05f, 0.05f); });
    }
}

}  // namespace

Template RollArrow(bool left) {
    const auto build = [left](SceneObject& root) {
        static const MeshRef mesh = Mesh::Deferred(ModelArrows);
        root.SetLocalPosition(kCentre);
        root.SetLocalEuler({0, left ? 0 : 180, 0});
        MeshRenderer& arrows = AddModel(root, "Arrows", mesh);
        arrows.castShadows = false;
        Tweens::LocalRotate(arrows.Object(), {0, 0, 360}, 1.6f, /*wholeTurns=*/true)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetRealTime();
    };
    return {left ? "RollArrowLeft" : "RollArrowRight", build};
}
